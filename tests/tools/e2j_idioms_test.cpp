// e2j translate on phrasal verbs and fixed phrases: each is one Japanese
// word or phrase, never its English words one by one.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jIdioms, PhrasalVerbsAreOneWord) {
    StyledTranslation const cases[] = {
        {"I look forward to your reply.", "私はご返信を楽しみにしている。", "私はご返信を楽しみにしています。"},
        {"When I got home, I ate dinner.", "私が帰宅したとき、私は晩ご飯を食べた。", "私が帰宅したとき、私は晩ご飯を食べました。"},
        {"I will get back to you soon.", "私はすぐにあなたに連絡する。", "私はすぐにあなたに連絡します。"},
        {"HTML stands for HyperText Markup Language.", "HTML は HyperText Markup Language を表す。",
         "HTML は HyperText Markup Language を表します。"},
        {"We took a walk in the park.", "私達は公園で散歩した。", "私達は公園で散歩しました。"},
        {"He wants to study abroad.", "彼は留学したがっている。", "彼は留学したがっています。"},
    };
    ExpectPlainAndPolite(cases);
}

// Phrasal verbs of caring, growing, hurrying and pulling down are one verb
// of Japanese each; "look after" takes whom it cares for with の (の面倒を
// 見る), never "after" as a time (後で見る), "up" and "down" never a word of
// their own.
TEST(E2jIdioms, PhrasalVerbsOfEverydayLifeAreOneVerb) {
    StyledTranslation const cases[] = {
        {"My grandmother looked after me when I was small.", "私が小さかったとき、私の祖母は私の面倒を見た。",
         "私が小さかったとき、私の祖母は私の面倒を見ました。"},
        {"Please take care of the baby.", "赤ちゃんの面倒を見てください。", "赤ちゃんの面倒を見てください。"},
        {"Keep an eye on the children.", "子供を見張れ。", "子供を見張ってください。"},
        {"He grew up in Hokkaido.", "彼は北海道で育った。", "彼は北海道で育ちました。"},
        {"Hurry up.", "急げ。", "急いでください。"},
        {"Please take your time.", "ゆっくりしてください。", "ゆっくりしてください。"},
        {"The old tree was cut down.", "古い木は切り倒された。", "古い木は切り倒されました。"},
        {"They pulled down the house.", "彼らは家を取り壊した。", "彼らは家を取り壊しました。"},
        {"We have run out of rice.", "私達は米を切らした。", "私達は米を切らしました。"},
        {"She gave up her dream.", "彼女は彼女の夢を諦めた。", "彼女は彼女の夢を諦めました。"},
        // Staying so is being so.
        {"The shop around the corner stays open until midnight.", "角を曲がったところの店は真夜中まで開いている。",
         "角を曲がったところの店は真夜中まで開いています。"},
        {"I stayed awake all night.", "私は一晩中起きていた。", "私は一晩中起きていました。"},
        {"Don't stay up late.", "夜更かしするな。", "夜更かししないでください。"},
    };
    ExpectPlainAndPolite(cases);
}

