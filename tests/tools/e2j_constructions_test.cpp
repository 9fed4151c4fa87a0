// e2j translate on the fixed clause constructions of textbook and business
// English: each construction has a Japanese pattern of its own, never its
// English words one by one.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "Would you mind -ing?" asks the favour of the doing itself (開けていただけ
// ませんか), never whether the reader minds it (構う) nor a doing as a thing
// (開けることを); "please" set off by a comma asks as "please" before an
// order or inside a request does, never どうぞ.
TEST(E2jConstructions, RequestsAskTheFavourOfTheDoing) {
    StyledTranslation const cases[] = {
        {"Would you mind opening the window?", "窓を開けていただけないか？", "窓を開けていただけませんか？"},
        {"Would you mind sending me the file again?", "再びファイルを私に送っていただけないか？",
         "再びファイルを私に送っていただけませんか？"},
        {"Would you mind checking the report I sent?", "私が送った報告を調べていただけないか？",
         "私が送った報告を調べていただけませんか？"},
        {"Would you mind speaking more slowly?", "よりゆっくり話していただけないか？",
         "よりゆっくり話していただけませんか？"},
        {"Sit down, please.", "座ってください。", "座ってください。"},
        {"Send me the report by Friday, please.", "金曜日までに報告を私に送ってください。",
         "金曜日までに報告を私に送ってください。"},
        {"Please, be quiet.", "静かにしてください。", "静かにしてください。"},
        {"Could you open the window, please?", "窓を開けてくれないか？", "窓を開けていただけますか？"},
    };
    ExpectPlainAndPolite(cases);
}

// A question inside a sentence keeps its question word after the subject
// and ends in か: where, who or what a thing is (駅がどこにあるか, あの男が誰
// か), when or what time a thing happens (店がいつ開くか), how many do it
// (何人が来るか); never a place or a time (場所, 時) nor "as follows" for a
// subject and "be" alone.  A question one tells is taught (教える), and the
// modal of the question waits for its own clause's end.
TEST(E2jConstructions, QuestionsInsideASentenceEndInKa) {
    StyledTranslation const cases[] = {
        {"Do you know where the station is?", "あなたは駅がどこにあるか知っているか？",
         "あなたは駅がどこにあるか知っていますか？"},
        {"Do you know where my brother is?", "あなたは私の兄弟がどこにいるか知っているか？",
         "あなたは私の兄弟がどこにいるか知っていますか？"},
        {"I don't know who that man is.", "私はその男が誰か知らない。", "私はその男が誰か知りません。"},
        {"I forgot where the key was.", "私は鍵がどこにあったか忘れた。", "私は鍵がどこにあったか忘れました。"},
        {"Do you know what time it is?", "あなたは何時か知っているか？", "あなたは何時か知っていますか？"},
        {"Could you tell me when the store opens?", "店がいつ開くか私に教えてくれないか？",
         "店がいつ開くか私に教えていただけますか？"},
        {"Can you tell me what time the train leaves?", "電車が何時に出発するか私に教えてくれるか？",
         "電車が何時に出発するか私に教えていただけますか？"},
        {"Please tell me where the post office is.", "郵便局がどこにあるか私に教えてください。",
         "郵便局がどこにあるか私に教えてください。"},
        {"Can you tell me how many people will come?", "何人が来るか私に教えてくれるか？",
         "何人が来るか私に教えていただけますか？"},
        {"How many people came to the party?", "何人がパーティーに来たか？", "何人がパーティーに来ましたか？"},
        {"I don't know how many books were sold.", "私は何冊の本が売られたか知らない。",
         "私は何冊の本が売られたか知りません。"},
    };
    ExpectPlainAndPolite(cases);
}

