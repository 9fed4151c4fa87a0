// e2j translate on what prepositions and "as" open: "how to" and "when to"
// as a noun phrase, "as" with a participle phrase, a preposition ending the
// sentence, its object in the lines after it, and relative clauses after
// "where" or a preposition and "which"; each sentence with the exact
// Japanese it gives in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "how to" and "when to" with a verb phrase name the way (方法) or the time
// (時) to do it: as an object with を, after "on", "about" or "for" what
// one reads of (方法について).
TEST(E2jPreps, HowToIsTheWayToDoIt) {
    StyledTranslation const cases[] = {
        {"I know how to swim.", "私は泳ぐ方法を知っている。", "私は泳ぐ方法を知っています。"},
        {"Decide when to stop.", "止める時を決めろ。", "止める時を決めてください。"},
        {"Read the notes on how to build it.", "それをビルドする方法について注記を読め。",
         "それをビルドする方法について注記を読んでください。"},
        {"See the manual for how to use the program.", "プログラムを使う方法についてのマニュアルを見ろ。",
         "プログラムを使う方法についてのマニュアルを見てください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "as" and a participle phrase: after a clause the past passive and ように
// first, with its comma, a place of description taking に; after a noun a
// participle phrase before it.
TEST(E2jPreps, AsWithAParticiple) {
    StyledTranslation const cases[] = {
        {"The program works as expected.", "予期されたように、プログラムは動作する。",
         "予期されたように、プログラムは動作します。"},
        {"Run the program as explained in the notes.", "注記に説明されたように、プログラムを実行しろ。",
         "注記に説明されたように、プログラムを実行してください。"},
        {"The file is published as described in the manual.", "マニュアルに記述されたように、ファイルは公開される。",
         "マニュアルに記述されたように、ファイルは公開されます。"},
        {"The license as published by the foundation is long.", "基礎によって公開されたライセンスは長い。",
         "基礎によって公開されたライセンスは長いです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A preposition ending the sentence, before a colon or at the line's end,
// takes its object from the lines after it: 以下 and its particle, first.
TEST(E2jPreps, AStrandedPrepositionPointsToWhatFollows) {
    StyledTranslation const cases[] = {
        {"You can run the tests with:", "以下であなたはテストを実行することができる：",
         "以下であなたはテストを実行することができます："},
        {"You can download the program from:", "以下からあなたはプログラムをダウンロードすることができる：",
         "以下からあなたはプログラムをダウンロードすることができます："},
        {"The book was written by:", "以下によって本は書かれた：", "以下によって本は書かれました："},
        {"The manual can be found at", "以下でマニュアルは見つけることができる",
         "以下でマニュアルは見つけることができます"},
    };
    ExpectPlainAndPolite(cases);
}

// A clause after "where" or after a preposition and "which" says more of
// the noun before it: a relative clause before the noun, its subject taking
// が, with no word for "where", "which" or the preposition.
TEST(E2jPreps, WhereAndPrepositionWhichOpenRelativeClauses) {
    StyledTranslation const cases[] = {
        {"He lives in a town where it rains.", "彼は雨が降る町に住んでいる。", "彼は雨が降る町に住んでいます。"},
        {"It is useful in situations where the file is old.", "それはファイルが古い状況で有用だ。",
         "それはファイルが古い状況で有用です。"},
        {"I know a town where the people are kind.", "私は人が親切な町を知っている。",
         "私は人が親切な町を知っています。"},
        {"This is the house in which he lives.", "これは彼が住んでいる家だ。", "これは彼が住んでいる家です。"},
        {"Use the license under which you received the program.", "あなたがプログラムを受け取ったライセンスを使え。",
         "あなたがプログラムを受け取ったライセンスを使ってください。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
