// e2j translate on countries, regions, towns and languages: each has its
// Japanese name, and a named place is where something is, not what it is
// inside; the adjective of a country is its name and の.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jPlaceNames, CountriesTownsAndLanguagesHaveTheirJapaneseNames) {
    StyledTranslation const cases[] = {
        {"Germany and Italy are in Europe.", "ドイツとイタリアはヨーロッパにある。", "ドイツとイタリアはヨーロッパにあります。"},
        {"He speaks Spanish.", "彼はスペイン語を話す。", "彼はスペイン語を話します。"},
        {"My friend lives in Germany.", "私の友達はドイツに住んでいる。", "私の友達はドイツに住んでいます。"},
        {"She studies French and German.", "彼女はフランス語とドイツ語を勉強する。",
         "彼女はフランス語とドイツ語を勉強します。"},
        {"The museum is in Paris.", "博物館はパリにある。", "博物館はパリにあります。"},
        {"He came from Canada.", "彼はカナダから来た。", "彼はカナダから来ました。"},
        {"China is a big country.", "中国は大きい国だ。", "中国は大きい国です。"},
        {"He bought a German car.", "彼はドイツの車を買った。", "彼はドイツの車を買いました。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
