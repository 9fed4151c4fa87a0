// e2j translate on subordinate clauses and clause complements: each
// structure's sentences with the exact Japanese they give in plain and in
// polite style.  A subordinate clause goes first in plain form, its subject
// taking が, its conjunction after it and then a comma; only the main clause
// is polite.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "although" and "though" concede (けれども), "since" gives a reason as
// "because" does (ので), "once" and "provided that" set a condition as "if"
// does (たら), and "then" after a condition has no word of its own; the
// clause keeps its tense.
TEST(E2jSubclauses, ConcessionReasonAndConditionKeepTheirTense) {
    StyledTranslation const cases[] = {
        {"Although it rained, we went to the park.", "雨が降ったけれども、私達は公園に行った。",
         "雨が降ったけれども、私達は公園に行きました。"},
        {"He came to school although he was busy.", "彼が忙しかったけれども、彼は学校に来た。",
         "彼が忙しかったけれども、彼は学校に来ました。"},
        {"He is kind though he is a teacher.", "彼が先生だけれども、彼は親切だ。", "彼が先生だけれども、彼は親切です。"},
        {"Since he was busy, he did not come.", "彼が忙しかったので、彼は来なかった。",
         "彼が忙しかったので、彼は来ませんでした。"},
        {"Once you open the file, read the notice.", "あなたがファイルを開けたら、掲示を読め。",
         "あなたがファイルを開けたら、掲示を読んでください。"},
        {"You may copy the program provided that you keep the notice.",
         "あなたが掲示を保ったら、あなたはプログラムをコピーしてもいい。",
         "あなたが掲示を保ったら、あなたはプログラムをコピーしてもいいです。"},
        {"If it rains, then we will stay home.", "雨が降ったら、私達は家にいる。", "雨が降ったら、私達は家にいます。"},
        {"If you are busy then I will come tomorrow.", "あなたが忙しかったら、私は明日来る。",
         "あなたが忙しかったら、私は明日来ます。"},
    };
    ExpectPlainAndPolite(cases);
}

// "while" (間に), "so that" (ように) and "unless" (場合を除いて) take the
// dictionary form whatever the main clause's tense; before them a noun's
// copula is の or である and a な adjective's な.
TEST(E2jSubclauses, WhileSoThatAndUnlessTakeTheDictionaryForm) {
    StyledTranslation const cases[] = {
        {"While I was reading a book, he came.", "私が本を読んでいる間に、彼は来た。",
         "私が本を読んでいる間に、彼は来ました。"},
        {"While he was a student, he lived in Tokyo.", "彼が学生の間に、彼は東京に住んでいた。",
         "彼が学生の間に、彼は東京に住んでいました。"},
        {"He studied English so that he could read the book.",
         "彼が本を読むことができるように、彼は英語を勉強した。",
         "彼が本を読むことができるように、彼は英語を勉強しました。"},
        {"Speak slowly so that he understands.", "彼が理解するように、ゆっくり話せ。",
         "彼が理解するように、ゆっくり話してください。"},
        {"Unless you keep the notice, you may not copy the program.",
         "あなたが掲示を保つ場合を除いて、あなたはプログラムをコピーしてはいけない。",
         "あなたが掲示を保つ場合を除いて、あなたはプログラムをコピーしてはいけません。"},
        {"You may not sell it unless he is a student.", "彼が学生である場合を除いて、あなたはそれを売ってはいけない。",
         "彼が学生である場合を除いて、あなたはそれを売ってはいけません。"},
    };
    ExpectPlainAndPolite(cases);
}

