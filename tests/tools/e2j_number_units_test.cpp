// e2j translate on numbers in digits with a unit word after them (thousand,
// million, billion, trillion), which Japanese writes with its own units of
// 10^4, 10^8 and 10^12; on people counted by the counter alone; and on a
// subject counted in digits, which takes が as one counted by a number word.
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
