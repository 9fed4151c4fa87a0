// e2j on noun compounds with a noun of an act spelt as a verb's -ing form
// ("image processing library", "warning messages"): the lexicon's compound
// nouns make the compound, where the verb's -ing form would take the next
// noun as its object or make a participle clause of it.  Each sentence must
// parse whole and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// The noun of the act before another noun, and what the act is done to
// before both (画像処理ライブラリ, not ライブラリを処理して画像).
TEST(E2jNounCompounds, ANounOfAnActMakesACompound) {
    StyledTranslation const cases[] = {
        {"The program uses an image processing library.", "プログラムは画像処理ライブラリを使う。",
         "プログラムは画像処理ライブラリを使います。"},
        {"It is a file system monitoring tool.", "それはファイルシステム監視ツールだ。",
         "それはファイルシステム監視ツールです。"},
        {"The text rendering engine is fast.", "テキストレンダリングエンジンは速い。",
         "テキストレンダリングエンジンは速いです。"},
        {"The editing commands are listed below.", "編集コマンドは以下で列挙される。",
         "編集コマンドは以下で列挙されます。"},
        {"The logging library writes to a file.", "ログ記録ライブラリはファイルに書く。",
         "ログ記録ライブラリはファイルに書きます。"},
        {"It supports image processing.", "それは画像処理をサポートする。", "それは画像処理をサポートします。"},
        {"The daemon reads the warning messages.", "デーモンは警告メッセージを読む。",
         "デーモンは警告メッセージを読みます。"},
        // The compound as the object of "do", whose third person is no plural
        // of a rare noun ("does" of "doe", 雌鹿).
        {"The code does signature checking of the file.", "コードはファイルの署名確認をする。",
         "コードはファイルの署名確認をします。"},
        {"It is code that does signature checking.", "それは署名確認をするコードだ。",
         "それは署名確認をするコードです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A bare compound led by a noun of an act is a subject or an object as any
// bare noun phrase is (警告メッセージは, was メッセージを警告することは); only
// after a preposition is it the act done to its noun (below).
TEST(E2jNounCompounds, ABareCompoundLedByANounOfAnActIsASubjectOrAnObject) {
    StyledTranslation const cases[] = {
        {"Warning messages are printed.", "警告メッセージは印刷される。", "警告メッセージは印刷されます。"},
        {"Editing commands are listed below.", "編集コマンドは以下で列挙される。",
         "編集コマンドは以下で列挙されます。"},
        {"It prints warning messages.", "それは警告メッセージを印刷する。", "それは警告メッセージを印刷します。"},
        {"The daemon writes logging output.", "デーモンはログ記録出力を書く。", "デーモンはログ記録出力を書きます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Nouns after a noun whose last one is also a verb make a compound, not a
// clause without its relative pronoun whose bare subject is the noun before
// the verb (デフォルトテーマパッケージ, was テーマがパッケージ化するデフォルト).
// A clause whose last word is only a verb keeps its bare subject, and so
// does one whose subject is a name.
TEST(E2jNounCompounds, ALastNounThatIsAlsoAVerbEndsTheCompound) {
    StyledTranslation const cases[] = {
        {"Install the default themes package.", "デフォルトテーマパッケージをインストールしろ。",
         "デフォルトテーマパッケージをインストールしてください。"},
        {"The default icons package is installed.", "デフォルトアイコンパッケージはインストールされる。",
         "デフォルトアイコンパッケージはインストールされます。"},
        {"It lists the files users create.", "それはユーザーが作成するファイルを列挙する。",
         "それはユーザーが作成するファイルを列挙します。"},
        {"I liked the cake Mary made.", "私はメアリーが作ったケーキを好んだ。",
         "私はメアリーが作ったケーキを好みました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Nouns of software spelt as a verb ("include file", "look and feel") or as
// an adjective's plural ("graphics") are nouns in a compound, where the verb
// took the next noun as its object (インクルードファイル, was ファイルを含む);
// "include" alone stays the verb.
TEST(E2jNounCompounds, NounsOfSoftwareSpeltAsVerbsAreNouns) {
    StyledTranslation const cases[] = {
        {"It generates an include file.", "それはインクルードファイルを生成する。",
         "それはインクルードファイルを生成します。"},
        {"Each include file is read once.", "各インクルードファイルが一度読まれる。",
         "各インクルードファイルが一度読まれます。"},
        {"This theme changes the look and feel of the desktop.", "このテーマはデスクトップのルックアンドフィールを変える。",
         "このテーマはデスクトップのルックアンドフィールを変えます。"},
        {"It is a graphics library.", "それはグラフィックスライブラリだ。", "それはグラフィックスライブラリです。"},
        {"It includes a parser.", "それはパーサを含む。", "それはパーサを含みます。"},
        {"Its goals include: fast startup and clean code.", "その目標は含む：速い起動ときれいなコード。",
         "その目標は含みます：速い起動ときれいなコード。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The same words as verbs keep their objects, and the -ing forms of verbs
// with no noun of an act ("providing", "containing", "using", "missing")
// still say more of the noun before them.
TEST(E2jNounCompounds, VerbsAndParticiplesStayVerbs) {
    StyledTranslation const cases[] = {
        // Bare after a preposition, the -ing form and its object are the act
        // done to them (画像を処理する), not a compound.
        {"The data is needed for processing images.", "データは画像を処理するために必要とされる。",
         "データは画像を処理するために必要とされます。"},
        {"The tool is used for editing files.", "ツールはファイルを編集するために使われる。",
         "ツールはファイルを編集するために使われます。"},
        {"The program is processing data.", "プログラムはデータを処理している。",
         "プログラムはデータを処理しています。"},
        {"He is building a house.", "彼は家を建てている。", "彼は家を建てています。"},
        {"Processing images is slow.", "画像を処理することは遅い。", "画像を処理することは遅いです。"},
        {"A server providing updates is needed.", "更新を提供するサーバが必要とされる。",
         "更新を提供するサーバが必要とされます。"},
        {"Files containing errors are removed.", "エラーを含むファイルは削除される。",
         "エラーを含むファイルは削除されます。"},
        {"A tool using the library prints the output.", "ライブラリを使うツールが出力を表示する。",
         "ライブラリを使うツールが出力を表示します。"},
        {"Users missing the deadline lose points.", "締切を逃すユーザーは点数を失う。",
         "締切を逃すユーザーは点数を失います。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
