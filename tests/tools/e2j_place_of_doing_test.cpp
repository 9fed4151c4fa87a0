// e2j translate on a place phrase after a verb's object: it says where the
// doing happens (で), unless the object is itself a place or the verb a
// state, when it says which one (の).
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jPlaceOfDoing, APlaceAfterTheObjectIsWhereTheDoingHappens) {
    StyledTranslation const cases[] = {
        {"They played tennis in the park.", "彼らは公園でテニスをした。", "彼らは公園でテニスをしました。"},
        {"We watched a movie at the movie theater.", "私達は映画館で映画を見た。", "私達は映画館で映画を見ました。"},
        {"I bought a book at the store.", "私は店で本を買った。", "私は店で本を買いました。"},
        {"I met the teacher at the station.", "私は駅で先生に会った。", "私は駅で先生に会いました。"},
        // Places round a house (was 庭のサッカー, 彼の車庫の自転車).
        {"The children played soccer in the yard.", "子供は庭でサッカーをした。", "子供は庭でサッカーをしました。"},
        {"My neighbor repairs old bicycles in his garage.", "私の隣人は彼の車庫で古い自転車を修理する。",
         "私の隣人は彼の車庫で古い自転車を修理します。"},
        {"He swims in the pool every morning.", "彼は毎朝プールで泳ぐ。", "彼は毎朝プールで泳ぎます。"},
    };
    ExpectPlainAndPolite(cases);
}

TEST(E2jPlaceOfDoing, APlaceInAPlaceOrWithAStateSaysWhichOne) {
    StyledTranslation const cases[] = {
        {"I like the restaurant in the station.", "私は駅のレストランを好む。", "私は駅のレストランを好みます。"},
        {"She has a house in Osaka.", "彼女は大阪の家を持っている。", "彼女は大阪の家を持っています。"},
        {"She has a friend in Osaka.", "彼女は大阪に友達がいる。", "彼女は大阪に友達がいます。"},
        {"The dog in the park is big.", "公園の犬は大きい。", "公園の犬は大きいです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A "from" phrase after a verb's object says where the doing takes the thing
// from (から), unless the object is a message, which comes from its sender
// (からの).
TEST(E2jPlaceOfDoing, AFromPhraseAfterTheObjectIsWhereTheThingComesFrom) {
    StyledTranslation const cases[] = {
        {"She borrowed some money from her brother.", "彼女は彼女の兄弟からお金を借りた。",
         "彼女は彼女の兄弟からお金を借りました。"},
        {"I bought a ticket from the machine.", "私は機械から切符を買った。", "私は機械から切符を買いました。"},
        {"He took the money from the drawer.", "彼は引出しからお金を取った。", "彼は引出しからお金を取りました。"},
        {"I read a letter from my mother.", "私は私の母からの手紙を読んだ。", "私は私の母からの手紙を読みました。"},
        {"She received a message from her boss.", "彼女は彼女の上司からのメッセージを受け取った。",
         "彼女は彼女の上司からのメッセージを受け取りました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A "to" phrase after the object of a verb of sending, giving or moving says
// where the thing goes (に); after another verb's object it says whose the
// thing is (の).
TEST(E2jPlaceOfDoing, AToPhraseAfterTheObjectOfSendingIsWhereItGoes) {
    StyledTranslation const cases[] = {
        {"Send the report to the manager.", "管理者に報告を送れ。", "管理者に報告を送ってください。"},
        {"Copy the file to the directory.", "ディレクトリにファイルをコピーしろ。",
         "ディレクトリにファイルをコピーしてください。"},
        {"He explained the rules to the children.", "彼は子供に規則を説明した。", "彼は子供に規則を説明しました。"},
        {"She transferred the money to my account.", "彼女は私の口座にお金を振り込んだ。",
         "彼女は私の口座にお金を振り込みました。"},
        {"He found the key to the door.", "彼はドアの鍵を見つけた。", "彼はドアの鍵を見つけました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A person after "with" inside the object or the place of a verb is whom
// the doing is done with (と); a thing after "with" stays what the noun has.
TEST(E2jPlaceOfDoing, APersonWithTheDoingIsWhomItIsDoneWith) {
    StyledTranslation const cases[] = {
        {"We played tennis with our friends.", "私達は私達の友達とテニスをした。",
         "私達は私達の友達とテニスをしました。"},
        {"She went to the library with her sister.", "彼女は彼女の姉妹と図書館に行った。",
         "彼女は彼女の姉妹と図書館に行きました。"},
        {"I played soccer with him.", "私は彼とサッカーをした。", "私は彼とサッカーをしました。"},
        {"I saw a man with a telescope.", "私は望遠鏡を持った男を見た。", "私は望遠鏡を持った男を見ました。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
