// e2j translate on the questions of an English course: what time, how
// often, how long, how long something takes, which or what before the noun
// asked about, a question after "know" and the way to a place, each with
// the exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "What time" asks when a thing happens (何時に), or with be what the time
// is (何時だ); "how often" is どのくらいの頻度で and "how long" どのくらい,
// never "how" and an adverb of its own.
TEST(E2jQuestions, WhatTimeHowOftenAndHowLongAskOneThing) {
    StyledTranslation const cases[] = {
        {"What time does the bus leave?", "バスは何時に出発するか？", "バスは何時に出発しますか？"},
        {"What time is the meeting?", "会議は何時か？", "会議は何時ですか？"},
        {"What time is it?", "何時か？", "何時ですか？"},
        {"How often do you go to the library?", "あなたはどのくらいの頻度で図書館に行くか？",
         "あなたはどのくらいの頻度で図書館に行きますか？"},
        {"How long did you stay in Kyoto?", "あなたはどのくらい京都に滞在したか？",
         "あなたはどのくらい京都に滞在しましたか？"},
    };
    ExpectPlainAndPolite(cases);
}

// The time a doing takes: "it" goes, the doing takes のに and the verb is
// かかる; "how long" stands just before it, and the one whose time it took
// is には.
TEST(E2jQuestions, TheTimeADoingTakesIsSaidWithKakaru) {
    StyledTranslation const cases[] = {
        {"How long does it take to get to the airport?", "空港に着くのにどのくらいかかるか？",
         "空港に着くのにどのくらいかかりますか？"},
        {"How long does it take?", "どのくらいかかるか？", "どのくらいかかりますか？"},
        {"It takes ten minutes to walk to the station.", "駅に歩くのに十分かかる。", "駅に歩くのに十分かかります。"},
        {"It took three hours to clean the room.", "部屋を掃除するのに三時間かかった。",
         "部屋を掃除するのに三時間かかりました。"},
        {"It took me three hours to clean the room.", "部屋を掃除するのに三時間私にはかかった。",
         "部屋を掃除するのに三時間私にはかかりました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "Which" before a noun is どの, "what" どんな; opening a question the phrase
// is the object the verb lacks (を), and an adverb after the verb goes
// before it ("like best" 一番好む).
TEST(E2jQuestions, WhichOrWhatBeforeANounAsksAboutTheObject) {
    StyledTranslation const cases[] = {
        {"Which book did you buy?", "どの本をあなたは買ったか？", "どの本をあなたは買いましたか？"},
        {"What sport do you like?", "どんなスポーツをあなたは好むか？", "どんなスポーツをあなたは好みますか？"},
        {"What music do you listen to?", "どんな音楽をあなたは聞くか？", "どんな音楽をあなたは聞きますか？"},
        {"Which fruit do you like best?", "どの果物を一番あなたは好むか？", "どの果物を一番あなたは好みますか？"},
    };
    ExpectPlainAndPolite(cases);
}

// A question asked inside a sentence after a verb that takes a clause is
// that verb's object: "when" asks it (いつ…か), "where", "why" and "how"
// name the place, the reason and the way; a "when" clause beside another
// verb stays a clause of time.
TEST(E2jQuestions, AQuestionAfterKnowIsItsObject) {
    StyledTranslation const cases[] = {
        {"Do you know when the party starts?", "あなたはパーティーがいつ始まるか知っているか？",
         "あなたはパーティーがいつ始まるか知っていますか？"},
        {"I knew when he came.", "私は彼がいつ来たか知っていた。", "私は彼がいつ来たか知っていました。"},
        {"Do you know why he left?", "あなたは彼が出発した理由を知っているか？",
         "あなたは彼が出発した理由を知っていますか？"},
        {"When the party starts, I will sing.", "パーティーが始まるとき、私は歌う。",
         "パーティーが始まるとき、私は歌います。"},
    };
    ExpectPlainAndPolite(cases);
}

// "The way to" a place is how one gets there (への行き方), and one tells it
// by teaching it (教える); "the way" to do a thing stays 方法.
TEST(E2jQuestions, TheWayToAPlaceIsTaught) {
    StyledTranslation const cases[] = {
        {"Could you tell me the way to the museum?", "博物館への行き方を私に教えてくれないか？",
         "博物館への行き方を私に教えていただけますか？"},
        {"Please tell me the way to the station.", "駅への行き方を私に教えてください。",
         "駅への行き方を私に教えてください。"},
        {"I know the way to the station.", "私は駅への行き方を知っている。", "私は駅への行き方を知っています。"},
        {"This is the best way to learn English.", "これは英語を学ぶ一番良い方法だ。",
         "これは英語を学ぶ一番良い方法です。"},
    };
    ExpectPlainAndPolite(cases);
}

// Going or coming now is the verb itself (行く, 来る), never its ている of
// having gone; a question of it reads as one ("Are you going to ...?"), not
// as someone going who is somewhere; other verbs keep ている.
TEST(E2jQuestions, GoingOrComingNowIsTheVerbItself) {
    StyledTranslation const cases[] = {
        {"Are you going to the park on Sunday?", "あなたは日曜日に公園に行くか？", "あなたは日曜日に公園に行きますか？"},
        {"I am going to the park.", "私は公園に行く。", "私は公園に行きます。"},
        {"He is coming to the party.", "彼はパーティーに来る。", "彼はパーティーに来ます。"},
        {"Is he coming?", "彼は来るか？", "彼は来ますか？"},
        {"I am reading a book.", "私は本を読んでいる。", "私は本を読んでいます。"},
    };
    ExpectPlainAndPolite(cases);
}

// A negated auxiliary before the subject denies the verb, after any modal
// or perfect it moves with (来ることができないか, 終えていないか), and the
// copula at the end (先生ではないか); "yet" of what is not done is まだ.
TEST(E2jQuestions, ANegatedQuestionDeniesItsVerb) {
    StyledTranslation const cases[] = {
        {"Don't you like it?", "あなたはそれを好まないか？", "あなたはそれを好みませんか？"},
        {"Isn't he your teacher?", "彼はあなたの先生ではないか？", "彼はあなたの先生ではありませんか？"},
        {"Can't you come tomorrow?", "あなたは明日来ることができないか？", "あなたは明日来ることができませんか？"},
        {"Haven't you finished your homework yet?", "あなたはまだあなたの宿題を終えていないか？",
         "あなたはまだあなたの宿題を終えていませんか？"},
        {"Didn't she come to the party?", "彼女はパーティーに来なかったか？", "彼女はパーティーに来ませんでしたか？"},
    };
    ExpectPlainAndPolite(cases);
}

// A question tag asks the hearer to agree: the statement in its own tense
// and negation, then よね; the tag's auxiliary, negation and pronoun say
// nothing of their own.
TEST(E2jQuestions, AQuestionTagAsksToAgree) {
    StyledTranslation const cases[] = {
        {"It is cold today, isn't it?", "今日寒いよね？", "今日寒いですよね？"},
        {"You are a student, aren't you?", "あなたは学生だよね？", "あなたは学生ですよね？"},
        {"She can swim, can't she?", "彼女は泳ぐことができるよね？", "彼女は泳ぐことができますよね？"},
        {"He didn't come, did he?", "彼は来なかったよね？", "彼は来ませんでしたよね？"},
        {"They live in Kyoto, don't they?", "彼らは京都に住んでいるよね？", "彼らは京都に住んでいますよね？"},
    };
    ExpectPlainAndPolite(cases);
}

// "have got" is having, a state (持っている), in questions, statements and
// denials alike, never a getting done (得た).
TEST(E2jQuestions, HaveGotIsHaving) {
    StyledTranslation const cases[] = {
        {"Have you got a pen?", "あなたはペンを持っているか？", "あなたはペンを持っていますか？"},
        {"She has got two brothers.", "彼女は兄弟を二人持っている。", "彼女は兄弟を二人持っています。"},
        {"I haven't got a car.", "私は車を持っていない。", "私は車を持っていません。"},
    };
    ExpectPlainAndPolite(cases);
}

// A preposition left at the end of a question belongs to the question word,
// which takes its particle (誰と, 何について, どのホテルに); where one is or
// comes from, said in the present, is one's origin (どこの出身).
TEST(E2jQuestions, APrepositionLeftAtTheEndIsTheQuestionWords) {
    StyledTranslation const cases[] = {
        {"Who did you go with?", "誰とあなたは行ったか？", "誰とあなたは行きましたか？"},
        {"Who are you talking to?", "誰とあなたは話しているか？", "誰とあなたは話していますか？"},
        {"What are you talking about?", "何についてあなたは話しているか？", "何についてあなたは話していますか？"},
        {"Which hotel did you stay at?", "どのホテルにあなたは泊まったか？", "どのホテルにあなたは泊まりましたか？"},
        {"Where are you from?", "あなたはどこの出身か？", "あなたはどこの出身ですか？"},
        {"Where does she come from?", "彼女はどこの出身か？", "彼女はどこの出身ですか？"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
