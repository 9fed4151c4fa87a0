// e2j on sentences opened by a condition or another subordinate clause, or
// by an adverbial, and on the clauses such sentences hold.  Each sentence
// must parse whole (a sentence over all of it, not glue) and give its exact
// Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

template <std::size_t N>
void ExpectWholeSentencesAndTheirJapanese(StyledTranslation const (&cases)[N]) {
    for (StyledTranslation const& c : cases) {
        std::string const parsed = E2jStdout("parse " + ShellQuoted(c.english)).output;
        EXPECT_NE(parsed.find("\nsentence yes\n"), std::string::npos) << c.english << "\n" << parsed;
    }
    ExpectPlainAndPolite(cases);
}

// "cannot" is "can not" in one word, in a main clause, a condition and a
// relative clause alike.
TEST(E2jConditions, CannotIsTheNegatedModal) {
    StyledTranslation const cases[] = {
        {"You cannot copy the program.", "あなたはプログラムをコピーすることができない。",
         "あなたはプログラムをコピーすることができません。"},
        {"The file cannot be read.", "ファイルは読まれることができない。", "ファイルは読まれることができません。"},
        {"If you cannot read the file, call me.", "あなたがファイルを読むことができなかったら、私を呼べ。",
         "あなたがファイルを読むことができなかったら、私を呼んでください。"},
        {"He cannot come tomorrow.", "彼は明日来ることができない。", "彼は明日来ることができません。"},
    };
    ExpectWholeSentencesAndTheirJapanese(cases);
}

}  // namespace
