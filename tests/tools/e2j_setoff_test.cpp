// e2j translate on what a comma sets off or joins: a phrase after a verb
// phrase, an example, a participle phrase or an apposition after a noun, a
// predicate, clauses and phrases joined after a comma, each structure's
// sentences with the exact Japanese they give in plain and in polite style.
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
        {"Run the script, with some options.", "いくつかのオプションで、スクリプトを実行しろ。",
         "いくつかのオプションで、スクリプトを実行してください。"},
        {"There is no warranty, to the extent permitted by law.", "法によって許された広さに、保証がない。",
         "法によって許された広さに、保証がありません。"},
    };
    ExpectPlainAndPolite(cases);
}

// Examples after "such as" and a participle phrase set off by commas say more
// of the noun before them and go before it, without the comma.
TEST(E2jSetOff, ExamplesAndParticiplePhrasesSetOffAfterANoun) {
    StyledTranslation const cases[] = {
        {"He likes animals, such as dogs and cats.", "彼は犬と猫などの動物を好む。",
         "彼は犬と猫などの動物を好みます。"},
        {"Most software, including some programs, is free.", "いくつかのプログラムを含むほとんどのソフトウェアが自由だ。",
         "いくつかのプログラムを含むほとんどのソフトウェアが自由です。"},
        {"The book, written by my father, is old.", "私の父によって書かれた本は古い。",
         "私の父によって書かれた本は古いです。"},
        {"Read the manual, included in this package.", "このパッケージで含まれたマニュアルを読め。",
         "このパッケージで含まれたマニュアルを読んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A predicate joined after a comma without a subject of its own is a clause
// of the subject before, unsaid in Japanese; each keeps its tense, and
// "but" gives が、.
TEST(E2jSetOff, PredicateJoinedAfterACommaIsAClauseOfTheSameSubject) {
    StyledTranslation const cases[] = {
        {"He read books, but wrote letters.", "彼は本を読んだが、手紙を書いた。", "彼は本を読みましたが、手紙を書きました。"},
        {"It is useful, but is not necessary.", "それは有用だが、必要ではない。", "それは有用ですが、必要ではありません。"},
        {"The program is free, but may change.", "プログラムは自由だが、変わるかもしれない。",
         "プログラムは自由ですが、変わるかもしれません。"},
    };
    ExpectPlainAndPolite(cases);
}

// A noun phrase renaming the one before reads as a remark in parentheses;
// what ", not" sets aside goes first with ではなく.
TEST(E2jSetOff, AppositionAndWhatNotSetsAside) {
    StyledTranslation const cases[] = {
        {"My friend, a doctor, lives in Tokyo.", "私の友達（医師）は東京に住んでいる。",
         "私の友達（医師）は東京に住んでいます。"},
        {"He is a student, not a teacher.", "彼は先生ではなく学生だ。", "彼は先生ではなく学生です。"},
        {"He reads books, not magazines.", "彼は雑誌ではなく本を読む。", "彼は雑誌ではなく本を読みます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Subordinate clauses and prepositional phrases joined after a comma each
// keep their own conjunction or particle; a noun joined between commas joins
// its list without them.
TEST(E2jSetOff, ClausesPhrasesAndNounsJoinedAfterAComma) {
    StyledTranslation const cases[] = {
        {"If you copy the program, or if you change it, keep the notice.",
         "あなたがプログラムをコピーしたら、またはあなたがそれを変えたら、掲示を保て。",
         "あなたがプログラムをコピーしたら、またはあなたがそれを変えたら、掲示を保ってください。"},
        {"You may read the book at home, or in the library.", "あなたは家で、または図書館で本を読んでもいい。",
         "あなたは家で、または図書館で本を読んでもいいです。"},
        {"The dog, and the cat, are in the park.", "犬と猫は公園の中にいる。", "犬と猫は公園の中にいます。"},
    };
    ExpectPlainAndPolite(cases);
}

// After a comma: a clause with its own subordinate clause joined by "so", an
// order that is a sentence of its own, "as" before a participle phrase
// (ように) and what "rather than" passes over (ではなく).
TEST(E2jSetOff, ClausesAndOrdersAfterAComma) {
    StyledTranslation const cases[] = {
        {"The program is free, so if you want it, you can copy it.",
         "プログラムは自由だから、あなたがそれを欲しがったら、あなたはそれをコピーすることができる。",
         "プログラムは自由ですから、あなたがそれを欲しがったら、あなたはそれをコピーすることができます。"},
        {"The program is free, see the file COPYING.", "プログラムは自由だ。ファイル COPYING を見ろ。",
         "プログラムは自由です。ファイル COPYING を見てください。"},
        {"The program was changed, as written in the manual.", "マニュアルに書かれたように、プログラムは変えられた。",
         "マニュアルに書かれたように、プログラムは変えられました。"},
        {"Use the library, rather than the program.", "プログラムではなく、ライブラリを使え。",
         "プログラムではなく、ライブラリを使ってください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Verb phrases listed with commas: all but the last in their て form, or
// before "or" with か; a participle phrase before the clause says how.
TEST(E2jSetOff, VerbPhrasesListedAndAParticiplePhraseFirst) {
    StyledTranslation const cases[] = {
        {"He came home, ate dinner, and went to bed.", "彼は帰って、晩ご飯を食べて、寝た。",
         "彼は帰って、晩ご飯を食べて、寝ました。"},
        {"You may copy the program, change it, or sell it.",
         "あなたはプログラムをコピーするか、それを変えるか、それを売ってもいい。",
         "あなたはプログラムをコピーするか、それを変えるか、それを売ってもいいです。"},
        {"He is tall, is strong, and is kind.", "彼は背が高くて、強くて、親切だ。", "彼は背が高くて、強くて、親切です。"},
        {"Using a knife, he cut the bread.", "ナイフを使って、彼はパンを切った。", "ナイフを使って、彼はパンを切りました。"},
    };
    ExpectPlainAndPolite(cases);
}

// ", too" at the end says the clause also holds (また、); a phrase between
// commas after the subject says more of it; an infinitive of purpose after a
// comma goes first with it; a line a comma ends keeps the comma.
TEST(E2jSetOff, TooPhrasesBetweenCommasPurposeAndALineEndingInAComma) {
    StyledTranslation const cases[] = {
        {"He reads books, too.", "また、彼は本を読む。", "また、彼は本を読みます。"},
        {"The books, in this library, are old.", "この図書館の本は古い。", "この図書館の本は古いです。"},
        {"He went to the park, to play tennis.", "彼はテニスをするために、公園に行った。",
         "彼はテニスをするために、公園に行きました。"},
        {"The dog is in the park,", "犬は公園の中にいる、", "犬は公園の中にいます、"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
