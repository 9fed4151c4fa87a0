// e2j translate on verbs whose Japanese depends on their object: what one
// plays, takes, catches, has, makes, builds, wins, spends or wears is said
// with the verb Japanese uses for that kind of thing, each English sentence
// with the exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// An instrument with strings or keys is played with the fingers (弾く), a
// wind instrument blown (吹く), a drum struck (叩く); a game or a sport is
// done (する).
TEST(E2jCollocations, AnInstrumentIsPlayedAsItSounds) {
    StyledTranslation const cases[] = {
        {"My sister plays the cello.", "私の姉妹はチェロを弾く。", "私の姉妹はチェロを弾きます。"},
        {"She plays the violin every day.", "彼女は毎日バイオリンを弾く。", "彼女は毎日バイオリンを弾きます。"},
        {"Can you play the trumpet?", "あなたはトランペットを吹くことができるか？",
         "あなたはトランペットを吹くことができますか？"},
        {"He plays the harmonica.", "彼はハーモニカを吹く。", "彼はハーモニカを吹きます。"},
        {"She plays the drums.", "彼女はドラムを叩く。", "彼女はドラムを叩きます。"},
        {"They play basketball every Saturday.", "彼らは毎週土曜日バスケットボールをする。",
         "彼らは毎週土曜日バスケットボールをします。"},
    };
    ExpectPlainAndPolite(cases);
}

