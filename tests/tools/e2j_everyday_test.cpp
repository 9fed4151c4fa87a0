// e2j translate on everyday sentences that once came out wrong: possessive
// pronouns, verbs used without their object, phrasal verbs and clock times,
// each English sentence with the exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "e2j_translations.h"

namespace {

// "mine", "yours", "his", ... standing alone are the owner's thing (私のもの),
// never a noun of the same spelling (a mine is 機雷); before a noun "his"
// stays the determiner 彼の.
TEST(E2jEveryday, PossessivePronounsNameTheOwnersThing) {
    StyledTranslation const cases[] = {
        {"The book is mine.", "本は私のものだ。", "本は私のものです。"},
        {"This pen is yours.", "このペンはあなたのものだ。", "このペンはあなたのものです。"},
        {"The bag is his.", "かばんは彼のものだ。", "かばんは彼のものです。"},
        {"Those books are theirs.", "それらの本は彼らのものだ。", "それらの本は彼らのものです。"},
        {"His bag is red.", "彼のかばんは赤い。", "彼のかばんは赤いです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A transitive verb without its object still makes a sentence, and "a lot"
// after it is how much (たくさん), while "a lot of" before a noun stays
// たくさんの.
TEST(E2jEveryday, VerbsWithoutTheirObjectAndALot) {
    StyledTranslation const cases[] = {
        {"I ate a lot.", "私はたくさん食べた。", "私はたくさん食べました。"},
        {"She studied a lot.", "彼女はたくさん勉強した。", "彼女はたくさん勉強しました。"},
        {"I ate quickly.", "私は速く食べた。", "私は速く食べました。"},
        {"He has a lot of books.", "彼はたくさんの本を持っている。", "彼はたくさんの本を持っています。"},
    };
    ExpectPlainAndPolite(cases);
}

// A phrasal verb is one Japanese verb, its object taking を; a clock time
// reads 午後７時 whether "pm" is written against the number or apart.
TEST(E2jEveryday, PhrasalVerbsAndClockTimes) {
    StyledTranslation const cases[] = {
        {"I get up at 7 pm.", "私は午後７時に起きる。", "私は午後７時に起きます。"},
        {"I wake up at 6 a.m.", "私は午前６時に目を覚ます。", "私は午前６時に目を覚まします。"},
        {"He gets up early every day.", "彼は毎日早く起きる。", "彼は毎日早く起きます。"},
        {"I look at the picture.", "私は絵を見る。", "私は絵を見ます。"},
        {"I am looking for my key.", "私は私の鍵を探している。", "私は私の鍵を探しています。"},
        {"He took off his shoes.", "彼は彼の靴を脱いだ。", "彼は彼の靴を脱ぎました。"},
        {"Turn on the light.", "電気をつけろ。", "電気をつけてください。"},
        {"We went out last night.", "私達は昨夜出かけた。", "私達は昨夜出かけました。"},
        {"I will come back tomorrow.", "私は明日戻る。", "私は明日戻ります。"},
        {"She is listening to the radio.", "彼女はラジオを聞いている。", "彼女はラジオを聞いています。"},
        {"We waited for him.", "私達は彼を待った。", "私達は彼を待ちました。"},
        {"She sat down.", "彼女は座った。", "彼女は座りました。"},
        {"Don't give up.", "諦めるな。", "諦めないでください。"},
        {"I came home late.", "私は遅く帰った。", "私は遅く帰りました。"},
        {"I will do it later.", "私は後でそれをする。", "私は後でそれをします。"},
        {"I go to bed at 10 pm.", "私は午後１０時に寝る。", "私は午後１０時に寝ます。"},
        {"He picked up the pen.", "彼はペンを拾った。", "彼はペンを拾いました。"},
        {"I get on the bus.", "私はバスに乗る。", "私はバスに乗ります。"},
        {"Turn left.", "左に曲がれ。", "左に曲がってください。"},
        {"I take a bath every day.", "私は毎日風呂に入る。", "私は毎日風呂に入ります。"},
        {"I had breakfast at 7 am.", "私は午前７時に朝ご飯を食べた。", "私は午前７時に朝ご飯を食べました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Be with "here" or "there" says where someone is (いる) or something is
// (ある), a personal pronoun counting as someone, as be with a place does.
TEST(E2jEveryday, BeHereAndThereSaysWhereSomeoneIs) {
    StyledTranslation const cases[] = {
        {"Is John there?", "ジョンはそこにいるか？", "ジョンはそこにいますか？"},
        {"He is here.", "彼はここにいる。", "彼はここにいます。"},
        {"The book is here.", "本はここにある。", "本はここにあります。"},
        {"Is the bank there?", "銀行はそこにあるか？", "銀行はそこにありますか？"},
        {"He is in the room.", "彼は部屋の中にいる。", "彼は部屋の中にいます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Whatever the parse makes of an odd sentence, every stem is spelt out: no
// romaji consonant and no half-spelt copula (であ) reaches the Japanese.
TEST(E2jEveryday, OddSentencesLeaveNoRomajiBehind) {
    std::vector<std::string> const sentences = {"There is there is a book.", "The lights are on.",
                                                "He is is a student."};
    std::vector<std::string> const plain = E2jStdoutEach("translate --style 0", sentences).outputs;
    std::vector<std::string> const polite = E2jStdoutEach("translate", sentences).outputs;
    for (std::vector<std::string> const* translations : {&plain, &polite}) {
        for (std::size_t i = 0; i < sentences.size(); ++i) {
            std::string const& english = sentences[i];
            std::string const& japanese = (*translations)[i];
            EXPECT_FALSE(japanese.empty()) << english;
            for (char const c : japanese)
                EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(c))) << english << ": " << japanese;
            EXPECT_EQ(japanese.find("であ"), japanese.find("である")) << english << ": " << japanese;
        }
    }
    EXPECT_EQ(polite[0], "ある本があります。");
}

// "old" of a person is 高齢, of a thing 古い.
TEST(E2jEveryday, AnOldPersonIsKoureiAnOldThingFurui) {
    StyledTranslation const cases[] = {
        {"He is old.", "彼は高齢だ。", "彼は高齢です。"},
        {"My grandfather is old.", "私の祖父は高齢だ。", "私の祖父は高齢です。"},
        {"She is not old.", "彼女は高齢ではない。", "彼女は高齢ではありません。"},
        {"The house is old.", "家は古い。", "家は古いです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A greeting or a thanks is a sentence of its own; polite style adds
// ございます (なさい) where Japanese does.
TEST(E2jEveryday, GreetingsAndThanks) {
    StyledTranslation const cases[] = {
        {"Thank you very much.", "どうもありがとう。", "どうもありがとうございます。"},
        {"Thanks!", "ありがとう！", "ありがとうございます！"},
        {"Good morning.", "おはよう。", "おはようございます。"},
        {"Good night.", "おやすみ。", "おやすみなさい。"},
        {"Hello.", "こんにちは。", "こんにちは。"},
        {"Excuse me.", "すみません。", "すみません。"},
        {"How are you?", "元気？", "お元気ですか？"},
        {"Nice to meet you.", "はじめまして。", "はじめまして。"},
        {"See you later.", "また後で。", "また後で。"},
        {"Thank you for your help.", "あなたの助けをありがとう。", "あなたの助けをありがとうございます。"},
        {"Thank you for the present!", "プレゼントをありがとう！", "プレゼントをありがとうございます！"},
    };
    ExpectPlainAndPolite(cases);
}

// "here" and "there" take で where something is done, に where someone is,
// lives, stays, comes or goes.
TEST(E2jEveryday, HereAndThereTakeTheParticleOfTheirVerb) {
    StyledTranslation const cases[] = {
        {"I study here.", "私はここで勉強する。", "私はここで勉強します。"},
        {"I played there.", "私はそこで遊んだ。", "私はそこで遊びました。"},
        {"I met him there.", "私はそこで彼に会った。", "私はそこで彼に会いました。"},
        {"I live here.", "私はここに住んでいる。", "私はここに住んでいます。"},
        {"He arrived there yesterday.", "彼は昨日そこに着いた。", "彼は昨日そこに着きました。"},
        {"Come here.", "ここに来い。", "ここに来てください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A textbook idiom is one Japanese phrase, not its English words one by
// one: "have a cold" is a state, "go fishing" a going, "on the way home"
// 帰り道に, "twice a year" 年に二回; what one tells someone to do is said
// with ように.
TEST(E2jEveryday, TextbookIdiomsAreOneJapanesePhrase) {
    StyledTranslation const cases[] = {
        {"I have a cold.", "私は風邪をひいている。", "私は風邪をひいています。"},
        {"She has a bad cold.", "彼女はひどい風邪をひいている。", "彼女はひどい風邪をひいています。"},
        {"We had a picnic in the park.", "私達は公園でピクニックをした。", "私達は公園でピクニックをしました。"},
        {"I went fishing with my father.", "私は私の父と釣りに行った。", "私は私の父と釣りに行きました。"},
        {"He handed in his homework.", "彼は彼の宿題を提出した。", "彼は彼の宿題を提出しました。"},
        {"Raise your hand.", "あなたの手を挙げろ。", "あなたの手を挙げてください。"},
        {"You should stay in bed today.", "あなたは今日寝ているべきだ。", "あなたは今日寝ているべきです。"},
        {"I met her on the way home.", "私は帰り道に彼女に会った。", "私は帰り道に彼女に会いました。"},
        {"We walked all the way to the park.", "私達は公園までずっと歩いた。", "私達は公園までずっと歩きました。"},
        {"I visit my aunt twice a year.", "私は年に二回私の叔母を訪問する。", "私は年に二回私の叔母を訪問します。"},
        {"We play baseball after school.", "私達は放課後野球をする。", "私達は放課後野球をします。"},
        {"I studied for an hour.", "私は一時間勉強した。", "私は一時間勉強しました。"},
        {"My mother told me to clean my room.", "私の母は私に私の部屋を掃除するように言った。",
         "私の母は私に私の部屋を掃除するように言いました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Everyday words whose dictionary's first sense is another: the weather is
// 晴れ and snows 激しく, the piano is practised (練習する), a picture
// painted (描く) where a wall is painted (塗る) and hangs (掛かっている),
// one studies hard (一生懸命), passes an exam (合格する) and takes medicine
// (飲む) or studies it (医学); a little sister is 妹, a big brother 兄.
TEST(E2jEveryday, EverydayWordsOfTextbooksTakeTheirEverydaySense) {
    StyledTranslation const cases[] = {
        {"It is sunny today.", "今日晴れだ。", "今日晴れです。"},
        {"It snowed heavily last night.", "昨夜激しく雪が降った。", "昨夜激しく雪が降りました。"},
        {"I practice the piano every day.", "私は毎日ピアノを練習する。", "私は毎日ピアノを練習します。"},
        {"She painted a picture of the sea.", "彼女は海の絵を描いた。", "彼女は海の絵を描きました。"},
        {"He painted the wall.", "彼は壁を塗った。", "彼は壁を塗りました。"},
        {"A picture is hanging on the wall.", "絵が壁に掛かっている。", "絵が壁に掛かっています。"},
        {"He studies hard.", "彼は一生懸命勉強する。", "彼は一生懸命勉強します。"},
        {"This question is hard.", "この質問は難しい。", "この質問は難しいです。"},
        {"She passed the exam.", "彼女は試験に合格した。", "彼女は試験に合格しました。"},
        {"Pass me the salt.", "塩を私に渡せ。", "塩を私に渡してください。"},
        {"Take this medicine.", "この薬を飲め。", "この薬を飲んでください。"},
        {"He studied medicine in Tokyo.", "彼は東京で医学を勉強した。", "彼は東京で医学を勉強しました。"},
        // A little sister or a big brother is a word of its own.
        {"She looks after her little sister.", "彼女は彼女の妹の面倒を見る。", "彼女は彼女の妹の面倒を見ます。"},
        {"My big brother is a doctor.", "私の兄は医師だ。", "私の兄は医師です。"},
        // Kids are children, a show is watched, and outside is where one
        // plays, where one goes or what is cold (was キッド, 見せる, outside
        // left out).
        {"The kids are playing outside.", "子供は外で遊んでいる。", "子供は外で遊んでいます。"},
        {"We watched the show.", "私達はショーを見た。", "私達はショーを見ました。"},
        {"He went outside.", "彼は外に行った。", "彼は外に行きました。"},
        {"It is cold outside.", "外は寒い。", "外は寒いです。"},
    };
    ExpectPlainAndPolite(cases);
}

// After a word of feeling an infinitive is what caused the feeling, its て
// form (聞いて驚いた), where after other verbs it is what one does it for
// (ために).
TEST(E2jEveryday, AFeelingsInfinitiveIsItsCause) {
    StyledTranslation const cases[] = {
        {"I was surprised to hear the news.", "私はニュースを聞いて驚かされた。", "私はニュースを聞いて驚かされました。"},
        {"I am glad to see you.", "私はあなたに会って嬉しい。", "私はあなたに会って嬉しいです。"},
        {"I was sad to hear the news.", "私はニュースを聞いて悲しかった。", "私はニュースを聞いて悲しかったです。"},
        {"I went to the park to play tennis.", "私はテニスをするために公園に行った。",
         "私はテニスをするために公園に行きました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "too" before an adjective is more than enough, the stem and すぎる (重す
// ぎる), and what it is too much for is the dictionary form and には.
TEST(E2jEveryday, TooBeforeAnAdjectiveIsMoreThanEnough) {
    StyledTranslation const cases[] = {
        {"This box is too heavy to carry.", "この箱は運ぶには重すぎる。", "この箱は運ぶには重すぎます。"},
        {"This book is too difficult to read.", "この本は読むには難しすぎる。", "この本は読むには難しすぎます。"},
        {"This coffee is too sweet.", "このコーヒーは甘すぎる。", "このコーヒーは甘すぎます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Everyday verbs where EDICT's first sense is another: a plane lands
// (着陸する), hail falls as rain does (雹が降る), one picks what one
// chooses (選ぶ), texts a person (メッセージを送る), a part of the body
// hurts (痛む) and one smokes tobacco (タバコを吸う).
TEST(E2jEveryday, EverydayVerbsTakeTheirDailySense) {
    StyledTranslation const cases[] = {
        {"The plane lands at ten.", "飛行機は十時に着陸する。", "飛行機は十時に着陸します。"},
        {"It hailed yesterday.", "昨日雹が降った。", "昨日雹が降りました。"},
        {"She picked a red dress.", "彼女は赤いドレスを選んだ。", "彼女は赤いドレスを選びました。"},
        {"Text me when you get home.", "あなたが帰宅するとき、私にメッセージを送れ。",
         "あなたが帰宅するとき、私にメッセージを送ってください。"},
        {"My stomach hurts.", "私の胃は痛む。", "私の胃は痛みます。"},
        {"My father smokes.", "私の父はタバコを吸う。", "私の父はタバコを吸います。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
