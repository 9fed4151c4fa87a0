// e2j translate on capitalised words that the dictionaries know only as a
// common word but that the sentence shows to name a program, a project or a
// product: kept as written where the sentence says what they are, beside a
// noun that says what kind of thing they name, or beside another name;
// elsewhere, and at the head of everyday sentences, the common word.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// The subject of "is a ... framework", of an apposition "X, a ... framework"
// or of a third-person verb in a sentence about software; "is a ..." with
// no kind of program after it, everyday sentences and a licence's party
// (a noun of a person) keep the common word.
TEST(E2jNamesByContext, ASubjectSaidToBeAProgramIsAName) {
    StyledTranslation const cases[] = {
        {"Shadow is a fast network simulator.", "Shadow は速いネットワークシミュレーターだ。",
         "Shadow は速いネットワークシミュレーターです。"},
        {"Tornado is a Python web framework.", "Tornado は Python ウェブフレームワークだ。",
         "Tornado は Python ウェブフレームワークです。"},
        {"We use Horde, a groupware framework.", "私達は Horde 、グループウェアフレームワークを使う。",
         "私達は Horde 、グループウェアフレームワークを使います。"},
        {"Spark reads data from the database.", "Spark はデータベースからデータを読む。",
         "Spark はデータベースからデータを読みます。"},
        {"Mosaic is an old art.", "モザイクは古い芸術だ。", "モザイクは古い芸術です。"},
        {"Kiwi is a fruit.", "キウイは果物だ。", "キウイは果物です。"},
        {"Horde is a large group.", "群衆は大きいグループだ。", "群衆は大きいグループです。"},
        {"Sparks flew from the fire.", "火花は火から飛んだ。", "火花は火から飛びました。"},
        {"Shadows are long in winter.", "影は冬に長い。", "影は冬に長いです。"},
        {"Recipient understands that the software is provided without warranty.",
         "受取人はソフトウェアが保証なしで提供されるということを理解する。",
         "受取人はソフトウェアが保証なしで提供されるということを理解します。"},
    };
    ExpectPlainAndPolite(cases);
}

// Before a noun naming a kind of program ("the Horde framework") or after
// one written in lower case ("the compiler Falcon"); a capitalised licence
// term is the core lexicon's word and stays translated, and a common noun
// before another noun ("Mosaic tiles") is no name.
TEST(E2jNamesByContext, AWordBesideANamingNounIsAName) {
    StyledTranslation const cases[] = {
        {"Install the Horde framework first.", "まず Horde フレームワークをインストールしろ。",
         "まず Horde フレームワークをインストールしてください。"},
        {"Use the Lynx browser.", "Lynx ブラウザを使え。", "Lynx ブラウザを使ってください。"},
        {"Run the program Tornado.", "プログラム Tornado を実行しろ。", "プログラム Tornado を実行してください。"},
        {"Mosaic tiles cover the floor.", "モザイクタイルは床を覆う。", "モザイクタイルは床を覆います。"},
        {"The Program is free software.", "プログラムはフリーソフトウェアだ。", "プログラムはフリーソフトウェアです。"},
    };
    ExpectPlainAndPolite(cases);
}

// Beside a name no dictionary knows ("Gitea Runner"), and a word in capitals
// alone in running text ("from KIWI", "your ID"); a shouted run of capitals
// ("WITHOUT ANY WARRANTY") is translated.
TEST(E2jNamesByContext, AWordBesideANameOrAloneInCapitalsIsAName) {
    StyledTranslation const cases[] = {
        {"The package includes Gitea Runner.", "パッケージは Gitea Runner を含む。",
         "パッケージは Gitea Runner を含みます。"},
        {"It reads files from Kubernetes Harbor.", "それは Kubernetes Harbor からファイルを読む。",
         "それは Kubernetes Harbor からファイルを読みます。"},
        {"The images come from KIWI.", "画像は KIWI から来る。", "画像は KIWI から来ます。"},
        {"Start the LAMP server.", "LAMP サーバを始めろ。", "LAMP サーバを始めてください。"},
        {"This software comes WITHOUT ANY WARRANTY.", "このソフトウェアは保証なしで来る。",
         "このソフトウェアは保証なしで来ます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Two or more capitalised common words side by side, one of them capitalised
// inside running text, spell one name kept whole as written (開いている,
// 濃厚なテキスト, 速い軽い, 緑の畑 are its words read apart);
// a run a dictionary reads whole keeps its translation (フリーソフトウェア
// 財団, ニューヨーク・タイムズ, 東京駅), as do the holidays the core lexicon
// names (正月, あけましておめでとう), and a common word at the head of an
// everyday sentence stays the word.
TEST(E2jNamesByContext, ARunOfCapitalisedWordsIsOneNameKeptWhole) {
    StyledTranslation const cases[] = {
        {"Open Shading Language is used by many renderers.", "Open Shading Language は多くのレンダラーに使われる。",
         "Open Shading Language は多くのレンダラーに使われます。"},
        {"The files are saved in Rich Text Format.", "ファイルは Rich Text Format で保存される。",
         "ファイルは Rich Text Format で保存されます。"},
        {"It stores backups in Simple Storage Service.", "それは Simple Storage Service のバックアップを保存する。",
         "それは Simple Storage Service のバックアップを保存します。"},
        {"Fast Light Toolkit is a small GUI library.", "Fast Light Toolkit は小さい GUI ライブラリだ。",
         "Fast Light Toolkit は小さい GUI ライブラリです。"},
        {"She works for Green Field Systems.", "彼女は Green Field Systems のために働く。",
         "彼女は Green Field Systems のために働きます。"},
        {"The Free Software Foundation publishes the licence.", "フリーソフトウェア財団はライセンスを公開する。",
         "フリーソフトウェア財団はライセンスを公開します。"},
        {"I live near Tokyo Station.", "私は東京駅の近くに住んでいる。", "私は東京駅の近くに住んでいます。"},
        {"I read the New York Times.", "私はニューヨーク・タイムズを読んだ。",
         "私はニューヨーク・タイムズを読みました。"},
        {"The light is green.", "電気は緑だ。", "電気は緑です。"},
        {"We visit our parents at New Year.", "私達は正月に私達の両親を訪問する。",
         "私達は正月に私達の両親を訪問します。"},
        {"Happy New Year!", "あけましておめでとう！", "あけましておめでとうございます！"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
