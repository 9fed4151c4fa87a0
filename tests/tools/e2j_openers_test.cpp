// e2j translate on the words that open a sentence: conjunctions and adverbs
// before the clause, "such a", and a question adverb with an infinitive
// standing as a heading; each with the exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "And", "But", "So" and "Or" opening a sentence tie it to the one before:
// そして、 しかし、 だから、 または、 open the Japanese, a comma after the
// English conjunction or not; "However" without its comma keeps its place
// before joined clauses.
TEST(E2jOpeners, AConjunctionOpensTheSentenceWithItsComma) {
    StyledTranslation const cases[] = {
        {"And you must tell them the rights.", "そして、あなたは利権を彼らに話さなければならない。",
         "そして、あなたは利権を彼らに話さなければなりません。"},
        {"But the program is free.", "しかし、プログラムは自由だ。", "しかし、プログラムは自由です。"},
        {"But, the file is old.", "しかし、ファイルは古い。", "しかし、ファイルは古いです。"},
        {"So we use the program.", "だから、私達はプログラムを使う。", "だから、私達はプログラムを使います。"},
        {"Or use the file.", "または、ファイルを使え。", "または、ファイルを使ってください。"},
        {"And, if you are busy, read the book.", "そして、あなたが忙しかったら、本を読め。",
         "そして、あなたが忙しかったら、本を読んでください。"},
        {"So, if you want it, copy the file.", "だから、あなたがそれを欲しがったら、ファイルをコピーしろ。",
         "だから、あなたがそれを欲しがったら、ファイルをコピーしてください。"},
        {"However if you are busy, read the book.", "しかしあなたが忙しかったら、本を読め。",
         "しかしあなたが忙しかったら、本を読んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "such a" is そのような before its noun, which takes は as a subject; a
// case is 場合 and "in" before it に; "even so" is それでも and "even
// though" concedes as "although" does.
TEST(E2jOpeners, SuchACaseAndEvenSo) {
    StyledTranslation const cases[] = {
        {"Such a notice is old.", "そのような掲示は古い。", "そのような掲示は古いです。"},
        {"Such an example is simple.", "そのような例は簡単だ。", "そのような例は簡単です。"},
        {"In such a case, you must copy it.", "そのような場合に、あなたはそれをコピーしなければならない。",
         "そのような場合に、あなたはそれをコピーしなければなりません。"},
        {"Even so, the file is old.", "それでも、ファイルは古い。", "それでも、ファイルは古いです。"},
        {"Even though he is busy, he reads the book.", "彼が忙しいけれども、彼は本を読む。",
         "彼が忙しいけれども、彼は本を読みます。"},
    };
    ExpectPlainAndPolite(cases);
}

// "How to", "where to" and "when to" before a verb phrase name a way, a
// place and a time: the verb phrase in its dictionary form, then 方法, 場所
// or 時, in either style (a heading has no verb of its own).
TEST(E2jOpeners, AQuestionAdverbAndAnInfinitiveNameAWay) {
    StyledTranslation const cases[] = {
        {"How to report a problem", "問題を報告する方法", "問題を報告する方法"},
        {"How to install the program", "プログラムをインストールする方法", "プログラムをインストールする方法"},
        {"Where to find the file", "ファイルを見つける場所", "ファイルを見つける場所"},
        {"When to use the file", "ファイルを使う時", "ファイルを使う時"},
    };
    ExpectPlainAndPolite(cases);
}

// Phrases that open real text's sentences: "as of" (の時点で), "as with"
// (と同様に), "as in" (のように), "as such" (そのため), "for more
// information on" and "for details about" (についての詳細は), "for further
// details" (詳細については), "do so" (そうする), "get started" (始める) and
// "in doubt" (不確か), each before the clause with its comma.
TEST(E2jOpeners, PhrasesThatOpenRealText) {
    StyledTranslation const cases[] = {
        {"As of version 1.04, the file is available.", "バージョン１.０４の時点で、ファイルは利用可能だ。",
         "バージョン１.０４の時点で、ファイルは利用可能です。"},
        {"As with other programs, the file is old.", "他のプログラムと同様に、ファイルは古い。",
         "他のプログラムと同様に、ファイルは古いです。"},
        {"As in the manual, we use the program.", "マニュアルのように、私達はプログラムを使う。",
         "マニュアルのように、私達はプログラムを使います。"},
        {"As such, the file is old.", "そのため、ファイルは古い。", "そのため、ファイルは古いです。"},
        {"For more information on the program, see the manual.", "プログラムについての詳細は、マニュアルを見ろ。",
         "プログラムについての詳細は、マニュアルを見てください。"},
        {"For details about the options, see the manual.", "オプションについての詳細は、マニュアルを見ろ。",
         "オプションについての詳細は、マニュアルを見てください。"},
        {"For further details, please read the manual.", "詳細については、マニュアルを読んでください。",
         "詳細については、マニュアルを読んでください。"},
        {"To do so, copy the file.", "そうするために、ファイルをコピーしろ。", "そうするために、ファイルをコピーしてください。"},
        {"To get started, read the manual.", "始めるために、マニュアルを読め。", "始めるために、マニュアルを読んでください。"},
        {"If in doubt, use the list.", "不確かなら、リストを使え。", "不確かなら、リストを使ってください。"},
        {"When in doubt, read the manual.", "不確かなとき、マニュアルを読め。", "不確かなとき、マニュアルを読んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Two subordinate clauses before the main clause keep their order, each
// ending in its comma.
TEST(E2jOpeners, TwoSubordinateClausesLeadTheMainClause) {
    StyledTranslation const cases[] = {
        {"If you are busy, when he comes, call me.", "あなたが忙しかったら、彼が来るとき、私を呼べ。",
         "あなたが忙しかったら、彼が来るとき、私を呼んでください。"},
        {"When he came, if it rained, we stayed home.", "彼が来たとき、雨が降ったら、私達は家にいた。",
         "彼が来たとき、雨が降ったら、私達は家にいました。"},
    };
    ExpectPlainAndPolite(cases);
}

// An adverb after "there is" stands before be, "also" as も; "what" and a
// clause lacking its object name a thing, the clause in plain form before
// もの, as a heading, a subject or an object.
TEST(E2jOpeners, ThereIsAlsoAndWhatWeNeed) {
    StyledTranslation const cases[] = {
        {"There is also a cat in the garden.", "庭に猫もいる。", "庭に猫もいます。"},
        {"There are also two books.", "本も二冊ある。", "本も二冊あります。"},
        {"What we need", "私達が必要とするもの", "私達が必要とするもの"},
        {"What we do not want", "私達が欲しがらないもの", "私達が欲しがらないもの"},
        {"This is what you want.", "これはあなたが欲しがるものだ。", "これはあなたが欲しがるものです。"},
        {"What he bought is old.", "彼が買ったものは古い。", "彼が買ったものは古いです。"},
        {"I know what you want.", "私はあなたが欲しがるものを知っている。", "私はあなたが欲しがるものを知っています。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
