// e2j translate on verbs whose Japanese depends on their object: what one
// plays, takes, catches, has, makes, builds, wins, spends or wears is said
// with the verb Japanese uses for that kind of thing, each English sentence
// with the exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// An instrument with strings or keys is played with the fingers (弾く), a
// wind instrument blown (吹く), a drum struck (叩く); a game or a sport is
// done (する), a file or a video played back (再生する).
TEST(E2jCollocations, AnInstrumentIsPlayedAsItSounds) {
    StyledTranslation const cases[] = {
        {"My sister plays the cello.", "私の姉妹はチェロを弾く。", "私の姉妹はチェロを弾きます。"},
        {"She plays the violin every day.", "彼女は毎日バイオリンを弾く。", "彼女は毎日バイオリンを弾きます。"},
        {"Can you play the trumpet?", "トランペットを吹くことができるか？",
         "トランペットを吹くことができますか？"},
        {"He plays the harmonica.", "彼はハーモニカを吹く。", "彼はハーモニカを吹きます。"},
        {"She plays the drums.", "彼女はドラムを叩く。", "彼女はドラムを叩きます。"},
        {"They play basketball every Saturday.", "彼らは毎週土曜日バスケットボールをする。",
         "彼らは毎週土曜日バスケットボールをします。"},
        {"He plays the guitar and listens to music.", "彼はギターを弾いて、音楽を聞く。",
         "彼はギターを弾いて、音楽を聞きます。"},
        {"This program can play video files.", "このプログラムはビデオファイルを再生することができる。",
         "このプログラムはビデオファイルを再生することができます。"},
        {"mpv plays the file.", "mpv はファイルを再生する。", "mpv はファイルを再生します。"},
    };
    ExpectPlainAndPolite(cases);
}

