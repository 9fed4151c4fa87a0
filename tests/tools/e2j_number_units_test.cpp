// e2j translate on numbers in digits with a unit word after them (thousand,
// million, billion, trillion), which Japanese writes with its own units of
// 10^4, 10^8 and 10^12; on numbers spelt out in several words; on people
// counted by the counter alone; and on a subject counted in digits, which
// takes が as one counted by a number word.
// Each English sentence with the exact Japanese it gives in plain and in
// polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jNumberUnits, ADecimalAndItsUnitWordAreOneNumberInJapaneseUnits) {
    StyledTranslation const cases[] = {
        {"1.5 million people came.", "１５０万人が来た。", "１５０万人が来ました。"},
        {"2 thousand people came.", "２千人が来た。", "２千人が来ました。"},
        {"2.5 billion people live there.", "２５億人がそこに住んでいる。", "２５億人がそこに住んでいます。"},
        // Trillion is a Japanese unit of its own: the number stays.
        {"I have 3.5 trillion yen.", "私は３.５兆円を持っている。", "私は３.５兆円を持っています。"},
        // Without a unit word a number keeps its digits and commas.
        {"I have 1,234,567 yen.", "私は１,２３４,５６７円を持っている。", "私は１,２３４,５６７円を持っています。"},
    };
    ExpectPlainAndPolite(cases);
}

// "six hundred", "two thousand", "a thousand", "three hundred and fifty",
// "forty-two": the words of a number are one number in kanji, which counts
// as a number word does (was 六つの個の hundred, 二を…千).
TEST(E2jNumberUnits, ANumberSpeltOutInWordsIsOneNumber) {
    StyledTranslation const cases[] = {
        {"About five hundred people live in the village.", "約五百人が村に住んでいる。", "約五百人が村に住んでいます。"},
        {"A thousand people came.", "千人が来た。", "千人が来ました。"},
        {"He paid three hundred and fifty dollars.", "彼は三百五十ドルを払った。", "彼は三百五十ドルを払いました。"},
        {"Forty-two students took the test.", "四十二人の学生がテストを受けた。", "四十二人の学生がテストを受けました。"},
        {"The company has sold twelve thousand cars.", "会社は車を一万二千台売った。", "会社は車を一万二千台売りました。"},
        // A number of a hundred or more takes 個, not つ.
        {"She bought a hundred eggs.", "彼女は卵を百個買った。", "彼女は卵を百個買いました。"},
        // The "and" of two numbers joins them; it is none of one number.
        {"The number is between one hundred and two hundred.", "数は百と二百の間にある。", "数は百と二百の間にあります。"},
    };
    ExpectPlainAndPolite(cases);
}

// "a few" counts as a number, 数, with the counter of its noun (数冊, 数人);
// a noun no counter counts has some, いくつかの (was 数つ).
TEST(E2jNumberUnits, AFewIsCountedAsANumber) {
    StyledTranslation const cases[] = {
        {"A few people came to the shop.", "数人が店に来た。", "数人が店に来ました。"},
        {"My brother has a few friends in Kyoto.", "私の兄弟は京都に数人の友達がいる。",
         "私の兄弟は京都に数人の友達がいます。"},
        {"I bought a few books.", "私は本を数冊買った。", "私は本を数冊買いました。"},
        {"I have a few questions.", "私はいくつかの質問がある。", "私はいくつかの質問があります。"},
    };
    ExpectPlainAndPolite(cases);
}

// "two of my colleagues", "three of the cups": so many of a group are
// among them, のうち and the counter (同僚のうち二人, カップのうち三つ, was
// カップの三); "one of the books" stays 本の一つ.
TEST(E2jNumberUnits, SomeOfAGroupAreCountedAmongThem) {
    StyledTranslation const cases[] = {
        {"Two of my colleagues will attend the meeting.", "私の同僚のうち二人が会議に出席する。",
         "私の同僚のうち二人が会議に出席します。"},
        {"Three of the cups were broken.", "カップのうち三つが壊れていた。", "カップのうち三つが壊れていました。"},
        {"I read one of the books.", "私は本の一つを読んだ。", "私は本の一つを読みました。"},
    };
    ExpectPlainAndPolite(cases);
}

TEST(E2jNumberUnits, PeopleAreCountedByTheCounterAloneAndTakeGa) {
    StyledTranslation const cases[] = {
        {"Three people came.", "三人が来た。", "三人が来ました。"},
        {"3 people came.", "３人が来た。", "３人が来ました。"},
        {"I saw 3 people.", "私は３人を見た。", "私は３人を見ました。"},
        {"2 dogs ran.", "２匹の犬が走った。", "２匹の犬が走りました。"},
        // A determiner makes the subject a topic.
        {"The 3 people came.", "３人は来た。", "３人は来ました。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
