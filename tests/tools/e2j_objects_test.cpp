// e2j translate on verbs' objects and the noun phrases they open: a
// participle before a noun, a verb of two objects in the passive, and verbs
// whose object EDICT's readings leave out (phrasal verbs among them), each
// with the exact Japanese it gives in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A participle alone before its noun goes before it in Japanese as one
// after it does: a passive one as a past passive (変更された), an -ing one in
// its dictionary form (存在する); "covered work" is the licences' term.
TEST(E2jObjects, AParticipleBeforeItsNounSaysMoreOfIt) {
    StyledTranslation const cases[] = {
        {"Use the modified version.", "変更されたバージョンを使え。", "変更されたバージョンを使ってください。"},
        {"He read these written letters.", "彼はこれらの書かれた手紙を読んだ。",
         "彼はこれらの書かれた手紙を読みました。"},
        {"Existing configurations should still work.", "既存の設定がまだ働くはずだ。",
         "既存の設定がまだ働くはずです。"},
        {"Each version has a distinguishing number.", "各バージョンが見分ける番号を持っている。",
         "各バージョンが見分ける番号を持っています。"},
        {"You may convey a covered work.", "あなたは対象著作物を伝えてもいい。", "あなたは対象著作物を伝えてもいいです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A verb of two objects in the passive keeps the thing given, with を; the
// receiver is the subject.
TEST(E2jObjects, APassiveOfTwoObjectsKeepsTheThingGiven) {
    StyledTranslation const cases[] = {
        {"Each version is given a distinguishing version number.", "各バージョンが見分けるバージョン番号を与えられる。",
         "各バージョンが見分けるバージョン番号を与えられます。"},
        {"You are granted a license.", "あなたはライセンスを与えられる。", "あなたはライセンスを与えられます。"},
        {"Mary was given a book by John.", "メアリーはジョンによって本を与えられた。",
         "メアリーはジョンによって本を与えられました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Verbs of instructions that take an object, and phrasal verbs read as one
// verb of Japanese.
TEST(E2jObjects, VerbsOfInstructionsTakeTheirObject) {
    StyledTranslation const cases[] = {
        {"Move the file.", "ファイルを移動しろ。", "ファイルを移動してください。"},
        {"Exit the shell.", "シェルを終了しろ。", "シェルを終了してください。"},
        {"They deny you these rights.", "彼らはこれらの利権をあなたに拒否する。",
         "彼らはこれらの利権をあなたに拒否します。"},
        {"You can leave out the option.", "あなたはオプションを省くことができる。",
         "あなたはオプションを省くことができます。"},
        {"Run the script to set up the environment.", "環境を設定するためにスクリプトを実行しろ。",
         "環境を設定するためにスクリプトを実行してください。"},
        {"The licenses take away your freedom.", "ライセンスはあなたのフリーダムを奪う。",
         "ライセンスはあなたのフリーダムを奪います。"},
        {"Have a look at the file.", "ファイルを見ろ。", "ファイルを見てください。"},
    };
    ExpectPlainAndPolite(cases);
}

// An infinitive after a noun says what the thing is for and goes before it
// in its dictionary form; after a verb phrase it still says a purpose.
TEST(E2jObjects, AnInfinitiveAfterANounSaysWhatItIsFor) {
    StyledTranslation const cases[] = {
        {"The best way to learn English is to read books.", "英語を学ぶ一番良い方法は本を読むことだ。",
         "英語を学ぶ一番良い方法は本を読むことです。"},
        {"A way to read the file is useful.", "ファイルを読む方法が有用だ。", "ファイルを読む方法が有用です。"},
        {"He went to the station to meet Mary.", "彼はメアリーに会うために駅に行った。",
         "彼はメアリーに会うために駅に行きました。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
