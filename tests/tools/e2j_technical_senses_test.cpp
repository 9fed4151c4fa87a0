// e2j on words of mathematics and computing whose first dictionary sense is
// an everyday or a rarer one, and on names of languages and machines that
// are also English words.  Exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// Adjectives of matrices, fields, data and operations: 密な, 疎な, 有限体,
// 生の, 正規表現, アトミックな, 原子の, ランダムに, 任意に, 主な; and their
// everyday neighbours kept (定期的に, 通常の, 小学校).
TEST(E2jTechnicalSenses, AdjectivesOfMathematicsAndComputing) {
    StyledTranslation const cases[] = {
        {"The package stores dense matrices.", "パッケージは密な行列を保存する。", "パッケージは密な行列を保存します。"},
        {"Sparse matrices use little memory.", "疎な行列が少ないメモリを使う。", "疎な行列が少ないメモリを使います。"},
        {"The package computes in finite fields.", "パッケージは有限体で計算する。", "パッケージは有限体で計算します。"},
        {"The camera stores raw images.", "カメラは生の画像を保存する。", "カメラは生の画像を保存します。"},
        {"The function takes a regular expression.", "関数は正規表現を取る。", "関数は正規表現を取ります。"},
        {"The script backs up the files at regular intervals.", "スクリプトは定期的にファイルをバックアップする。",
         "スクリプトは定期的にファイルをバックアップします。"},
        {"Regular files are copied.", "通常のファイルがコピーされる。", "通常のファイルがコピーされます。"},
        {"All updates are atomic.", "全ての更新はアトミックだ。", "全ての更新はアトミックです。"},
        {"The numbers are chosen randomly.", "数はランダムに選ばれる。", "数はランダムに選ばれます。"},
        {"You may name the files arbitrarily.", "あなたは任意にファイルを名付けてもいい。",
         "あなたは任意にファイルを名付けてもいいです。"},
        {"Each table has a primary key.", "各テーブルが主キーを持っている。", "各テーブルが主キーを持っています。"},
        {"The primary goal of the project is speed.", "プロジェクトの主な目標は速度だ。", "プロジェクトの主な目標は速度です。"},
        {"She teaches at a primary school.", "彼女は小学校で教える。", "彼女は小学校で教えます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Nouns a program's text means in their software or data sense (引数, 型, 文,
// プロット, 解像度, コンテナ, シンボル, セル, 式, ヒープ, クラス, メソッド,
// オブジェクト, 引用符, フィード, ライブラリ) where the words around them say so,
// and in their everyday sense elsewhere (明細書, 筋, 容器, 見積もり).
TEST(E2jTechnicalSenses, NounsOfProgramsBesideTheirEverydaySense) {
    StyledTranslation const cases[] = {
        {"The first argument is a number.", "最初の引数は数だ。", "最初の引数は数です。"},
        {"The function returns a value of this type.", "関数はこの型の値を返す。", "関数はこの型の値を返します。"},
        {"Each SQL statement ends with a semicolon.", "各 SQL 文がセミコロンで終わる。", "各 SQL 文がセミコロンで終わります。"},
        {"Please check your monthly bank statement.", "あなたの毎月の銀行明細書を調べてください。",
         "あなたの毎月の銀行明細書を調べてください。"},
        {"The plot of the novel is simple.", "小説の筋は簡単だ。", "小説の筋は簡単です。"},
        {"The screen resolution is low.", "画面解像度は低い。", "画面解像度は低いです。"},
        {"The container runs a web server.", "コンテナはウェブサーバを実行する。", "コンテナはウェブサーバを実行します。"},
        {"The food is kept in a plastic container.", "食べ物はプラスチック容器で保たれる。",
         "食べ物はプラスチック容器で保たれます。"},
        {"The linker reads the symbols.", "リンカはシンボルを読む。", "リンカはシンボルを読みます。"},
        {"Each cell of the table holds a number.", "テーブルの各セルが数を持つ。", "テーブルの各セルが数を持ちます。"},
        {"The expression is evaluated at run time.", "式は実行時に評価される。", "式は実行時に評価されます。"},
        {"The library stores objects on the heap.", "ライブラリはヒープの上のオブジェクトを保存する。",
         "ライブラリはヒープの上のオブジェクトを保存します。"},
        {"The class has two methods.", "クラスはメソッドを二つ持っている。", "クラスはメソッドを二つ持っています。"},
        {"The method returns an object of this class.", "メソッドはこのクラスのオブジェクトを返す。",
         "メソッドはこのクラスのオブジェクトを返します。"},
        {"The disk volume is encrypted.", "ディスクボリュームは暗号化される。", "ディスクボリュームは暗号化されます。"},
        {"The office applications open documents.", "オフィスアプリケーションは文書を開ける。",
         "オフィスアプリケーションは文書を開けます。"},
        {"The data are stored in a hierarchy of folders.", "データはフォルダの階層で保存される。",
         "データはフォルダの階層で保存されます。"},
        {"The validity of the certificate is checked.", "証明書の有効性は調べられる。", "証明書の有効性は調べられます。"},
        {"Try every combination of the options.", "オプションの全ての組み合わせを試せ。",
         "オプションの全ての組み合わせを試してください。"},
        {"The length of the cable is two meters.", "ケーブルの長さは二メートルだ。", "ケーブルの長さは二メートルです。"},
        {"Escape the quotes in the string.", "文字列の引用符をエスケープしろ。", "文字列の引用符をエスケープしてください。"},
        {"Please send us a quote for the parts.", "部分のための見積もりを私達に送ってください。",
         "部分のための見積もりを私達に送ってください。"},
        {"The reader shows the RSS feed.", "読者は RSS フィードを表示する。", "読者は RSS フィードを表示します。"},
        {"The library provides functions for parsing XML.", "ライブラリは XML を解析するための関数を提供する。",
         "ライブラリは XML を解析するための関数を提供します。"},
    };
    ExpectPlainAndPolite(cases);
}

// Verbs of data and programs (プロットする, 復元する, ダンプする, 悪用する, 登録する,
// マウントする, 与える) beside their everyday doings (回復する, 準備する,
// 取り付ける, 餌をやる).
TEST(E2jTechnicalSenses, VerbsOfDataAndPrograms) {
    StyledTranslation const cases[] = {
        {"The tool plots the data.", "ツールはデータをプロットする。", "ツールはデータをプロットします。"},
        {"Restore the files from the backup.", "バックアップからファイルを復元しろ。",
         "バックアップからファイルを復元してください。"},
        {"The medicine restored his health.", "薬は彼の健康を回復した。", "薬は彼の健康を回復しました。"},
        {"The tool dumps the database.", "ツールはデータベースをダンプする。", "ツールはデータベースをダンプします。"},
        {"The script exploits this bug.", "スクリプトはこのバグを悪用する。", "スクリプトはこのバグを悪用します。"},
        {"Register the new user.", "新しいユーザーを登録しろ。", "新しいユーザーを登録してください。"},
        {"Users must register first.", "ユーザーはまず登録しなければならない。", "ユーザーはまず登録しなければなりません。"},
        {"She prepared dinner for us.", "彼女は私達のための晩ご飯を準備した。", "彼女は私達のための晩ご飯を準備しました。"},
        {"The filesystem is mounted at boot.", "ファイルシステムは起動時にマウントされる。",
         "ファイルシステムは起動時にマウントされます。"},
        {"She mounted the picture on the wall.", "彼女は壁の絵を取り付けた。", "彼女は壁の絵を取り付けました。"},
        {"The script feeds the data into the filter.", "スクリプトはフィルターにデータを与える。",
         "スクリプトはフィルターにデータを与えます。"},
        {"Feed the cat twice a day.", "一日に二回猫に餌をやれ。", "一日に二回猫に餌をやってください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Languages, programs and machines whose names are English words (a scheme,
// a raincoat, a totem) keep the name, written as it is written.
TEST(E2jTechnicalSenses, NamesThatAreAlsoEnglishWords) {
    StyledTranslation const cases[] = {
        {"Elk is an interpreter of Scheme.", "Elk は Scheme のインタプリタだ。", "Elk は Scheme のインタプリタです。"},
        {"The program runs on Linux, Macintosh and Amiga.", "プログラムは Linux 、 Macintosh と Amiga の上で動作する。",
         "プログラムは Linux 、 Macintosh と Amiga の上で動作します。"},
        {"Mono runs on Linux.", "Mono は Linux 上で動作する。", "Mono は Linux 上で動作します。"},
    };
    ExpectPlainAndPolite(cases);
}

// A capitalised word EDICT knows as a common word (a budgie, a haiku, an
// elk) names a program or a system beside a name, and in a list beside a
// name or a word already shown to be one; a list of places keeps its
// Japanese names.
TEST(E2jTechnicalSenses, CommonWordsInAListOfNamesAreNames) {
    StyledTranslation const cases[] = {
        {"The theme supports GNOME, Xfce and Budgie.", "テーマは GNOME 、 Xfce と Budgie をサポートする。",
         "テーマは GNOME 、 Xfce と Budgie をサポートします。"},
        {"The tool runs on Solaris, Haiku and Linux.", "ツールは Solaris 、 Haiku と Linux 上で動作する。",
         "ツールは Solaris 、 Haiku と Linux 上で動作します。"},
        {"The applet runs in MATE, Unity and Budgie.", "アプレットは MATE 、 Unity と Budgie で動作する。",
         "アプレットは MATE 、 Unity と Budgie で動作します。"},
        {"The package contains the Elk Scheme interpreter.", "パッケージは Elk Scheme インタプリタを含む。",
         "パッケージは Elk Scheme インタプリタを含みます。"},
        {"We visited London, Paris and Rome.", "私達はロンドン、パリとローマを訪問した。",
         "私達はロンドン、パリとローマを訪問しました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Terms of package descriptions whose words one by one read otherwise (環境変数,
// スペルチェッカー, 複素数, 高可用性, 交換形式), and "a number of" and "a wide
// variety of" as how many there are (いくつかの, 多種多様な), not a count or a kind.
TEST(E2jTechnicalSenses, TermsOfPackageDescriptions) {
    StyledTranslation const cases[] = {
        {"Set the environment variable before you start the program.",
         "あなたがプログラムを始める前に、環境変数を設定しろ。", "あなたがプログラムを始める前に、環境変数を設定してください。"},
        {"The package adds a dictionary for the spell checker.", "パッケージはスペルチェッカーのための辞書を追加する。",
         "パッケージはスペルチェッカーのための辞書を追加します。"},
        {"The library computes with complex numbers.", "ライブラリは複素数で計算する。", "ライブラリは複素数で計算します。"},
        {"The cluster software provides high availability.", "クラスタソフトウェアは高可用性を提供する。",
         "クラスタソフトウェアは高可用性を提供します。"},
        {"The data are exchanged in a common interchange format.", "データは共通の交換形式で交わされる。",
         "データは共通の交換形式で交わされます。"},
        {"The module is optimised for mobile devices.", "モジュールはモバイル機器のために最適化される。",
         "モジュールはモバイル機器のために最適化されます。"},
        {"The package contains the introspection data of the toolkit.",
         "パッケージはツールキットのイントロスペクションデータを含む。",
         "パッケージはツールキットのイントロスペクションデータを含みます。"},
        {"The package contains the development stuff of the library.", "パッケージはライブラリの開発用ファイルを含む。",
         "パッケージはライブラリの開発用ファイルを含みます。"},
        {"The tool reads a number of formats.", "ツールはいくつかの形式を読む。", "ツールはいくつかの形式を読みます。"},
        {"The editor supports a wide variety of languages.", "エディタは多種多様な言語をサポートする。",
         "エディタは多種多様な言語をサポートします。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words a description means in their software or laboratory sense where the
// words around them say so (監視する, プライマー, ファミリー, 配列, ユーティリティ,
// ツール, クライアント, 開発する), and in their everyday sense elsewhere (観察する,
// 家族, 道具, 編集者, 顧客).
TEST(E2jTechnicalSenses, SoftwareAndLaboratorySensesBesideEverydayOnes) {
    StyledTranslation const cases[] = {
        {"The daemon observes the files in the directory.", "デーモンはディレクトリのファイルを監視する。",
         "デーモンはディレクトリのファイルを監視します。"},
        {"She observed the stars.", "彼女は星を観察した。", "彼女は星を観察しました。"},
        {"The program designs primers for PCR.", "プログラムは PCR のためのプライマーを設計する。",
         "プログラムは PCR のためのプライマーを設計します。"},
        {"The package contains a family of fonts.", "パッケージはフォントのファミリーを含む。",
         "パッケージはフォントのファミリーを含みます。"},
        {"My family lives in Kyoto.", "私の家族は京都に住んでいる。", "私の家族は京都に住んでいます。"},
        {"The script reads DNA sequences.", "スクリプトは DNA 配列を読む。", "スクリプトは DNA 配列を読みます。"},
        {"This utility converts images.", "このユーティリティは画像を変換する。", "このユーティリティは画像を変換します。"},
        {"The package contains several tools.", "パッケージはいくつかのツールを含む。", "パッケージはいくつかのツールを含みます。"},
        {"The carpenter sharpened his tools.", "大工は彼の道具を研いだ。", "大工は彼の道具を研ぎました。"},
        {"The package contains headers for developing plugins.", "パッケージはプラグインを開発するためのヘッダを含む。",
         "パッケージはプラグインを開発するためのヘッダを含みます。"},
        {"A mail client for the terminal.", "端末のためのメールクライアント。", "端末のためのメールクライアント。"},
        {"We met the client yesterday.", "私達は昨日顧客に会った。", "私達は昨日顧客に会いました。"},
        {"The editor of the magazine wrote a letter.", "雑誌の編集者は手紙を書いた。", "雑誌の編集者は手紙を書きました。"},
        {"Each user account has a password.", "各ユーザアカウントがパスワードを持っている。",
         "各ユーザアカウントがパスワードを持っています。"},
        {"I opened an account at the bank.", "私は銀行で口座を開けた。", "私は銀行で口座を開けました。"},
        {"Tuxpaint is a free, open-source drawing application for children.",
         "Tuxpaint は子供のための自由でオープンソースの描画アプリケーションだ。",
         "Tuxpaint は子供のための自由でオープンソースの描画アプリケーションです。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
