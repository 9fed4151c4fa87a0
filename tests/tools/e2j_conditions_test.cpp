// e2j on sentences opened by a condition or another subordinate clause, or
// by an adverbial, and on the clauses such sentences hold.  Each sentence
// must parse whole (a sentence over all of it, not glue) and give its exact
// Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// "cannot" is "can not" in one word, in a main clause, a condition and a
// relative clause alike.
TEST(E2jConditions, CannotIsTheNegatedModal) {
    StyledTranslation const cases[] = {
        {"You cannot copy the program.", "あなたはプログラムをコピーすることができない。",
         "あなたはプログラムをコピーすることができません。"},
        {"The file cannot be read.", "ファイルは読むことができない。", "ファイルは読むことができません。"},
        {"If you cannot read the file, call me.", "あなたがファイルを読むことができなかったら、私を呼べ。",
         "あなたがファイルを読むことができなかったら、私を呼んでください。"},
        {"He cannot come tomorrow.", "彼は明日来ることができない。", "彼は明日来ることができません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An infinitive of purpose or a subordinate clause opening the sentence
// without its comma reads as one with it, and takes the comma in Japanese.
TEST(E2jConditions, OpenersWithoutTheirComma) {
    StyledTranslation const cases[] = {
        {"To read the manual you must open the file.", "マニュアルを読むために、あなたはファイルを開けなければならない。",
         "マニュアルを読むために、あなたはファイルを開けなければなりません。"},
        {"To build the program use the compiler.", "プログラムをビルドするために、コンパイラを使え。",
         "プログラムをビルドするために、コンパイラを使ってください。"},
        {"When in doubt use the list.", "不確かなとき、リストを使え。", "不確かなとき、リストを使ってください。"},
        {"If you want it copy the file.", "あなたがそれを欲しがったら、ファイルをコピーしろ。",
         "あなたがそれを欲しがったら、ファイルをコピーしてください。"},
        {"For example, to open the file:", "例えば、ファイルを開けるには：", "例えば、ファイルを開けるには："},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "even if", "only if" and "even when" are conditions of their own, before
// the main clause or after it.
TEST(E2jConditions, EvenIfOnlyIfEvenWhen) {
    StyledTranslation const cases[] = {
        {"Even if it rains, we will stay home.", "雨が降ったとしても、私達は家にいる。",
         "雨が降ったとしても、私達は家にいます。"},
        {"You may copy it only if you keep the notice.",
         "あなたが掲示を保った場合に限り、あなたはそれをコピーしてもいい。",
         "あなたが掲示を保った場合に限り、あなたはそれをコピーしてもいいです。"},
        {"Even when the file is old, it works.", "ファイルが古いときでも、それは動作する。",
         "ファイルが古いときでも、それは動作します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Clauses joined after "if", "when" or "because" make one condition, time or
// reason: the first ends in its i-form, the last takes the conjunction's
// ending, and every subject takes が.
TEST(E2jConditions, JoinedClausesAfterTheConjunction) {
    StyledTranslation const cases[] = {
        {"If the file is old and the program is slow, read the manual.",
         "ファイルが古く、プログラムが遅かったら、マニュアルを読め。",
         "ファイルが古く、プログラムが遅かったら、マニュアルを読んでください。"},
        {"When he came and she left, I was reading.", "彼が来、彼女が出発したとき、私は読んでいた。",
         "彼が来、彼女が出発したとき、私は読んでいました。"},
        {"If you have a problem, or have found a bug, call me.",
         "あなたが問題があるか、虫を見つけたら、私を呼べ。",
         "あなたが問題があるか、虫を見つけたら、私を呼んでください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "as long as" is 限り after the clause's dictionary form; "rather" and
// "otherwise" open the sentence with their comma; "Since:" labels the
// version that brought what an entry names.
TEST(E2jConditions, LimitsAndSentenceAdverbs) {
    StyledTranslation const cases[] = {
        {"You may copy the program as long as you keep the notice.",
         "あなたが掲示を保つ限り、あなたはプログラムをコピーしてもいい。",
         "あなたが掲示を保つ限り、あなたはプログラムをコピーしてもいいです。"},
        {"Rather, the program is free.", "むしろ、プログラムは自由だ。", "むしろ、プログラムは自由です。"},
        {"Otherwise, simply copy the file.", "そうでなければ、単にファイルをコピーしろ。",
         "そうでなければ、単にファイルをコピーしてください。"},
        {"Since: version 2", "以降：バージョン２", "以降：バージョン２"},
        {"You may use it as long as he is a student.", "彼が学生である限り、あなたはそれを使ってもいい。",
         "彼が学生である限り、あなたはそれを使ってもいいです。"},
        {"You may not convey it at all.", "あなたは全くそれを伝えてはいけない。", "あなたは全くそれを伝えてはいけません。"},
        {"In this case you must copy it.", "この場合にあなたはそれをコピーしなければならない。",
         "この場合にあなたはそれをコピーしなければなりません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