// "Can you tell me ...?", "Can you explain ...?": with a verb of telling,
// showing or explaining "can" asks a favour (教えていただけますか),
// never whether the reader is able to (ことができますか); a question of
// ability keeps it.
TEST(E2jConstructions, CanYouTellMeAsksAFavour) {
    StyledTranslation const cases[] = {
        {"Can you explain the problem?", "問題を説明してくれるか？", "問題を説明していただけますか？"},
        {"Can you show me your ticket?", "あなたの切符を私に見せてくれるか？",
         "あなたの切符を私に見せていただけますか？"},
        {"Can you swim?", "泳ぐことができるか？", "泳ぐことができますか？"},
    };
    ExpectPlainAndPolite(cases);
}

// "it" standing for an infinitive: whether the doing is possible or easy
// is said of the doing (移動することは可能でしょうか, 払うことは可能です
// か), also when the infinitive holds a time or the question puts "be"
// first; what one was glad to be able to do (会うことができて光栄でした),
// never a purpose (ために).  "it" of a time or a date has no word.
TEST(E2jConstructions, ItAndAnInfinitiveSayWhatTheDoingIs) {
    StyledTranslation const cases[] = {
        {"Would it be possible to move the meeting to Monday?", "月曜日に会議を移動することは可能だろうか？",
         "月曜日に会議を移動することは可能でしょうか？"},
        {"Would it be possible to send the invoice to our office?", "私達の事務所に請求書を送ることは可能だろうか？",
         "私達の事務所に請求書を送ることは可能でしょうか？"},
        {"Is it possible to pay by card?", "カードによって払うことは可能か？", "カードによって払うことは可能ですか？"},
        {"Is it easy to learn Japanese?", "日本語を学ぶことは易しいか？", "日本語を学ぶことは易しいですか？"},
        {"Was it difficult to find the hotel?", "ホテルを見つけることは難しかったか？",
         "ホテルを見つけることは難しかったですか？"},
        {"It was a pleasure to meet you.", "あなたに会うことができて光栄だった。",
         "あなたに会うことができて光栄でした。"},
        {"It is an honor to work with you.", "あなたと働くことができて光栄だ。", "あなたと働くことができて光栄です。"},
        {"It is three o'clock.", "三時だ。", "三時です。"},
        {"It was released in May 2010.", "２０１０年５月にリリースされた。", "２０１０年５月にリリースされました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Regretting to say or tell is 残念ながら before the news; an order and
// what follows if it is not obeyed (さもないと) or is (そうすれば) are two
// sentences; "were" of a wish contrary to fact is なら, and "If I were you,
// I would" gives advice in the plain present (私があなたなら、…待ちます).
TEST(E2jConstructions, FramesOfNewsOrdersAndConditions) {
    StyledTranslation const cases[] = {
        {"We regret to say that the concert has been cancelled.", "残念ながら、演奏会はキャンセルされた。",
         "残念ながら、演奏会はキャンセルされました。"},
        {"I regret to tell you that the item is out of stock.", "残念ながら、商品は在庫切れだ。",
         "残念ながら、商品は在庫切れです。"},
        {"Hurry up, or you will miss the train.", "急げ。さもないと、あなたは電車を逃す。",
         "急いでください。さもないと、あなたは電車を逃します。"},
        {"Study hard, or you will fail the exam.", "一生懸命勉強しろ。さもないと、あなたは試験を失敗する。",
         "一生懸命勉強してください。さもないと、あなたは試験を失敗します。"},
        {"Turn left, and you will see the bank.", "左に曲がれ。そうすれば、あなたは銀行を見る。",
         "左に曲がってください。そうすれば、あなたは銀行を見ます。"},
        {"If I were you, I would apologize to her.", "私があなたなら、私は彼女に詫びる。",
         "私があなたなら、私は彼女に詫びます。"},
        {"If I were you, I would wait.", "私があなたなら、私は待つ。", "私があなたなら、私は待ちます。"},
        {"If I were a bird, I would fly to you.", "私が鳥なら、私はあなたに飛ぶだろう。",
         "私が鳥なら、私はあなたに飛ぶでしょう。"},
    };
    ExpectPlainAndPolite(cases);
}

// "as fast as his brother" after a verb says how the doing goes, the
// adverb after what it is compared with (兄弟と同じくらい速く走る), never
// a noun phrase the verb takes (速い兄弟を経営する); "as slowly as
// possible" goes as far as it can (可能な限りゆっくり).
TEST(E2jConstructions, AsAsAfterAVerbSaysHowTheDoingGoes) {
    StyledTranslation const cases[] = {
        {"He runs as fast as his brother.", "彼は彼の兄弟と同じくらい速く走る。",
         "彼は彼の兄弟と同じくらい速く走ります。"},
        {"He works as hard as his father.", "彼は彼の父と同じくらい一生懸命働く。",
         "彼は彼の父と同じくらい一生懸命働きます。"},
        {"I ran as fast as possible.", "私は可能な限り速く走った。", "私は可能な限り速く走りました。"},
        {"She spoke as slowly as possible.", "彼女は可能な限りゆっくり話した。",
         "彼女は可能な限りゆっくり話しました。"},
    };
    ExpectPlainAndPolite(cases);
}

// How far a doing or a quality goes: "so fast that" after a verb is the
// clause and ほど before the adverb (理解しなかったほど速く), also with a
// phrase before "that" (凍ったほど昨日寒かった), never "so" as だから; "enough to" is what the quality lets one do (届くことができるほど),
// never a purpose (ために十分); "than ever" compares with the time up to now
// (これまでより, これまで以上に).
TEST(E2jConstructions, HowFarAThingGoes) {
    StyledTranslation const cases[] = {
        {"He spoke so fast that nobody understood him.", "彼は誰も彼を理解しなかったほど速く話した。",
         "彼は誰も彼を理解しなかったほど速く話しました。"},
        {"It was so cold yesterday that the pond froze.", "池が凍ったほど昨日寒かった。",
         "池が凍ったほど昨日寒かったです。"},
        {"I was so tired after the trip that I slept all day.", "私は私が一日中眠ったほど旅行の後で疲れていた。",
         "私は私が一日中眠ったほど旅行の後で疲れていました。"},
        {"She ran so quickly that she caught the bus.", "彼女は彼女がバスに乗ったほど速く走った。",
         "彼女は彼女がバスに乗ったほど速く走りました。"},
        {"He is tall enough to reach the shelf.", "彼は棚に届くことができるほど背が高い。",
         "彼は棚に届くことができるほど背が高いです。"},
        {"He is busier than ever.", "彼はこれまでより忙しい。", "彼はこれまでより忙しいです。"},
        {"Prices are higher than ever.", "値段はこれまでより高い。", "値段はこれまでより高いです。"},
        {"We need your help more than ever.", "私達はこれまで以上にあなたの助けを必要とする。",
         "私達はこれまで以上にあなたの助けを必要とします。"},
    };
    ExpectPlainAndPolite(cases);
}

// "I wonder if/whether/what" asks oneself: だろうか and と before 思う
// (来るだろうかと、私は思う), never a condition (来たら) nor 戸惑う; the
// copula of such a clause goes before か (本当だろうか, 空かどうか).
TEST(E2jConstructions, WonderingAsksOneself) {
    StyledTranslation const cases[] = {
        {"I wonder if he will come.", "彼が来るだろうかと、私は思う。", "彼が来るだろうかと、私は思います。"},
        {"I wonder if it is true.", "それが本当だろうかと、私は思う。", "それが本当だろうかと、私は思います。"},
        {"I wonder whether she knows the answer.", "私は彼女が答えを知っているだろうかと思う。",
         "私は彼女が答えを知っているだろうかと思います。"},
        {"I wonder what the problem is.", "私は問題が何だろうかと思う。", "私は問題が何だろうかと思います。"},
        {"Check whether the file is empty.", "ファイルが空かどうかを調べろ。",
         "ファイルが空かどうかを調べてください。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
