// e2j translate on textbook sentences whose verbs and words need more than
// the first sense a dictionary gives: two objects, the intransitive half of
// a verb pair, "here is", and everyday words.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// The one a thing goes to takes に, the thing を, before the verb.
TEST(E2jTextbook, VerbsWithTwoObjects) {
    StyledTranslation const cases[] = {
        {"John gave Mary the book.", "ジョンは本をメアリーに与えた。", "ジョンは本をメアリーに与えました。"},
        {"She showed me the picture.", "彼女は絵を私に見せた。", "彼女は絵を私に見せました。"},
        {"He teaches us English.", "彼は英語を私達に教える。", "彼は英語を私達に教えます。"},
        {"Did you give her the letter?", "あなたは手紙を彼女に与えたか？", "あなたは手紙を彼女に与えましたか？"},
        {"I sent the letter yesterday.", "私は昨日手紙を送った。", "私は昨日手紙を送りました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Without an object a verb of change is the intransitive one of its pair;
// with one, the transitive one.
TEST(E2jTextbook, VerbsWithoutAnObjectTakeTheIntransitiveJapanese) {
    StyledTranslation const cases[] = {
        {"When the program starts, it reads the file.", "プログラムが始まるとき、それはファイルを読む。",
         "プログラムが始まるとき、それはファイルを読みます。"},
        {"The class starts at nine o'clock.", "授業は九時に始まる。", "授業は九時に始まります。"},
        {"The door opened.", "ドアは開いた。", "ドアは開きました。"},
        {"He opened the door.", "彼はドアを開けた。", "彼はドアを開けました。"},
        {"The train leaves at six o'clock.", "電車は六時に出発する。", "電車は六時に出発します。"},
        {"The game ended.", "ゲームは終わった。", "ゲームは終わりました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "Here is" says where what there is is, as "there is" does.
TEST(E2jTextbook, HereIsSaysWhereSomethingIs) {
    StyledTranslation const cases[] = {
        {"Here is an example.", "例がここにある。", "例がここにあります。"},
        {"Here are the files.", "ファイルがここにある。", "ファイルがここにあります。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words whose everyday sense is not the dictionary's first: sports are
// done (する), instruments played (弾く); weather, nice, fast as an
// adverb, roses, latest, home; a length of time after "for".
TEST(E2jTextbook, EverydayWordsTakeTheirEverydaySense) {
    StyledTranslation const cases[] = {
        {"I play tennis.", "私はテニスをする。", "私はテニスをします。"},
        {"We play soccer.", "私達はサッカーをする。", "私達はサッカーをします。"},
        {"She plays the guitar.", "彼女はギターを弾く。", "彼女はギターを弾きます。"},
        {"The weather is nice.", "天気は良い。", "天気は良いです。"},
        {"He runs fast.", "彼は速く走る。", "彼は速く走ります。"},
        {"This is the latest version.", "これは最新のバージョンだ。", "これは最新のバージョンです。"},
        {"I am at home.", "私は家にいる。", "私は家にいます。"},
        {"She studies at home.", "彼女は家で勉強する。", "彼女は家で勉強します。"},
        {"I stayed at a hotel.", "私はホテルに泊まった。", "私はホテルに泊まりました。"},
        {"I lived there for three years.", "私は三年そこに住んでいた。", "私は三年そこに住んでいました。"},
        {"One day I met him.", "ある日私は彼に会った。", "ある日私は彼に会いました。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
