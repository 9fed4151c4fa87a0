// e2j translate over the predicates real prose is made of: participle
// phrases after verbs and nouns, and what a verb phrase says beyond its
// verb, in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "using a knife" says how: its verb in the て form, before the verb phrase.
// A participle after a noun says more of it, before it in plain form: an
// -ing one in the dictionary form, a passive one in the past passive.  An
// adverb before a passive participle keeps its place before the verb.
TEST(E2jPredicates, ParticiplePhrasesReadAsJapanese) {
    StyledTranslation const cases[] = {
        {"He cut the bread using a knife.", "彼はナイフを使ってパンを切った。", "彼はナイフを使ってパンを切りました。"},
        {"The letter was written using a pen.", "手紙はペンを使って書かれた。", "手紙はペンを使って書かれました。"},
        {"I read the letter written by Mary.", "私はメアリーによって書かれた手紙を読んだ。",
         "私はメアリーによって書かれた手紙を読みました。"},
        {"The book written in English is easy.", "英語で書かれた本は易しい。", "英語で書かれた本は易しいです。"},
        {"The students using the library are busy.", "図書館を使う学生は忙しい。", "図書館を使う学生は忙しいです。"},
        {"The window was also broken.", "窓はまた壊された。", "窓はまた壊されました。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
