// e2j translate on the grammar points of an English course that came out
// garbled: what one has done by others, remembering to do a thing, going on
// with a doing, whose a thing is, guesses, how often, what one should have
// done, suggestions, wishes, too much;
// each English sentence with the exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "have/get" + object + past participle: someone else does it for the
// subject, the participle's て form and もらう taking the tense (was
// 切られた髪を持っていた, a cut hair one owns); what is stolen or broken was
// done against one's will, the passive (財布を盗まれた).  A participle with a
// phrase of its own after an indefinite object still says more of the thing
// one owns.
TEST(E2jTextbookGrammar, HavingSomethingDoneIsDoneForOne) {
    StyledTranslation const cases[] = {
        {"She had her hair cut yesterday.", "彼女は昨日彼女の髪を切ってもらった。",
         "彼女は昨日彼女の髪を切ってもらいました。"},
        {"We had the house painted last year.", "私達は去年家を塗ってもらった。",
         "私達は去年家を塗ってもらいました。"},
        {"I will get my bike fixed tomorrow.", "私は明日私の自転車を直してもらう。",
         "私は明日私の自転車を直してもらいます。"},
        {"You should have your eyes checked.", "あなたはあなたの目を調べてもらうべきだ。",
         "あなたはあなたの目を調べてもらうべきです。"},
        {"Did you have your car washed?", "あなたはあなたの車を洗ってもらったか？",
         "あなたはあなたの車を洗ってもらいましたか？"},
        {"He had his window broken.", "彼は彼の窓を壊された。", "彼は彼の窓を壊されました。"},
        {"He has a book written in English.", "彼は英語で書かれた本を持っている。",
         "彼は英語で書かれた本を持っています。"},
    };
    ExpectPlainAndPolite(cases);
}

// "remember to V" is not forgetting to do it (閉めることを忘れないでください,
// was 閉めるために覚えてください, remembering for the sake of closing); what
// one remembers one keeps in mind, a state (覚えている).
TEST(E2jTextbookGrammar, RememberingToDoIsNotForgetting) {
    StyledTranslation const cases[] = {
        {"Please remember to close the window.", "窓を閉めることを忘れないでください。",
         "窓を閉めることを忘れないでください。"},
        {"I remembered to buy milk.", "私は牛乳を買うことを忘れなかった。",
         "私は牛乳を買うことを忘れませんでした。"},
        {"I will remember to bring my umbrella.", "私は私の傘を持って来ることを忘れない。",
         "私は私の傘を持って来ることを忘れません。"},
        {"I remember her name.", "私は彼女の名前を覚えている。", "私は彼女の名前を覚えています。"},
        {"Do you remember me?", "あなたは私を覚えているか？", "あなたは私を覚えていますか？"},
        // A doing remembered or forgotten is past (会ったことを).
        {"I remember meeting her at the party.", "私はパーティーで彼女に会ったことを覚えている。",
         "私はパーティーで彼女に会ったことを覚えています。"},
        {"I will never forget visiting Kyoto.", "私は決して京都を訪問したことを忘れない。",
         "私は決して京都を訪問したことを忘れません。"},
    };
    ExpectPlainAndPolite(cases);
}

