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
        {"Could you open the window, please?", "あなたは窓を開けてくれないか？", "あなたは窓を開けてくれませんか？"},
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
        {"Do you know where the station is?", "あなたは駅がどこにあるか知っているか？", "あなたは駅がどこにあるか知っていますか？"},
        {"Do you know where my brother is?", "あなたは私の兄弟がどこにいるか知っているか？", "あなたは私の兄弟がどこにいるか知っていますか？"},
        {"I don't know who that man is.", "私はあの男が誰か知らない。", "私はあの男が誰か知りません。"},
        {"I forgot where the key was.", "私は鍵がどこにあったか忘れた。", "私は鍵がどこにあったか忘れました。"},
        {"Do you know what time it is?", "あなたは何時か知っているか？", "あなたは何時か知っていますか？"},
        {"Could you tell me when the store opens?", "あなたは店がいつ開くか私に教えてくれないか？", "あなたは店がいつ開くか私に教えてくれませんか？"},
        {"Can you tell me what time the train leaves?", "電車が何時に出発するか私に教えてくれるか？", "電車が何時に出発するか私に教えていただけますか？"},
        {"Please tell me where the post office is.", "郵便局がどこにあるか私に教えてください。", "郵便局がどこにあるか私に教えてください。"},
        {"Can you tell me how many people will come?", "何人が来るか私に教えてくれるか？", "何人が来るか私に教えていただけますか？"},
        {"How many people came to the party?", "何人がパーティーに来たか？", "何人がパーティーに来ましたか？"},
        {"I don't know how many books were sold.", "私は何冊の本が売られたか知らない。", "私は何冊の本が売られたか知りません。"},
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
        {"Can you show me your ticket?", "あなたの切符を私に見せてくれるか？", "あなたの切符を私に見せていただけますか？"},
        {"Can you swim?", "あなたは泳ぐことができるか？", "あなたは泳ぐことができますか？"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
