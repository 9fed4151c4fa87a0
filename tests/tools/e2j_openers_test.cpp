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
        {"Such an example is simple.", "そのような例は簡素だ。", "そのような例は簡素です。"},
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

}  // namespace