// "stopped talking", "gave up smoking": the doing after the verb is what one
// ceases, ことをやめる (was 話して止まった, タバコを吸って諦めた); with an
// object the verb keeps its own sense.
TEST(E2jTextbookGrammar, StoppingADoingCeasesIt) {
    StyledTranslation const cases[] = {
        {"He gave up smoking last year.", "彼は去年タバコを吸うことをやめた。",
         "彼は去年タバコを吸うことをやめました。"},
        {"My father quit drinking.", "私の父は飲むことをやめた。", "私の父は飲むことをやめました。"},
        {"Please stop talking.", "話すことをやめてください。", "話すことをやめてください。"},
        {"Don't stop trying.", "試すことをやめるな。", "試すことをやめないでください。"},
        {"Please stop the car.", "車を止めてください。", "車を止めてください。"},
        {"I gave up.", "私は諦めた。", "私は諦めました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "were told to go", "was asked to sing": what one is told, asked, advised
// or ordered to do takes ように, telling being saying (寝るように言われた,
// was 寝るために話された, talked to for the sake of sleeping) and ordering
// commanding (命じられた, was 注文された).
TEST(E2jTextbookGrammar, WhatOneIsToldOrAskedToDoTakesYouni) {
    StyledTranslation const cases[] = {
        {"The children were told to go to bed.", "子供は寝るように言われた。", "子供は寝るように言われました。"},
        {"She was asked to sing a song.", "彼女は歌を歌うように頼まれた。", "彼女は歌を歌うように頼まれました。"},
        {"We were advised to take a taxi.", "私達はタクシーに乗るように勧められた。",
         "私達はタクシーに乗るように勧められました。"},
        {"He was ordered to leave the room.", "彼は部屋を去るように命じられた。", "彼は部屋を去るように命じられました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "gets worse", "got tired": getting into a state is becoming so (悪くなる,
// was 得る … 悪い, a getting and an adjective apart) or the state's own verb
// (疲れる, 怒る); rain or snow that stops ceases (雨がやんだ, was 雨が降る
// ことをやめた, as a habit given up).
TEST(E2jTextbookGrammar, GettingIntoAStateIsBecomingSo) {
    StyledTranslation const cases[] = {
        {"His cold got worse.", "彼の風邪は悪くなった。", "彼の風邪は悪くなりました。"},
        {"I got tired after the long walk.", "私は長い散歩の後で疲れた。", "私は長い散歩の後で疲れました。"},
        {"Don't get angry.", "怒るな。", "怒らないでください。"},
        {"It stopped snowing at noon.", "正午に雪がやんだ。", "正午に雪がやみました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "Would you like some cake?" offers the thing: は and いかが (ケーキはいかが
// ですか, was ケーキを好むでしょうか), "some" saying nothing; "Shall I close
// it?", "Shall we dance?" offer or suggest the doing, the volitional and か
// with the speaker unsaid (閉めましょうか, was 私は閉めるものとしますか, as
// "shall" of a rule).
TEST(E2jTextbookGrammar, OffersAndSuggestions) {
    StyledTranslation const cases[] = {
        {"Would you like some cake?", "ケーキはいかがか？", "ケーキはいかがですか？"},
        {"Shall I close the door?", "ドアを閉めようか？", "ドアを閉めましょうか？"},
        {"Shall we take a break?", "休憩を取ろうか？", "休憩を取りましょうか？"},
        {"Shall we dance?", "踊ろうか？", "踊りましょうか？"},
    };
    ExpectPlainAndPolite(cases);
}

// "has been busy", "have been friends since": be in the perfect is a state
// that goes on up to now, the adjective or the copula in the present (忙しい,
// 友達だ; was 忙しである, the copula left unspelt), also denied and asked.
TEST(E2jTextbookGrammar, BeInThePerfectIsAStateUpToNow) {
    StyledTranslation const cases[] = {
        {"He has been busy this week.", "彼は今週忙しい。", "彼は今週忙しいです。"},
        {"They have been friends since childhood.", "彼らは幼少期から友達だ。", "彼らは幼少期から友達です。"},
        {"My grandmother has been ill since March.", "私の祖母は３月から病気だ。", "私の祖母は３月から病気です。"},
        {"It has not been easy.", "それは易しくない。", "それは易しくありません。"},
        {"Have you been sick?", "あなたは病気か？", "あなたは病気ですか？"},
    };
    ExpectPlainAndPolite(cases);
}

// Wanting a person to do a thing is the doing's て form and ほしい, the
// person taking に (読んでほしい, was あなたが読むことを望む).
TEST(E2jTextbookGrammar, WantingSomeoneToDoAThing) {
    StyledTranslation const cases[] = {
        {"I want you to read this book.", "私はあなたにこの本を読んでほしい。", "私はあなたにこの本を読んでほしいです。"},
        {"We want him to win the game.", "私達は彼にゲームに勝ってほしい。", "私達は彼にゲームに勝ってほしいです。"},
    };
    ExpectPlainAndPolite(cases);
}

// "are used to living there": being used to a thing is being accustomed to
// it (住んでいることに慣れている, was …ことに使われる, the passive of using); "before
// going to bed" hung on the verb's object still says when (寝る前に歯を
// 磨け, was 寝る前の歯, the teeth of before sleeping).
TEST(E2jTextbookGrammar, UsedToAThingAndBeforeADoing) {
    StyledTranslation const cases[] = {
        {"They are used to living in the city.", "彼らは都市に住んでいることに慣れている。",
         "彼らは都市に住んでいることに慣れています。"},
        {"I am used to walking to school.", "私は学校に歩くことに慣れている。", "私は学校に歩くことに慣れています。"},
        {"Brush your teeth before going to bed.", "寝る前にあなたの歯を磨け。", "寝る前にあなたの歯を磨いてください。"},
        {"Take off your shoes before entering the room.", "部屋に入る前にあなたの靴を脱げ。",
         "部屋に入る前にあなたの靴を脱いでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "kept crying", "continued reading", "Keep practicing": going on with a
// doing is its i-form and 続ける (泣き続けた, was 泣くことを保った, a
// keeping; 読み続けた, was 読んで続いた); an order keeps its て form, as
// after "start" (書き始めてください, was 書くことを始めて).
TEST(E2jTextbookGrammar, GoingOnWithADoing) {
    StyledTranslation const cases[] = {
        {"The baby kept crying.", "赤ちゃんは泣き続けた。", "赤ちゃんは泣き続けました。"},
        {"He continued reading the newspaper.", "彼は新聞を読み続けた。", "彼は新聞を読み続けました。"},
        {"Keep practicing every day.", "毎日練習し続けろ。", "毎日練習し続けてください。"},
        {"Please start writing.", "書き始めてください。", "書き始めてください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "Whose pen is this?", "Whose dictionary did you use?": whose a thing is,
// 誰の before it (これは誰のペンですか, was Whose ペンはこれです, the word
// left in English and the question turned round).
TEST(E2jTextbookGrammar, WhoseAThingIs) {
    StyledTranslation const cases[] = {
        {"Whose pen is this?", "これは誰のペンか？", "これは誰のペンですか？"},
        {"Whose bicycle is that?", "それは誰の自転車か？", "それは誰の自転車ですか？"},
        {"Whose dictionary did you use?", "誰の辞書をあなたは使ったか？", "誰の辞書をあなたは使いましたか？"},
    };
    ExpectPlainAndPolite(cases);
}

// "You must be busy": of a state a person is in "must" guesses, に違いない
// (忙しいに違いない, was 忙しくなければならない, a duty to be busy); what
// one must do or be otherwise stays a duty (静かでなければならない).
TEST(E2jTextbookGrammar, MustOfAStateIsAGuess) {
    StyledTranslation const cases[] = {
        {"You must be very busy.", "あなたはとても忙しいに違いない。", "あなたはとても忙しいに違いないです。"},
        {"They must be thirsty after the game.", "彼らはゲームの後でのどが渇いているに違いない。",
         "彼らはゲームの後でのどが渇いているに違いないです。"},
        {"He must be lonely.", "彼は寂しいに違いない。", "彼は寂しいに違いないです。"},
        {"You must be quiet in the library.", "あなたは図書館で静かでなければならない。",
         "あなたは図書館で静かでなければなりません。"},
    };
    ExpectPlainAndPolite(cases);
}

// "four times", "five times a day": how often is so many goes, 回, after
// the span they are counted in (一日に五回, was 日…五時間, hours); "very
// quickly" says how quick before it (とても速く, was 速くとても).
TEST(E2jTextbookGrammar, HowOftenAndHowQuick) {
    StyledTranslation const cases[] = {
        {"I have read this book four times.", "私は四回この本を読んだ。", "私は四回この本を読みました。"},
        {"He checks his e-mail five times a day.", "彼は一日に五回彼のメールを調べる。",
         "彼は一日に五回彼のメールを調べます。"},
        {"We meet three times a month.", "私達は月に三回会う。", "私達は月に三回会います。"},
        {"He answered very quickly.", "彼はとても速く答えた。", "彼はとても速く答えました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "the lamp by the bed": a thing or a place beside the noun, のそばの (was
// によっての, by as a means); "more than twenty children" is that number or
// over (二十以上の, was 二十より多くの).
TEST(E2jTextbookGrammar, BesideANounAndMoreThanANumber) {
    StyledTranslation const cases[] = {
        {"The lamp by the bed is broken.", "ベッドのそばの灯りは壊れている。", "ベッドのそばの灯りは壊れています。"},
        {"I like the cafe by the lake.", "私は湖のそばのカフェを好む。", "私は湖のそばのカフェを好みます。"},
        {"More than twenty children joined the game.", "二十以上の子供がゲームに参加した。",
         "二十以上の子供がゲームに参加しました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "should have called": what a person ought to have done and did not is
// the dictionary form and べきだった, denied べきではなかった (was 電話した
// はずだ, a guess that they did); what one should have received or what
// should have arrived by now stays expected (はず); "could have passed"
// was within reach and did not happen (合格することができたかもしれない).
TEST(E2jTextbookGrammar, WhatOneShouldOrCouldHaveDone) {
    StyledTranslation const cases[] = {
        {"We should have taken a taxi.", "私達はタクシーに乗るべきだった。", "私達はタクシーに乗るべきでした。"},
        {"I should have bought that bag.", "私はそのかばんを買うべきだった。", "私はそのかばんを買うべきでした。"},
        {"He shouldn't have said that.", "彼はそれを言うべきではなかった。", "彼はそれを言うべきではありませんでした。"},
        {"You should have received an email from us.", "あなたは私達からのメールを受け取ったはずだ。",
         "あなたは私達からのメールを受け取ったはずです。"},
        {"She could have passed the test.", "彼女はテストに合格することができたかもしれない。",
         "彼女はテストに合格することができたかもしれません。"},
        {"We couldn't have finished without your help.", "私達はあなたの助けなしで終わることができなかったかもしれない。",
         "私達はあなたの助けなしで終わることができなかったかもしれません。"},
    };
    ExpectPlainAndPolite(cases);
}

// "Why don't we meet?" suggests doing it together, the denied verb and か
// (会いませんか, was 私達はなぜ会いませんか, asking the reason); "Why don't
// you try?" advises, the past and らどう (試したらどうですか); what one does
// not like is still asked why.  "How about playing tennis?", "What about
// your sister?": は and どう after the doing or the thing (テニスをするのは
// どうですか, was …ことについて、どうやって).
TEST(E2jTextbookGrammar, SuggestingADoing) {
    StyledTranslation const cases[] = {
        {"Why don't we meet at the station?", "駅で会わないか？", "駅で会いませんか？"},
        {"Why don't you try again?", "再び試したらどうか？", "再び試したらどうですか？"},
        {"Why don't you like fish?", "あなたはなぜ魚を好まないか？", "あなたはなぜ魚を好みませんか？"},
        {"How about playing tennis after school?", "放課後テニスをするのはどう？", "放課後テニスをするのはどうですか？"},
        {"What about your sister?", "あなたの姉妹はどう？", "あなたの姉妹はどうですか？"},
    };
    ExpectPlainAndPolite(cases);
}

// "I wish I had a car", "I wish I could sing": the speaker wishes what is
// not so, the clause's past and らいいのに, the speaker unsaid (車を持ってい
// たらいいのに, was 私は望む私は車を持っていた, two sentences side by side).
TEST(E2jTextbookGrammar, WishingWhatIsNotSo) {
    StyledTranslation const cases[] = {
        {"I wish I had a car.", "車を持っていたらいいのに。", "車を持っていたらいいのに。"},
        {"I wish I could sing well.", "上手に歌うことができたらいいのに。", "上手に歌うことができたらいいのに。"},
        {"I wish I were taller.", "背が高かったらいいのに。", "背が高かったらいいのに。"},
    };
    ExpectPlainAndPolite(cases);
}

// "It's going to snow": weather on its way is what the signs show, the
// i-form and そう (雪が降りそうだ, was 降るつもりだ, as if the snow meant to).
// "Not all students passed": not every one did, が and わけではない (was
// 全ての学生は合格した, the "not" lost).
TEST(E2jTextbookGrammar, WeatherOnItsWayAndNotAll) {
    StyledTranslation const cases[] = {
        {"It's going to snow tomorrow.", "明日雪が降りそうだ。", "明日雪が降りそうです。"},
        {"Not all students passed the test.", "全ての学生がテストに合格したわけではない。",
         "全ての学生がテストに合格したわけではありません。"},
        {"Not all dogs like water.", "全ての犬が水を好むわけではない。", "全ての犬が水を好むわけではありません。"},
        {"Not all birds can fly.", "全ての鳥が飛ぶことができるわけではない。",
         "全ての鳥が飛ぶことができるわけではありません。"},
    };
    ExpectPlainAndPolite(cases);
}

// "the book I lent you": a relative clause without its pronoun whose verb
// takes two objects keeps the one lent to (私があなたに貸した本, was 私、
// …貸した, the object cut off as a sentence of its own).
TEST(E2jTextbookGrammar, RelativeClauseOfAVerbOfGiving) {
    StyledTranslation const cases[] = {
        {"Did you read the book I lent you?", "あなたは私があなたに貸した本を読んだか？",
         "あなたは私があなたに貸した本を読みましたか？"},
        {"I still have the money she lent me.", "私はまだ彼女が私に貸したお金を持っている。",
         "私はまだ彼女が私に貸したお金を持っています。"},
    };
    ExpectPlainAndPolite(cases);
}

// "too salty", "too small to hold": more than is fit is the adjective's
// stem and すぎる, denied すぎない, what it is too much for before には (持つ
// には小さすぎる, was あまりに小さい); a state said with a verb すぎている
// (疲れすぎている).  "fifteen minutes late" is behind by the span (十五分遅
// れた, was 遅く十五分だった), after a verb 遅れて (三十分遅れて着陸した).
TEST(E2jTextbookGrammar, TooMuchAndASpanLate) {
    StyledTranslation const cases[] = {
        {"The soup is too salty.", "スープは塩辛すぎる。", "スープは塩辛すぎます。"},
        {"This bag is too small to hold my books.", "このかばんは私の本を持つには小さすぎる。",
         "このかばんは私の本を持つには小さすぎます。"},
        {"I am too tired to cook tonight.", "私は今夜料理するには疲れすぎている。", "私は今夜料理するには疲れすぎています。"},
        {"The music was not too loud.", "音楽は声高すぎなかった。", "音楽は声高すぎませんでした。"},
        {"My sister was fifteen minutes late.", "私の姉妹は十五分遅れた。", "私の姉妹は十五分遅れました。"},
        {"The plane landed thirty minutes late.", "飛行機は三十分遅れて着陸した。", "飛行機は三十分遅れて着陸しました。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