// A conjunction before an adjective or a participle, its subject left
// unsaid: an adjective takes なら after "if" and its dictionary form (な for
// a な adjective) before とき; "needed" is 必要; a participle takes the past
// passive and ら, an -ing form its dictionary form, or after "while" its て
// form and いる間に.
TEST(E2jSubclauses, ReducedClausesLeaveTheirSubjectUnsaid) {
    StyledTranslation const cases[] = {
        {"Use a new key if necessary.", "必要なら、新しい鍵を使え。", "必要なら、新しい鍵を使ってください。"},
        {"Call me if busy.", "忙しいなら、私を呼べ。", "忙しいなら、私を呼んでください。"},
        {"If needed, open the file.", "必要なら、ファイルを開けろ。", "必要なら、ファイルを開けてください。"},
        {"When cold, close the window.", "寒いとき、窓を閉めろ。", "寒いとき、窓を閉めてください。"},
        {"Unless changed, the file is old.", "変えられた場合を除いて、ファイルは古い。",
         "変えられた場合を除いて、ファイルは古いです。"},
        {"Read the notice when writing the program.", "プログラムを書くとき、掲示を読め。",
         "プログラムを書くとき、掲示を読んでください。"},
        {"Do not close the file while using it.", "それを使っている間に、ファイルを閉めるな。",
         "それを使っている間に、ファイルを閉めないでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A condition or a time may hold a subordinate clause of its own: that
// clause goes first within it, its subject taking が as the condition's own
// subject does ("If the error continues after you restart the machine").
TEST(E2jSubclauses, ASubordinateClauseWithinAConditionGoesFirstWithinIt) {
    StyledTranslation const cases[] = {
        {"If the error continues after you restart the machine, please contact our office with your ticket number "
         "and a short description.",
         "あなたが機械を再起動した後で、エラーが続いたら、あなたの切符番号と短い記述を添えて私達の事務所に連絡してくだ"
         "さい。",
         "あなたが機械を再起動した後で、エラーが続いたら、あなたの切符番号と短い記述を添えて私達の事務所に連絡してくだ"
         "さい。"},
        {"When the bell rings before the class ends, the students leave the room.",
         "授業が終わる前に、鐘が鳴るとき、学生は部屋を去る。", "授業が終わる前に、鐘が鳴るとき、学生は部屋を去ります。"},
        {"Because the train stopped before we arrived, we took a taxi.",
         "私達が着く前に、電車が止まったので、私達はタクシーに乗った。",
         "私達が着く前に、電車が止まったので、私達はタクシーに乗りました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A reduced condition set off by commas after the subject ("The file, if
// given, is read first.") opens the clause, as a sentence adverb between
// commas does; a participle denied after "if" or "when" is a plain negative
// passive before なら or とき.
TEST(E2jSubclauses, AReducedConditionAfterTheSubjectOpensTheClause) {
    StyledTranslation const cases[] = {
        {"The file, if given, is read first.", "与えられたら、ファイルはまず読まれる。",
         "与えられたら、ファイルはまず読まれます。"},
        {"The port, if not given on the command line, is read from the configuration file.",
         "コマンドラインの上で与えられないなら、ポートは設定ファイルから読まれる。",
         "コマンドラインの上で与えられないなら、ポートは設定ファイルから読まれます。"},
        {"If not specified, the default value is used.", "指定されないなら、デフォルト値は使われる。",
         "指定されないなら、デフォルト値は使われます。"},
        {"When not needed, the cache is removed.", "必要とされないとき、キャッシュは削除される。",
         "必要とされないとき、キャッシュは削除されます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "as" opening a clause gives a reason, as "because" does (ので, a noun's
// copula な); with a verb of saying or knowing it says whose account the
// main clause follows (ように), with a verb of moving or changing when it
// happens (とき).
TEST(E2jSubclauses, AsOpeningAClauseGivesAReasonAnAccountOrATime) {
    StyledTranslation const cases[] = {
        {"As he is a student, he gets a discount.", "彼が学生なので、彼は割引を得る。",
         "彼が学生なので、彼は割引を得ます。"},
        {"We stayed at home as the weather was bad.", "天気が悪かったので、私達は家にいた。",
         "天気が悪かったので、私達は家にいました。"},
        {"As you know, the office is closed on Monday.", "あなたが知っているように、事務所は月曜日に閉まっている。",
         "あなたが知っているように、事務所は月曜日に閉まっています。"},
        {"As we agreed last week, the price includes delivery.", "私達が先週同意したように、値段は配達を含む。",
         "私達が先週同意したように、値段は配達を含みます。"},
        {"The picture moves as you turn the wheel.", "あなたがホイールを回すとき、絵は動く。",
         "あなたがホイールを回すとき、絵は動きます。"},
        {"The numbers change as you type the name.", "あなたが名前を入力するとき、数は変わる。",
         "あなたが名前を入力するとき、数は変わります。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A clause after "that" or "whether" is a verb's object, in plain form with
// its subject taking が: ということ or かどうか and the object's particle (に
// before 注意する), or と alone after verbs of saying and thinking.
TEST(E2jSubclauses, ClausesAfterThatAndWhetherAreObjects) {
    StyledTranslation const cases[] = {
        {"Note that the file is old.", "ファイルが古いということに注意しろ。", "ファイルが古いということに注意してください。"},
        {"This means that he is busy.", "これは彼が忙しいということを意味する。", "これは彼が忙しいということを意味します。"},
        {"I know that he is a student.", "私は彼が学生だということを知っている。",
         "私は彼が学生だということを知っています。"},
        {"Make sure that the file is new.", "ファイルが新しいということを確認しろ。",
         "ファイルが新しいということを確認してください。"},
        {"He said that the book was interesting.", "彼は本が面白かったと言った。", "彼は本が面白かったと言いました。"},
        {"I think that she will come.", "私は彼女が来ると思う。", "私は彼女が来ると思います。"},
        {"Check whether the file is old.", "ファイルが古いかどうかを調べろ。", "ファイルが古いかどうかを調べてください。"},
    };
    ExpectPlainAndPolite(cases);
}

// The words that open clauses keep their other uses: "once" a number of
// times, "then" a next step.
TEST(E2jSubclauses, ConjunctionsKeepTheirAdverbReadings) {
    StyledTranslation const cases[] = {
        {"I met him once.", "私は一度彼に会った。", "私は一度彼に会いました。"},
        {"Then he came.", "それから彼は来た。", "それから彼は来ました。"},
    };
    ExpectPlainAndPolite(cases);
}

// An end named before a colon, as instructions head their steps: the
// dictionary form and には, the colon kept.
TEST(E2jSubclauses, InfinitiveBeforeAColonReadsAsNi) {
    StyledTranslation const cases[] = {
        {"To open the file:", "ファイルを開けるには：", "ファイルを開けるには："},
        {"To read the book:", "本を読むには：", "本を読むには："},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
