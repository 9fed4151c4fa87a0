// e2j translate on names: countries, regions, towns, languages and people
// have their Japanese names, a named place is where something is, not what it is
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

// People: a Japanese name in its kanji or kana, a name that is also a common
// word ("Ken", "Taro", "Smith") as the name; a title before a name follows
// it in Japanese.
TEST(E2jPlaceNames, PeopleHaveTheirNamesAndTitlesFollowThem) {
    StyledTranslation const cases[] = {
        {"Mr. Smith works here.", "スミスさんはここで働く。", "スミスさんはここで働きます。"},
        {"Ms. Tanaka is our teacher.", "田中さんは私達の先生だ。", "田中さんは私達の先生です。"},
        {"Prof. Sato teaches physics.", "佐藤教授は物理を教える。", "佐藤教授は物理を教えます。"},
        {"I saw Mrs. Brown at the station.", "私は駅でブラウン夫人を見た。", "私は駅でブラウン夫人を見ました。"},
        {"Ken plays the guitar.", "ケンはギターを弾く。", "ケンはギターを弾きます。"},
        {"Taro eats sushi.", "太郎は寿司を食べる。", "太郎は寿司を食べます。"},
        {"Yuki and Ken are students.", "ユキとケンは学生だ。", "ユキとケンは学生です。"},
    };
    ExpectPlainAndPolite(cases);
}

// Capitalised words that fill a pair of brackets spell a name out: kept as
// written, though each is also a common word.
TEST(E2jPlaceNames, ATitleInBracketsIsAName) {
    StyledTranslation const cases[] = {
        {"OpenCV (Open Computer Vision) is a library.", "OpenCV （Open Computer Vision）はライブラリだ。",
         "OpenCV （Open Computer Vision）はライブラリです。"},
        {"It uses the DOM (Document Object Model).", "それは DOM （Document Object Model）を使う。",
         "それは DOM （Document Object Model）を使います。"},
    };
    ExpectPlainAndPolite(cases);
}

// Names of languages, programs and companies that are also common words are
// the name when written with their capital, the common word in lower case.
TEST(E2jPlaceNames, ACapitalisedNameThatIsAlsoAWordIsTheName) {
    StyledTranslation const cases[] = {
        {"Falcon is fast.", "Falcon は速い。", "Falcon は速いです。"},
        {"He works at Apple.", "彼はアップルで働く。", "彼はアップルで働きます。"},
        {"I ate an apple.", "私はりんごを食べた。", "私はりんごを食べました。"},
        {"We use Curses.", "私達は Curses を使う。", "私達は Curses を使います。"},
        {"Iron can rust.", "鉄は錆びることができる。", "鉄は錆びることができます。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
