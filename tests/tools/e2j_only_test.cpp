// e2j translate on "only" before a verb phrase: before a verb and its object
// it limits the object (りんごだけを食べる); before a verb without one it
// limits the doing, the verb's dictionary form and だけ with the copula of
// the style.  Each English sentence with the exact Japanese it gives in
// plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jOnly, OnlyLimitsTheObjectOrTheDoing) {
    StyledTranslation const cases[] = {
        {"I only eat apples.", "私はりんごだけを食べる。", "私はりんごだけを食べます。"},
        {"He only reads books.", "彼は本だけを読む。", "彼は本だけを読みます。"},
        {"She only drinks water.", "彼女は水だけを飲む。", "彼女は水だけを飲みます。"},
        {"It only works.", "それは働くだけだ。", "それは働くだけです。"},
        {"He only sleeps.", "彼は眠るだけだ。", "彼は眠るだけです。"},
        {"It only worked.", "それは働くだけだった。", "それは働くだけでした。"},
    };
    ExpectPlainAndPolite(cases);
}

// Before a bare noun phrase "only" limits it, のみ after it, where the
// adjective (唯一の) would need a determiner; after one it is the adjective.
TEST(E2jOnly, OnlyBeforeABareNounPhraseLimitsIt) {
    StyledTranslation const cases[] = {
        {"Only files are copied.", "ファイルのみがコピーされる。", "ファイルのみがコピーされます。"},
        {"It reads only text files.", "それはテキストファイルのみを読む。", "それはテキストファイルのみを読みます。"},
        {"It is the only file.", "それは唯一のファイルだ。", "それは唯一のファイルです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