// A bus, a train or a taxi one takes or catches is ridden (に乗る); a photo
// or a video is taken with a camera (撮る); a nap is done (する), a shower
// poured over oneself (浴びる), a lesson or a test received (受ける).
TEST(E2jCollocations, WhatOneTakesIsRiddenTakenDoneOrReceived) {
    StyledTranslation const cases[] = {
        {"We took a taxi from the airport.", "私達は空港からタクシーに乗った。", "私達は空港からタクシーに乗りました。"},
        {"He took the subway to work.", "彼は働くために地下鉄に乗った。", "彼は働くために地下鉄に乗りました。"},
        {"She caught the last train.", "彼女は終電に乗った。", "彼女は終電に乗りました。"},
        {"He took a picture of the bridge.", "彼は橋の写真を撮った。", "彼は橋の写真を撮りました。"},
        {"Did you take a photo?", "あなたは写真を撮ったか？", "あなたは写真を撮りましたか？"},
        {"We took a video of the party.", "私達はパーティーのビデオを撮った。", "私達はパーティーのビデオを撮りました。"},
        {"I took a shower after the game.", "私はゲームの後でシャワーを浴びた。",
         "私はゲームの後でシャワーを浴びました。"},
        {"I will take the test tomorrow.", "私は明日テストを受ける。", "私は明日テストを受けます。"},
        {"He took a piano lesson.", "彼はピアノレッスンを受けた。", "彼はピアノレッスンを受けました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A question, a problem, time or a fever one has is there (がある, denied
// ない), an ache is felt (がする), a meeting or a party is held (する), a
// meal eaten; a cold or the flu is caught (ひく), a good time spent
// pleasantly.
TEST(E2jCollocations, WhatOneHasIsThereFeltHeldOrEaten) {
    StyledTranslation const cases[] = {
        {"I have a question.", "私は質問がある。", "私は質問があります。"},
        {"Do you have any questions?", "あなたは質問があるか？", "あなたは質問がありますか？"},
        {"Do you have time tomorrow?", "あなたは明日時間があるか？", "あなたは明日時間がありますか？"},
        {"We have a math test tomorrow.", "私達は明日数学テストがある。", "私達は明日数学テストがあります。"},
        {"He has a fever.", "彼は熱がある。", "彼は熱があります。"},
        {"I didn't have time to read.", "私は読むために時間がなかった。", "私は読むために時間がありませんでした。"},
        {"I don't have any questions.", "私は質問がない。", "私は質問がありません。"},
        {"I had a headache yesterday.", "私は昨日頭痛がした。", "私は昨日頭痛がしました。"},
        {"I have a stomachache.", "私は腹痛がする。", "私は腹痛がします。"},
        {"We had a meeting this morning.", "私達は今朝会議をした。", "私達は今朝会議をしました。"},
        {"We had dinner at a restaurant.", "私達はレストランで晩ご飯を食べた。",
         "私達はレストランで晩ご飯を食べました。"},
        {"I caught the flu last week.", "私は先週インフルエンザをひいた。", "私は先週インフルエンザをひきました。"},
        {"We had a good time at the beach.", "私達は海辺で楽しく過ごした。", "私達は海辺で楽しく過ごしました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A mistake or a decision made is done (する), a snowman built is made
// (作る) where a house is built (建てる); a game or a match is won or lost
// against (に勝つ, に負ける) where a key is lost (失う); time spent is
// passed (過ごす) and money spent used (使う).
TEST(E2jCollocations, WhatOneMakesBuildsWinsLosesAndSpends) {
    StyledTranslation const cases[] = {
        {"He made a mistake again.", "彼は再びミスをした。", "彼は再びミスをしました。"},
        {"She made a decision.", "彼女は決定をした。", "彼女は決定をしました。"},
        {"I made an appointment.", "私は予約をした。", "私は予約をしました。"},
        {"The children built a big snowman.", "子供は大きい雪だるまを作った。", "子供は大きい雪だるまを作りました。"},
        {"They built a new house.", "彼らは新しい家を建てた。", "彼らは新しい家を建てました。"},
        {"We won the game.", "私達はゲームに勝った。", "私達はゲームに勝ちました。"},
        {"Our team lost the match.", "私達のチームは試合に負けた。", "私達のチームは試合に負けました。"},
        {"She lost her key.", "彼女は彼女の鍵を失った。", "彼女は彼女の鍵を失いました。"},
        {"She spent the summer in Hokkaido.", "彼女は北海道で夏を過ごした。", "彼女は北海道で夏を過ごしました。"},
        {"We spent the evening watching TV.", "私達はテレビを見て夕方を過ごした。",
         "私達はテレビを見て夕方を過ごしました。"},
        {"He spent the money.", "彼はお金を使った。", "彼はお金を使いました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Clothing is worn on the body (着る), a hat on the head (かぶる), shoes,
// boots and a skirt on the legs (はく), glasses over the eyes (かける) and a
// watch as an accessory (する).
TEST(E2jCollocations, ClothingIsWornAsEachPartOfTheBodyWearsIt) {
    StyledTranslation const cases[] = {
        {"He wore a blue jacket.", "彼は青いジャケットを着た。", "彼は青いジャケットを着ました。"},
        {"She is wearing a hat.", "彼女は帽子をかぶっている。", "彼女は帽子をかぶっています。"},
        {"She wears a skirt.", "彼女はスカートをはく。", "彼女はスカートをはきます。"},
        {"I wore boots.", "私はブーツをはいた。", "私はブーツをはきました。"},
        {"He is wearing sunglasses.", "彼はサングラスをかけている。", "彼はサングラスをかけています。"},
        {"She wears a watch.", "彼女は腕時計をする。", "彼女は腕時計をします。"},
    };
    ExpectPlainAndPolite(cases);
}

// Everyday words a textbook means in their everyday sense: a hint is a
// clue (ヒント), a drawing a picture (絵), an old friend one of long ago (古い)
// where an old person is 高齢.
TEST(E2jCollocations, EverydayWordsOfATextbookTakeTheirEverydaySense) {
    StyledTranslation const cases[] = {
        {"He gave me a hint.", "彼はヒントを私に与えた。", "彼はヒントを私に与えました。"},
        {"She showed me a drawing of a cat.", "彼女は猫の絵を私に見せた。", "彼女は猫の絵を私に見せました。"},
        {"I met an old friend at the station.", "私は駅で古い友達に会った。", "私は駅で古い友達に会いました。"},
        {"My grandfather is old.", "私の祖父は高齢だ。", "私の祖父は高齢です。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