TEST(E2jIdioms, FixedPhrasesSayWhereAndHowOften) {
    StyledTranslation const cases[] = {
        {"It rained for three days in a row.", "連続で三日雨が降った。", "連続で三日雨が降りました。"},
        {"The bakery is next door.", "パン屋は隣にある。", "パン屋は隣にあります。"},
        // "for the Nth day in a row": N days running, 三年連続で.
        {"She won for the third year in a row.", "彼女は三年連続で勝った。", "彼女は三年連続で勝ちました。"},
        {"The shop was closed for the second week in a row.", "店は二週連続で閉められた。",
         "店は二週連続で閉められました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Prepositions of several words: together with a thing (と組み合わせて,
// was 会合で) and with regard to one (に関して, was の尊重で).
TEST(E2jIdioms, PrepositionsOfSeveralWords) {
    StyledTranslation const cases[] = {
        {"This module can be used in conjunction with the standard library.",
         "このモジュールは標準のライブラリと組み合わせて使うことができる。",
         "このモジュールは標準のライブラリと組み合わせて使うことができます。"},
        {"The two programs differ with regard to speed.", "二つのプログラムは速度に関して違う。",
         "二つのプログラムは速度に関して違います。"},
    };
    ExpectPlainAndPolite(cases);
}

// Places beside and opposite a thing (の隣に, の向かいに), how often and how
// long (断続的に, 一日中, 一晩中), and going by air (飛行機で).
TEST(E2jIdioms, FixedPhrasesOfPlaceTimeAndTravel) {
    StyledTranslation const cases[] = {
        {"The bank is next to the park.", "銀行は公園の隣にある。", "銀行は公園の隣にあります。"},
        {"There is a cafe next to the station.", "駅の隣にカフェがある。", "駅の隣にカフェがあります。"},
        {"The post office is across from the bank.", "郵便局は銀行の向かいにある。", "郵便局は銀行の向かいにあります。"},
        {"The school is across the street from the park.", "学校は公園の向かいにある。", "学校は公園の向かいにあります。"},
        {"It rained on and off all day.", "一日中断続的に雨が降った。", "一日中断続的に雨が降りました。"},
        {"He worked all night.", "彼は一晩中働いた。", "彼は一晩中働きました。"},
        {"We went to Okinawa by air.", "私達は飛行機で沖縄に行った。", "私達は飛行機で沖縄に行きました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "even" before a phrase of time or place is も after its particle (晩ご
// 飯の後でも, 日曜日にも, なしでも), never さらに or 平らな.
TEST(E2jIdioms, EvenBeforeAPhraseIsMoAfterIt) {
    StyledTranslation const cases[] = {
        {"He studies even after dinner.", "彼は晩ご飯の後でも勉強する。", "彼は晩ご飯の後でも勉強します。"},
        {"The shop is open even on Sundays.", "店は日曜日にも開いている。", "店は日曜日にも開いています。"},
        {"It works even without a network.", "それはネットワークなしでも動作する。", "それはネットワークなしでも動作します。"},
    };
    ExpectPlainAndPolite(cases);
}

// "X by X" is a piece at a time (一行ずつ, 少しずつ); "at startup" and the
// other moments of a system's life are 時に.
TEST(E2jIdioms, APieceAtATimeAndTheMomentsOfASystem) {
    StyledTranslation const cases[] = {
        {"The students entered the room one by one.", "学生は一つずつ部屋に入った。", "学生は一つずつ部屋に入りました。"},
        {"Read the text word by word.", "一語ずつテキストを読め。", "一語ずつテキストを読んでください。"},
        {"The snow melted little by little.", "雪は少しずつ溶けた。", "雪は少しずつ溶けました。"},
        {"The program processes the files one at a time.", "プログラムは一つずつファイルを処理する。",
         "プログラムは一つずつファイルを処理します。"},
        {"The two children walked side by side.", "二人の子供は並んで歩いた。", "二人の子供は並んで歩きました。"},
        {"The cache is cleared at shutdown.", "キャッシュはシャットダウン時に消去される。",
         "キャッシュはシャットダウン時に消去されます。"},
        {"The message is shown at login.", "メッセージはログイン時に表示される。", "メッセージはログイン時に表示されます。"},
    };
    ExpectPlainAndPolite(cases);
}

// A span of time and "ago" say when (二日前, 十年前, 一年前, 昔), and a
// season of last year is that year's (去年の春に).
TEST(E2jIdioms, AgoAndTheSeasonsOfLastYear) {
    StyledTranslation const cases[] = {
        {"I met him two days ago.", "私は二日前彼に会った。", "私は二日前彼に会いました。"},
        {"Ten years ago, the town was small.", "十年前、町は小さかった。", "十年前、町は小さかったです。"},
        {"The package was released a year ago.", "パッケージは一年前リリースされた。",
         "パッケージは一年前リリースされました。"},
        {"Long ago, a king lived here.", "昔、王がここに住んでいた。", "昔、王がここに住んでいました。"},
        {"I visited Kyoto last spring.", "私は去年の春に京都を訪問した。", "私は去年の春に京都を訪問しました。"},
        {"We went to the sea last summer.", "私達は去年の夏に海に行った。", "私達は去年の夏に海に行きました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "by accident", "by mistake" and "by chance" say how a thing happened
// unmeant (誤って, 偶然), never by means of an accident.
TEST(E2jIdioms, WhatHappenedUnmeant) {
    StyledTranslation const cases[] = {
        {"I deleted the file by mistake.", "私は誤ってファイルを消した。", "私は誤ってファイルを消しました。"},
        {"We met by chance at the station.", "私達は駅で偶然会った。", "私達は駅で偶然会いました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "be supposed to" is what one is expected to do (ことになっている); "used
// to" what one did for a time (以前…ていた), not a passive or a purpose.
TEST(E2jIdioms, FramesOfExpectationAndHabit) {
    StyledTranslation const cases[] = {
        {"You are supposed to wear a tie.", "あなたはタイを着ることになっている。", "あなたはタイを着ることになっています。"},
        {"He was supposed to call me.", "彼は私を呼ぶことになっていた。", "彼は私を呼ぶことになっていました。"},
        {"I used to live in Kyoto.", "私は京都に以前住んでいた。", "私は京都に以前住んでいました。"},
        {"She used to play the piano.", "彼女はピアノを以前弾いていた。", "彼女はピアノを以前弾いていました。"},
        {"It is used to store data.", "それはデータを保存するのに使われる。", "それはデータを保存するのに使われます。"},
        // "used to be": be in the past, 以前 before what there was or what
        // the subject was.
        {"He used to be a teacher.", "彼は以前先生だった。", "彼は以前先生でした。"},
        {"There used to be a park near my house.", "私の家の近くに以前公園があった。",
         "私の家の近くに以前公園がありました。"},
        {"There used to be many fish in this river.", "この川に以前多くの魚がいた。",
         "この川に以前多くの魚がいました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "Is it all right if I ...?" asks leave (…てもいいですか), "all right"
// alone is 大丈夫, never 全ての右; "It's no use -ing" is doing it in vain
// (…ても無駄だ), and a lone intransitive -ing says how (走って帰った).
TEST(E2jIdioms, FramesOfLeaveAndOfDoingInVain) {
    StyledTranslation const cases[] = {
        {"Is it all right if I sit here?", "私がここに座ってもいいか？", "私がここに座ってもいいですか？"},
        {"Is it OK if I use your pen?", "私があなたのペンを使ってもいいか？", "私があなたのペンを使ってもいいですか？"},
        {"Are you all right?", "あなたは大丈夫か？", "あなたは大丈夫ですか？"},
        {"It's no use crying.", "泣いても無駄だ。", "泣いても無駄です。"},
        {"It was no use waiting for the bus.", "バスを待っても無駄だった。", "バスを待っても無駄でした。"},
        {"He came home running.", "彼は走って帰った。", "彼は走って帰りました。"},
        // "no use" as a determiner and a noun keeps them.
        {"This option has no use any longer.", "このオプションはもはや使用を持っていない。",
         "このオプションはもはや使用を持っていません。"},
    };
    ExpectPlainAndPolite(cases);
}

// Clause frames of time and price: "by the time" a clause came true (着いた
// 頃には); "since" a clause with a perfect main clause from when on (子供
// だった時から), a reason elsewhere (ので); "has just" ちょうど; "how much"
// a price (いくら), before what it costs to do (行くのにいくらかかりますか).
TEST(E2jIdioms, FramesOfTimeAndPrice) {
    StyledTranslation const cases[] = {
        {"By the time we arrived, the movie had started.", "私達が着いた頃には、映画は始まっていた。",
         "私達が着いた頃には、映画は始まっていました。"},
        {"The shop had closed by the time I got there.", "私が着いた頃には、店は閉まっていた。",
         "私が着いた頃には、店は閉まっていました。"},
        {"I have lived here since I was a child.", "私が子供だった時から、私はここに住んでいる。",
         "私が子供だった時から、私はここに住んでいます。"},
        {"It has been raining since we arrived.", "私達が着いた時から、雨が降っている。",
         "私達が着いた時から、雨が降っています。"},
        {"Since it was raining, we stayed home.", "雨が降っていたので、私達は家にいた。",
         "雨が降っていたので、私達は家にいました。"},
        {"The train has just arrived.", "電車はちょうど着いた。", "電車はちょうど着きました。"},
        {"How much is this bag?", "このかばんはいくらか？", "このかばんはいくらですか？"},
        {"How much does it cost to go to Kyoto by train?", "電車で京都に行くのにいくらかかるか？",
         "電車で京都に行くのにいくらかかりますか？"},
        {"It costs 500 yen to send this letter.", "この手紙を送るのに５００円かかる。",
         "この手紙を送るのに５００円かかります。"},
        {"Are you ready?", "あなたは準備ができているか？", "あなたは準備ができていますか？"},
    };
    ExpectPlainAndPolite(cases);
}

// "Which ..., A or B?" asks which of the choices after the comma: they go
// first, joined by と, and "which" of two is どちら ("better" says no more).
TEST(E2jIdioms, WhichOfTheChoicesAfterTheComma) {
    StyledTranslation const cases[] = {
        {"Which do you like better, tea or coffee?", "お茶とコーヒー、あなたはどちらを好むか？",
         "お茶とコーヒー、あなたはどちらを好みますか？"},
        {"Which is bigger, the sun or the moon?", "太陽と月、どちらが大きいか？", "太陽と月、どちらが大きいですか？"},
        {"Which book did you buy?", "どの本をあなたは買ったか？", "どの本をあなたは買いましたか？"},
    };
    ExpectPlainAndPolite(cases);
}

// Meeting and finding by chance, getting along, dropping by and falling
// asleep are one verb each, and their object takes the verb's particle
// (先生に偶然会う, 姉妹と仲良くしている); sayings and idioms of everyday
// talk are what Japanese says, never their English words one by one.
TEST(E2jIdioms, EverydayIdiomsAreWhatJapaneseSays) {
    StyledTranslation const cases[] = {
        {"I ran into my teacher at the supermarket.", "私はスーパーで私の先生に偶然会った。",
         "私はスーパーで私の先生に偶然会いました。"},
        {"She came across a strange letter.", "彼女は変な手紙を偶然見つけた。", "彼女は変な手紙を偶然見つけました。"},
        {"Do you get along with your sister?", "あなたはあなたの姉妹と仲良くしているか？",
         "あなたはあなたの姉妹と仲良くしていますか？"},
        {"Please drop by my house tomorrow.", "明日私の家に立ち寄ってください。", "明日私の家に立ち寄ってください。"},
        {"The baby fell asleep at nine.", "赤ちゃんは九時に眠り込んだ。", "赤ちゃんは九時に眠り込みました。"},
        {"The exam was a piece of cake.", "試験は朝飯前だった。", "試験は朝飯前でした。"},
        {"Practice makes perfect.", "習うより慣れろ。", "習うより慣れろ。"},
        {"Break a leg!", "頑張れ！", "頑張ってください！"},
        {"He is under the weather today.", "彼は今日体調が悪い。", "彼は今日体調が悪いです。"},
    };
    ExpectPlainAndPolite(cases);
}

// Weather said with "it" has no subject in Japanese, whatever falls (雹が
// 降った, 土砂降りの雨が降った) and however cold it is (凍えるほど寒い); a
// lamp or a machine that is off is 消えている.
TEST(E2jIdioms, WeatherAndLampsThatAreOff) {
    StyledTranslation const cases[] = {
        {"It hailed this afternoon.", "今日の午後雹が降った。", "今日の午後雹が降りました。"},
        {"It rained cats and dogs last night.", "昨夜土砂降りの雨が降った。", "昨夜土砂降りの雨が降りました。"},
        {"It was freezing this morning.", "今朝凍えるほど寒かった。", "今朝凍えるほど寒かったです。"},
        {"The lights in the hall were off.", "ホールの電気は消えていた。", "ホールの電気は消えていました。"},
        {"Is the computer off?", "コンピュータは消えているか？", "コンピュータは消えていますか？"},
        // Turning it off is still a verb and its particle.
        {"Turn the computer off.", "コンピュータを消せ。", "コンピュータを消してください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "each other" and "one another" are one word (互い), never "each" and
// "other" apart; "easy to use" is one adjective (使いやすい), before its noun
// as after "is".
TEST(E2jIdioms, EachOtherAndEasyToUseAreOneWord) {
    StyledTranslation const cases[] = {
        {"The two brothers help each other.", "二人の兄弟は互いを助ける。", "二人の兄弟は互いを助けます。"},
        {"The players talk to one another.", "選手は互いに話す。", "選手は互いに話します。"},
        {"It has an easy to use interface.", "それは使いやすいインターフェースを持っている。",
         "それは使いやすいインターフェースを持っています。"},
        {"The new editor is easy to use.", "新しい編集者は使いやすい。", "新しい編集者は使いやすいです。"},
    };
    ExpectPlainAndPolite(cases);
}

// Idioms of everyday talk whose words say nothing of their sense: getting
// the hang of a thing is getting used to it (慣れる), taking it easy 気楽に
// する, calling it a day 終わりにする, breaking the ice 打ち解ける; and the
// fixed adverbs "on time" 時間通りに, "by the way" ところで, "all of a
// sudden" 突然.
TEST(E2jIdioms, IdiomsWhoseWordsSayNothingOfTheirSense) {
    StyledTranslation const cases[] = {
        {"You will get the hang of it soon.", "あなたはすぐにそれに慣れる。", "あなたはすぐにそれに慣れます。"},
        {"Take it easy.", "気楽にしろ。", "気楽にしてください。"},
        {"Let's call it a day.", "終わりにしよう。", "終わりにしましょう。"},
        {"We broke the ice with a game.", "私達はゲームで打ち解けた。", "私達はゲームで打ち解けました。"},
        {"The train arrived on time.", "電車は時間通りに着いた。", "電車は時間通りに着きました。"},
        {"By the way, where is the bank?", "ところで、銀行はどこか？", "ところで、銀行はどこですか？"},
        {"All of a sudden, it began to rain.", "突然、雨が降り始めた。", "突然、雨が降り始めました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A verb and the word it takes as one: keeping in touch 連絡を取り合う,
// getting in touch に連絡する, keeping quiet 静かにする, milk going bad 腐る,
// getting lost 道に迷う, married 結婚する, better 良くなる (but better results
// are still results), making it to a place in time に間に合う, thinking
// about a thing について考える.
TEST(E2jIdioms, AVerbAndTheWordItTakesAsOne) {
    StyledTranslation const cases[] = {
        {"Let's keep in touch.", "連絡を取り合おう。", "連絡を取り合いましょう。"},
        {"I will get in touch with you next week.", "私は来週あなたに連絡する。", "私は来週あなたに連絡します。"},
        {"Please keep quiet.", "静かにしてください。", "静かにしてください。"},
        {"The milk has gone bad.", "牛乳は腐った。", "牛乳は腐りました。"},
        {"She got lost in the city.", "彼女は都市で道に迷った。", "彼女は都市で道に迷いました。"},
        {"They got married last year.", "彼らは去年結婚した。", "彼らは去年結婚しました。"},
        {"He got better soon.", "彼はすぐに良くなった。", "彼はすぐに良くなりました。"},
        {"We made it to the station on time.", "私達は時間通りに駅に間に合った。", "私達は時間通りに駅に間に合いました。"},
        {"I will think about it.", "私はそれについて考える。", "私はそれについて考えます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Fixed adverbs of time and manner, each one Japanese adverb: never their
// prepositions read as places (足の上で, 目的の上の) or times (最終で).
TEST(E2jIdioms, FixedAdverbsOfTimeAndManner) {
    StyledTranslation const cases[] = {
        {"At first, I didn't like him.", "最初は、私は彼を好まなかった。", "最初は、私は彼を好みませんでした。"},
        {"At last, the bus came.", "ついに、バスは来た。", "ついに、バスは来ました。"},
        {"In the end, we stayed home.", "結局、私達は家にいた。", "結局、私達は家にいました。"},
        {"Please come right away.", "すぐに来てください。", "すぐに来てください。"},
        {"We went there on foot.", "私達は歩いてそこに行った。", "私達は歩いてそこに行きました。"},
        {"She left in a hurry.", "彼女は急いで出発した。", "彼女は急いで出発しました。"},
        {"He broke the window on purpose.", "彼はわざと窓を壊した。", "彼はわざと窓を壊しました。"},
        {"As usual, he was late.", "いつものように、彼は遅かった。", "いつものように、彼は遅かったです。"},
        {"I met her for the first time yesterday.", "私は昨日初めて彼女に会った。", "私は昨日初めて彼女に会いました。"},
        {"These days, I am very busy.", "最近、私はとても忙しい。", "最近、私はとても忙しいです。"},
        {"I'm feeling under the weather.", "私は体調を崩している。", "私は体調を崩しています。"},
    };
    ExpectPlainAndPolite(cases);
}

// Idioms of work and study whose words say little of their sense, in their
// tenses: hitting the books 猛勉強する, keeping track of 把握する, taking
// part in に参加する, taking advantage of 利用する, keeping in mind (also
// with the object inside) に留意する, making up and changing one's mind
// 決心する and 気が変わる, doing one's best 最善を尽くす, making progress,
// making sense, making friends with, running late, working from home,
// leaving a message, taking notes and a day off, doing a favour, giving a
// hand, keeping someone posted, having trouble doing (苦労する), on such
// short notice こんなに急に, one more time もう一度, never mind.
TEST(E2jIdioms, IdiomsOfWorkAndStudy) {
    StyledTranslation const cases[] = {
        {"He hit the books every night before the exam.", "彼は試験の前に毎晩猛勉強した。",
         "彼は試験の前に毎晩猛勉強しました。"},
        {"Please keep track of your expenses.", "あなたの経費を把握してください。", "あなたの経費を把握してください。"},
        {"I lost track of time.", "私は時間を忘れた。", "私は時間を忘れました。"},
        {"Ten teams took part in the contest.", "十個のチームが競演に参加した。", "十個のチームが競演に参加しました。"},
        {"We should take advantage of this chance.", "私達はこの機会を利用するべきだ。",
         "私達はこの機会を利用するべきです。"},
        {"Please keep this in mind.", "これに留意してください。", "これに留意してください。"},
        {"She made up her mind to study abroad.", "彼女は留学するために決心した。", "彼女は留学するために決心しました。"},
        {"Why did you change your mind?", "あなたはなぜ気が変わったか？", "あなたはなぜ気が変わりましたか？"},
        {"We did our best.", "私達は最善を尽くした。", "私達は最善を尽くしました。"},
        {"The team is making good progress.", "チームは順調に進んでいる。", "チームは順調に進んでいます。"},
        {"His story doesn't make sense.", "彼の話は理にかなっていない。", "彼の話は理にかなっていません。"},
        {"She made friends with him.", "彼女は彼と友達になった。", "彼女は彼と友達になりました。"},
        {"The bus is running late.", "バスは遅れている。", "バスは遅れています。"},
        {"I will work from home today.", "私は今日在宅勤務する。", "私は今日在宅勤務します。"},
        {"Would you like to leave a message?", "伝言を残したいか？", "伝言を残したいですか？"},
        {"The students took notes during the lecture.", "学生は講演の間メモを取った。", "学生は講演の間メモを取りました。"},
        {"I took a day off last Friday.", "私は先週の金曜日に休みを取った。", "私は先週の金曜日に休みを取りました。"},
        {"Could you do me a favor?", "お願いを聞いてくれないか？", "お願いを聞いていただけますか？"},
        {"Can you give me a hand?", "手伝うことができるか？", "手伝うことができますか？"},
        {"I will keep you posted.", "私は随時知らせる。", "私は随時知らせます。"},
        {"I had trouble finding the office.", "私は事務所を見つけることを苦労した。",
         "私は事務所を見つけることを苦労しました。"},
        {"Thank you for helping us on such short notice.", "こんなに急に私達を助けてくれてありがとう。",
         "こんなに急に私達を助けていただきありがとうございます。"},
        {"Let's go over the schedule one more time.", "もう一度日程を見直そう。", "もう一度日程を見直しましょう。"},
        {"Never mind.", "気にしないで。", "気にしないで。"},
    };
    ExpectPlainAndPolite(cases);
}

// Fixed phrases of place, time and manner, each one Japanese phrase:
// back and forth 行ったり来たり, as a matter of fact 実は, just in time
// and in time for に間に合う, right now 今, on business 仕事で, in
// person 直接, in spite of にもかかわらず; and states said with a
// preposition: out of order 故障中, out of date 古くなっている, on sale
// 発売中, up to you あなた次第, on sick leave 病気休暇中, on one's way
// 向かっている; being in a hurry, in charge of, aware of, away and back
// in every form of "be" (急いでいる, 担当している, 認識している, 不在にして
// いる, 戻る).
TEST(E2jIdioms, FixedPhrasesAndStatesSaidWithAPreposition) {
    StyledTranslation const cases[] = {
        {"He walked back and forth in the hall.", "彼はホールで行ったり来たり歩いた。",
         "彼はホールで行ったり来たり歩きました。"},
        {"As a matter of fact, I have never been there.", "実は、私はそこにいたことがない。",
         "実は、私はそこにいたことがありません。"},
        {"We got to the station just in time.", "私達はちょうど間に合って駅に着いた。",
         "私達はちょうど間に合って駅に着きました。"},
        {"We arrived in time for the meeting.", "私達は会議に間に合うように着いた。",
         "私達は会議に間に合うように着きました。"},
        {"I can't talk right now.", "私は今話すことができない。", "私は今話すことができません。"},
        {"He often goes to London on business.", "彼はよく仕事でロンドンに行く。", "彼はよく仕事でロンドンに行きます。"},
        {"I would like to meet you in person.", "私は直接あなたに会いたい。", "私は直接あなたに会いたいです。"},
        {"In spite of the rain, we went out.", "雨にもかかわらず、私達は出かけた。", "雨にもかかわらず、私達は出かけました。"},
        {"The copier is out of order again.", "コピー機は再び故障中だ。", "コピー機は再び故障中です。"},
        {"These maps are out of date.", "これらの地図は古くなっている。", "これらの地図は古くなっています。"},
        {"The tickets are on sale now.", "切符は今発売中だ。", "切符は今発売中です。"},
        {"We were in a hurry, so we took a taxi.", "私達は急いでいたから、私達はタクシーに乗った。",
         "私達は急いでいましたから、私達はタクシーに乗りました。"},
        {"It's up to you.", "それはあなた次第だ。", "それはあなた次第です。"},
        {"She is on sick leave until Monday.", "彼女は月曜日まで病気休暇中だ。", "彼女は月曜日まで病気休暇中です。"},
        {"We are on our way to the airport.", "私達は空港に向かっている。", "私達は空港に向かっています。"},
        {"I'm in a hurry.", "私は急いでいる。", "私は急いでいます。"},
        {"I am in charge of sales.", "私は販売を担当している。", "私は販売を担当しています。"},
        {"They were in charge of the project.", "彼らはプロジェクトを担当していた。",
         "彼らはプロジェクトを担当していました。"},
        {"We are aware of the problem.", "私達は問題を認識している。", "私達は問題を認識しています。"},
        {"She is away this week.", "彼女は今週不在にしている。", "彼女は今週不在にしています。"},
        {"I'll be back soon.", "私はすぐに戻る。", "私はすぐに戻ります。"},
    };
    ExpectPlainAndPolite(cases);
}

// Idioms of everyday talk, each one Japanese verb: giving in to に屈する,
// setting aside 取って置く, signing in, getting on well with とうまくやって
// いる, standing up for かばう, making fun of からかう, giving someone a
// call に電話する, paying a visit to 訪ねる, having a seat 座る; and being
// fed up with にうんざりしている and short of が不足している in every form
// of "be".
TEST(E2jIdioms, IdiomsOfEverydayTalkAreOneVerb) {
    StyledTranslation const cases[] = {
        {"Don't give in to pressure.", "圧迫に屈するな。", "圧迫に屈しないでください。"},
        {"We need to set aside some money.", "私達はお金を取って置く必要がある。",
         "私達はお金を取って置く必要があります。"},
        {"Please sign in first.", "まずサインインしてください。", "まずサインインしてください。"},
        {"He gets on well with everyone.", "彼は皆とうまくやっている。", "彼は皆とうまくやっています。"},
        {"She stood up for her friend.", "彼女は彼女の友達をかばった。", "彼女は彼女の友達をかばいました。"},
        {"He made fun of me.", "彼は私をからかった。", "彼は私をからかいました。"},
        {"I'll give you a call tomorrow.", "私は明日あなたに電話する。", "私は明日あなたに電話します。"},
        {"He paid a visit to his uncle.", "彼は彼の叔父を訪ねた。", "彼は彼の叔父を訪ねました。"},
        {"Please have a seat.", "座ってください。", "座ってください。"},
        {"I'm fed up with the noise.", "私は雑音にうんざりしている。", "私は雑音にうんざりしています。"},
        {"We're short of staff.", "私達はスタッフが不足している。", "私達はスタッフが不足しています。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
