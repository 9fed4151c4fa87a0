// e2j translate on phrases set off by commas: a phrase after a verb phrase,
// an example or a participle phrase after a noun, each structure's sentences
// with the exact Japanese they give in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A prepositional phrase after a comma says how, where or under what the
// verb phrase is done: it goes first, with its comma.
TEST(E2jSetOff, PhraseAfterACommaGoesBeforeTheVerbPhrase) {
    StyledTranslation const cases[] = {
        {"He reads books, in the park.", "彼は公園で、本を読む。", "彼は公園で、本を読みます。"},
        {"You may copy the program, under these conditions.",
         "あなたはこれらの条件の下で、プログラムをコピーしてもいい。",
         "あなたはこれらの条件の下で、プログラムをコピーしてもいいです。"},
        {"Run the script, with some options.", "いくつかの選択肢で、スクリプトを実行しろ。",
         "いくつかの選択肢で、スクリプトを実行してください。"},
        {"There is no warranty, to the extent permitted by law.", "法によって許された広さに、保証がない。",
         "法によって許された広さに、保証がありません。"},
    };
    ExpectPlainAndPolite(cases);
}

// Examples after "such as" and a participle phrase set off by commas say more
// of the noun before them and go before it, without the comma.
TEST(E2jSetOff, ExamplesAndParticiplePhrasesSetOffAfterANoun) {
    StyledTranslation const cases[] = {
        {"He likes animals, such as dogs and cats.", "彼は犬と猫のような動物を好む。",
         "彼は犬と猫のような動物を好みます。"},
        {"Most software, including some programs, is free.", "いくつかのプログラムを含むほとんどのソフトウェアが自由だ。",
         "いくつかのプログラムを含むほとんどのソフトウェアが自由です。"},
        {"The book, written by my father, is old.", "私の父によって書かれた本は古い。",
         "私の父によって書かれた本は古いです。"},
        {"Read the manual, included in this package.", "このパッケージで含まれたマニュアルを読め。",
         "このパッケージで含まれたマニュアルを読んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
