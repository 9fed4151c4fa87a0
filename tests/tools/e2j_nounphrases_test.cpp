// e2j translate on the noun phrases licences and manuals are written with:
// each structure's sentences with the exact Japanese they give in plain and
// in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "as" before a noun phrase names a role (として), and fixed phrases of "as"
// read as wholes: an example (のような), "as well" (また), "as well as" (と),
// "as needed" and "as follows".
TEST(E2jNounPhrases, AsNamesARoleAnExampleOrAnAddition) {
    StyledTranslation const cases[] = {
        {"He works as a teacher.", "彼は先生として働く。", "彼は先生として働きます。"},
        {"The book is available as a file.", "本はファイルとして利用可能だ。",
         "本はファイルとして利用可能です。"},
        {"He reads books such as novels.", "彼は小説などの本を読む。", "彼は小説などの本を読みます。"},
        {"He reads books as well.", "彼はまた本を読む。", "彼はまた本を読みます。"},
        {"He reads books as well as magazines.", "彼は本と雑誌を読む。", "彼は本と雑誌を読みます。"},
        {"Add other files as needed.", "必要に応じて他のファイルを追加しろ。", "必要に応じて他のファイルを追加してください。"},
        {"Write the name as follows.", "次のように名前を書け。", "次のように名前を書いてください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "the same" takes no な before its noun, stands alone after the article, and
// what it is compared with takes と rather than the として of a role.
TEST(E2jNounPhrases, TheSameComparesWithTo) {
    StyledTranslation const cases[] = {
        {"He has the same book as Mary.", "彼はメアリーと同じ本を持っている。",
         "彼はメアリーと同じ本を持っています。"},
        {"This is the same as that.", "これはそれと同じだ。", "これはそれと同じです。"},
        {"My bag is the same.", "私のかばんは同じだ。", "私のかばんは同じです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A quantifier and "of" before a noun phrase: the quantifier before the noun
// (全ての本), "each of" one thing the verb agrees with, and "one of" after
// the noun as 一つ.
TEST(E2jNounPhrases, QuantifierOfANounPhrase) {
    StyledTranslation const cases[] = {
        {"All of the books are old.", "全ての本は古い。", "全ての本は古いです。"},
        {"Some of the books are old.", "いくつかの本は古い。", "いくつかの本は古いです。"},
        {"Each of the books is old.", "それぞれの本は古い。", "それぞれの本は古いです。"},
        {"One of the books is old.", "本の一つが古い。", "本の一つが古いです。"},
        {"He read one of the books.", "彼は本の一つを読んだ。", "彼は本の一つを読みました。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
