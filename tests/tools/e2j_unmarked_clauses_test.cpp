// e2j translate on clauses English leaves unmarked: a relative clause with
// no pronoun, and an adverbial before the clause with no comma.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A subject and a verb lacking its object right after a noun make a
// relative clause: plain form before the noun, its subject with が, in
// object and subject position alike.
TEST(E2jUnmarkedClauses, RelativeClauseWithoutAPronoun) {
    StyledTranslation const cases[] = {
        {"The book I bought is red.", "私が買った本は赤い。", "私が買った本は赤いです。"},
        {"This is the book I read.", "これは私が読んだ本だ。", "これは私が読んだ本です。"},
        {"I know the man you saw.", "私はあなたが見た男を知っている。", "私はあなたが見た男を知っています。"},
        {"The letter she wrote was long.", "彼女が書いた手紙は長かった。", "彼女が書いた手紙は長かったです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A verb of giving keeps its first object in the clause and lacks the
// second, the noun the clause says more of; the first takes に.
TEST(E2jUnmarkedClauses, RelativeClauseLackingTheSecondObject) {
    StyledTranslation const cases[] = {
        {"I read the file you sent me.", "私はあなたが私に送ったファイルを読んだ。",
         "私はあなたが私に送ったファイルを読みました。"},
        {"The book she gave him was old.", "彼女が彼に与えた本は古かった。", "彼女が彼に与えた本は古かったです。"},
        {"She showed me the photo he sent her.", "彼女は彼が彼女に送った写真を私に見せた。",
         "彼女は彼が彼女に送った写真を私に見せました。"},
    };
    ExpectPlainAndPolite(cases);
}

// An adverb or a time phrase before the subject keeps its place; the
// clause after it is an ordinary one.
TEST(E2jUnmarkedClauses, FrontedAdverbialWithoutAComma) {
    StyledTranslation const cases[] = {
        {"Yesterday I ate an apple.", "昨日私はりんごを食べた。", "昨日私はりんごを食べました。"},
        {"Tomorrow I will study English.", "明日私は英語を勉強する。", "明日私は英語を勉強します。"},
        {"Every day I study English.", "毎日私は英語を勉強する。", "毎日私は英語を勉強します。"},
        {"At 7 pm I eat dinner.", "午後７時に私は晩ご飯を食べる。", "午後７時に私は晩ご飯を食べます。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
