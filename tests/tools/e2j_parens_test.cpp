// e2j translate on remarks in parentheses: each stays after the Japanese of
// the phrase or clause it is about, whole, in （）, in plain and in polite
// style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A remark about the whole clause follows the clause's verb and its ending,
// before the stop; a verb phrase in it is a plain clause of its own, and a
// subordinate clause in it takes no comma.
TEST(E2jParens, ClauseRemarkFollowsTheVerbAndItsEnding) {
    StyledTranslation const cases[] = {
        {"I stayed home (because it rained).", "私は家にいた（雨が降ったので）。", "私は家にいました（雨が降ったので）。"},
        {"You must keep the notice (if you copy the program).",
         "あなたは掲示を保たなければならない（あなたがプログラムをコピーしたら）。",
         "あなたは掲示を保たなければなりません（あなたがプログラムをコピーしたら）。"},
        {"Open the box (and eat the cake).", "箱を開けろ（そしてケーキを食べる）。",
         "箱を開けてください（そしてケーキを食べる）。"},
        {"He came home (and she cooked dinner).", "彼は帰った（そして彼女は晩ご飯を料理した）。",
         "彼は帰りました（そして彼女は晩ご飯を料理しました）。"},
        {"She bought these things (at the shop):", "彼女はこれらの物を買った（店で）：",
         "彼女はこれらの物を買いました（店で）："},
        // Inside a verb phrase the remark goes before it, so that its verb
        // keeps its form.
        {"He came home (because it rained) and read a book.", "彼は（雨が降ったので）帰って、本を読んだ。",
         "彼は（雨が降ったので）帰って、本を読みました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A phrase a remark adds stays after its noun, and the noun's particle
// after the parenthesis: a noun phrase after "and" (および), "or", "e.g."
// or "i.e.", one set aside by "not" (ではなく), an adjective, a participle
// phrase; no negation or tense leaks out of it into the clause.
TEST(E2jParens, PhraseRemarkStaysAfterItsNoun) {
    StyledTranslation const cases[] = {
        {"He has a dog (and a cat).", "彼は犬（および猫）がいる。", "彼は犬（および猫）がいます。"},
        {"The program (or the library) is free.", "プログラム（またはライブラリ）は自由だ。",
         "プログラム（またはライブラリ）は自由です。"},
        {"I like animals (e.g. dogs and cats).", "私は動物（例えば犬と猫）を好む。", "私は動物（例えば犬と猫）を好みます。"},
        {"Read the letter (i.e. the notice).", "手紙（すなわち掲示）を読め。", "手紙（すなわち掲示）を読んでください。"},
        {"I want a dog (not a cat).", "私は犬（猫ではなく）を欲しがる。", "私は犬（猫ではなく）を欲しがります。"},
        {"The cat (old) sleeps.", "猫（古い）は眠る。", "猫（古い）は眠ります。"},
        {"The file (used by the test) is old.", "ファイル（テストによって使われた）は古い。",
         "ファイル（テストによって使われた）は古いです。"},
        {"Do not change the file (for one project) during the build.",
         "ビルドの間ファイル（一つのプロジェクトのために）を変えるな。",
         "ビルドの間ファイル（一つのプロジェクトのために）を変えないでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A list item's letter or number and its closing parenthesis stay before
// the item.
TEST(E2jParens, ListMarkStaysBeforeItsItem) {
    StyledTranslation const cases[] = {
        {"b) Keep the notice.", "b）掲示を保て。", "b）掲示を保ってください。"},
        {"2) Read the book.", "２）本を読め。", "２）本を読んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A link keeps its text in ［］ and its address in （）, and reads as a noun
// phrase with its particle.
TEST(E2jParens, LinkIsANounPhrase) {
    StyledTranslation const cases[] = {
        {"See [the manual](manual.html).", "［マニュアル］（manual.html）を見ろ。",
         "［マニュアル］（manual.html）を見てください。"},
        {"Read [the book](book.html) today.", "今日［本］（book.html）を読め。", "今日［本］（book.html）を読んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "e.g." and "i.e." keep their period: a capitalised name after them does
// not start a new sentence.
TEST(E2jParens, NoSentenceEndsAfterEgOrIe) {
    EXPECT_EQ(E2jStdout("sentences 'Programs (e.g. WN::QueryData or WN tools) use it. Tools (i.e. Make) work.'").output,
              "Programs (e.g. WN::QueryData or WN tools) use it.\n Tools (i.e. Make) work.\n");
}

}  // namespace
