// e2j translate on comparisons that came out garbled: "less" before an
// adjective, so many times as big as a thing, and "the one" that spares
// naming the thing compared with; each English sentence with the exact
// Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "less expensive than taxis" is not as expensive as taxis: what it is
// compared with takes ほど and the adjective is denied (タクシーほど高くない,
// was 少ないですタクシー以外の); without "than", それほど before it.
TEST(E2jComparisons, LessBeforeAnAdjectiveDeniesIt) {
    StyledTranslation const cases[] = {
        {"Trains are less expensive than taxis.", "電車はタクシーほど高くない。", "電車はタクシーほど高くありません。"},
        {"This book is less interesting than that one.", "この本はあれほど面白くない。",
         "この本はあれほど面白くありません。"},
        {"The second test was less difficult.", "二番目のテストはそれほど難しくなかった。",
         "二番目のテストはそれほど難しくありませんでした。"},
    };
    ExpectPlainAndPolite(cases);
}

// "twice as big as my room", "three times as expensive as mine": so many
// times the thing compared with, の before the times (私の部屋の二倍大きい, was
// 倍私の部屋と同じくらい); "twice" alone is how often (二回).
TEST(E2jComparisons, SoManyTimesAsBigAsAThing) {
    StyledTranslation const cases[] = {
        {"This room is twice as big as my room.", "この部屋は私の部屋の二倍大きい。",
         "この部屋は私の部屋の二倍大きいです。"},
        {"His car is three times as expensive as mine.", "彼の車は私のものの三倍高い。",
         "彼の車は私のものの三倍高いです。"},
        {"Tokyo is 10 times as large as our town.", "東京は私達の町の１０倍大きい。",
         "東京は私達の町の１０倍大きいです。"},
        {"I visited Kyoto twice.", "私は二回京都を訪問した。", "私は二回京都を訪問しました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "the one I used": "the one" with a clause saying which is the thing it
// spares naming, もの (私が使ったもの, was the number 一).
TEST(E2jComparisons, TheOneWithAClauseIsTheThingItSparesNaming) {
    StyledTranslation const cases[] = {
        {"This dictionary is much thicker than the one I used.", "この辞書はずっと私が使ったものより厚い。",
         "この辞書はずっと私が使ったものより厚いです。"},
        {"The one I bought is blue.", "私が買ったものは青い。", "私が買ったものは青いです。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