// A bus, a train or a taxi one takes or catches is ridden (に乗る), as far
// as where it goes (駅まで); a photo
// or a video is taken with a camera (撮る); a nap is done (する), a shower
// poured over oneself (浴びる), a lesson or a test received (受ける).
TEST(E2jCollocations, WhatOneTakesIsRiddenTakenDoneOrReceived) {
    StyledTranslation const cases[] = {
        {"We took a taxi from the airport.", "私達は空港からタクシーに乗った。", "私達は空港からタクシーに乗りました。"},
        {"He took the subway to work.", "彼は働くために地下鉄に乗った。", "彼は働くために地下鉄に乗りました。"},
        {"She caught the last train.", "彼女は終電に乗った。", "彼女は終電に乗りました。"},
        {"We took a bus to the station.", "私達は駅までバスに乗った。", "私達は駅までバスに乗りました。"},
        {"She caught a taxi to the airport.", "彼女は空港までタクシーに乗った。", "彼女は空港までタクシーに乗りました。"},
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
// ない), and so are the people and animals one has (がいる, where they are
// に); an ache is felt (がする), a meeting or a party is held (する), a meal
// eaten, a dream seen (見る); a cold or the flu is caught (ひく), a good time
// spent pleasantly.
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
        {"I have two brothers.", "私は兄弟が二人いる。", "私は兄弟が二人います。"},
        {"We have a dog.", "私達は犬がいる。", "私達は犬がいます。"},
        {"She has a friend in Osaka.", "彼女は大阪に友達がいる。", "彼女は大阪に友達がいます。"},
        {"We had a barbecue in the garden.", "私達は庭でバーベキューをした。", "私達は庭でバーベキューをしました。"},
        {"I had a strange dream last night.", "私は昨夜変な夢を見た。", "私は昨夜変な夢を見ました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A mistake or a decision made is done (する), a snowman built is made
// (作る) where a house is built (建てる); a game or a match is won or lost
// against (に勝つ, に負ける) where a key is lost (失う); time spent is
// passed (過ごす) and money spent used (使う), what they are spent on
// taking に, and time spent on a task is given to it (費やす).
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
        {"We spend a lot of money on food.", "私達は食べ物にたくさんのお金を使う。",
         "私達は食べ物にたくさんのお金を使います。"},
        {"She spent two hours on her homework.", "彼女は彼女の宿題に二時間を費やした。",
         "彼女は彼女の宿題に二時間を費やしました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Clothing worn or put on is 着る on the body, a hat on the head かぶる,
// shoes, boots and a skirt on the legs はく, glasses over the eyes かける
// and a watch as an accessory する.
TEST(E2jCollocations, ClothingIsWornAsEachPartOfTheBodyWearsIt) {
    StyledTranslation const cases[] = {
        {"He wore a blue jacket.", "彼は青いジャケットを着た。", "彼は青いジャケットを着ました。"},
        {"She is wearing a hat.", "彼女は帽子をかぶっている。", "彼女は帽子をかぶっています。"},
        {"She wears a skirt.", "彼女はスカートをはく。", "彼女はスカートをはきます。"},
        {"I wore boots.", "私はブーツをはいた。", "私はブーツをはきました。"},
        {"He is wearing sunglasses.", "彼はサングラスをかけている。", "彼はサングラスをかけています。"},
        {"She wears a watch.", "彼女は腕時計をする。", "彼女は腕時計をします。"},
        {"He put on his shoes.", "彼は彼の靴をはいた。", "彼は彼の靴をはきました。"},
        {"Put your hat on.", "あなたの帽子をかぶれ。", "あなたの帽子をかぶってください。"},
        {"She put on her glasses.", "彼女は彼女の眼鏡をかけた。", "彼女は彼女の眼鏡をかけました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A person one knows is seen to meet (に会う), a doctor or a dentist to be
// examined by (に診てもらう); a stranger or a film is looked at (見る).
TEST(E2jCollocations, APersonOneSeesIsMetADoctorSeenToBeExaminedBy) {
    StyledTranslation const cases[] = {
        {"I want to see my grandmother.", "私は私の祖母に会いたい。", "私は私の祖母に会いたいです。"},
        {"Did you see him?", "あなたは彼に会ったか？", "あなたは彼に会いましたか？"},
        {"We are looking forward to seeing you.", "私達はあなたに会うことを楽しみにしている。",
         "私達はあなたに会うことを楽しみにしています。"},
        {"You should see a doctor.", "あなたは医師に診てもらうべきだ。", "あなたは医師に診てもらうべきです。"},
        {"She saw the dentist last week.", "彼女は先週歯医者に診てもらった。", "彼女は先週歯医者に診てもらいました。"},
        {"I saw a man in the park.", "私は公園で男を見た。", "私は公園で男を見ました。"},
        {"I saw the movie.", "私は映画を見た。", "私は映画を見ました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Chores and doings of the day are one Japanese verb (皿洗いをする, 洗濯を
// する, 座る); a call one makes is done (電話をする), a letter one gets
// received (受け取る), a present given one (もらう), a bike ridden (に乗る).
TEST(E2jCollocations, ChoresAndDoingsOfTheDayAreOneJapaneseVerb) {
    StyledTranslation const cases[] = {
        {"I did the dishes.", "私は皿洗いをした。", "私は皿洗いをしました。"},
        {"She does the laundry on Sundays.", "彼女は日曜日に洗濯をする。", "彼女は日曜日に洗濯をします。"},
        {"Please take a seat.", "座ってください。", "座ってください。"},
        {"He made a phone call.", "彼は電話をした。", "彼は電話をしました。"},
        {"I got a letter from my aunt.", "私は私の叔母からの手紙を受け取った。", "私は私の叔母からの手紙を受け取りました。"},
        {"I got a present from my friend.", "私は私の友達からプレゼントをもらった。",
         "私は私の友達からプレゼントをもらいました。"},
        {"We rode our bikes.", "私達は私達の自転車に乗った。", "私達は私達の自転車に乗りました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Everyday words a textbook means in their everyday sense: a hint is a
// clue (ヒント), a drawing a picture (絵), an old friend one of long ago (古い)
// where an old person is 高齢; a class of students is クラス, the class
// that starts 授業; "finally" before the verb is at last (やっと), leading
// the sentence the last step (最後に).
TEST(E2jCollocations, EverydayWordsOfATextbookTakeTheirEverydaySense) {
    StyledTranslation const cases[] = {
        {"He gave me a hint.", "彼はヒントを私に与えた。", "彼はヒントを私に与えました。"},
        {"She showed me a drawing of a cat.", "彼女は猫の絵を私に見せた。", "彼女は猫の絵を私に見せました。"},
        {"I met an old friend at the station.", "私は駅で古い友達に会った。", "私は駅で古い友達に会いました。"},
        {"My grandfather is old.", "私の祖父は高齢だ。", "私の祖父は高齢です。"},
        {"There are thirty students in my class.", "私のクラスに学生が三十人いる。", "私のクラスに学生が三十人います。"},
        {"She is the tallest girl in her class.", "彼女は彼女のクラスで一番背が高い少女だ。",
         "彼女は彼女のクラスで一番背が高い少女です。"},
        {"Our class starts at nine.", "私達の授業は九時に始まる。", "私達の授業は九時に始まります。"},
        {"The rain finally stopped.", "雨はやっと止まった。", "雨はやっと止まりました。"},
        {"We finally arrived.", "私達はやっと着いた。", "私達はやっと着きました。"},
        {"Finally, we arrived at the hotel.", "最後に、私達はホテルに着いた。", "最後に、私達はホテルに着きました。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
