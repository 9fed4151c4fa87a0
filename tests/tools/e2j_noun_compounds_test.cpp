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

// A noun of an act spelt as its verb's past participle ("input", "output",
// "split"; "read" in its compounds) leads the compound before a noun, also
// bare after a preposition (入力ファイル, was 入力されたファイル); the verb
// keeps its object and its past, and a participle with its doer after the
// noun stays one.
TEST(E2jNounCompounds, ANounSpeltAsItsVerbsPastParticipleLeadsTheCompound) {
    StyledTranslation const cases[] = {
        {"The input format is described below.", "入力形式は以下で記述される。", "入力形式は以下で記述されます。"},
        {"The data is read from input files.", "データは入力ファイルから読まれる。",
         "データは入力ファイルから読まれます。"},
        {"Read errors are reported.", "読み取りエラーは報告される。", "読み取りエラーは報告されます。"},
        // Nor the first object of a verb of two objects with a bare noun
        // after it (was ファイルを出力に書く).
        {"It writes the output file.", "それは出力ファイルを書く。", "それは出力ファイルを書きます。"},
        {"The tool takes an input file and an output file.", "ツールは入力ファイルと出力ファイルを取る。",
         "ツールは入力ファイルと出力ファイルを取ります。"},
        {"I will write you a letter.", "私は手紙をあなたに書く。", "私は手紙をあなたに書きます。"},
        {"The read permission is required.", "読み取り許可は求められる。", "読み取り許可は求められます。"},
        {"The input line is split by the shell.", "入力行はシェルによって分割される。",
         "入力行はシェルによって分割されます。"},
        {"He has read the input file.", "彼は入力ファイルを読んだ。", "彼は入力ファイルを読みました。"},
        {"It is used to read files.", "それはファイルを読むのに使われる。", "それはファイルを読むのに使われます。"},
        {"The user must input a password.", "ユーザーはパスワードを入力しなければならない。",
         "ユーザーはパスワードを入力しなければなりません。"},
        {"The data input by the user is checked.", "ユーザーによって入力されたデータは調べられる。",
         "ユーザーによって入力されたデータは調べられます。"},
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
        {"The tool is used for editing files.", "ツールはファイルを編集するのに使われる。",
         "ツールはファイルを編集するのに使われます。"},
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

// Compounds naming a thing of their own, whose first noun alone would be
// read in another sense (事務所家具, 配布中心, 株レベル, 後輩ハイスクール) or
// as a verb taking the next noun (注記を配達に, 勧誘を暦に): the lexicon
// holds them whole.
TEST(E2jNounCompounds, FixedCompoundsOfOfficesShopsAndSchools) {
    StyledTranslation const cases[] = {
        {"The office furniture arrived yesterday.", "オフィス家具は昨日着いた。", "オフィス家具は昨日着きました。"},
        {"Please sign the delivery note.", "納品書に署名してください。", "納品書に署名してください。"},
        {"The distribution center is in Osaka.", "物流センターは大阪にある。", "物流センターは大阪にあります。"},
        {"Please check the stock level.", "在庫レベルを調べてください。", "在庫レベルを調べてください。"},
        {"The return address is wrong.", "差出人住所は間違っている。", "差出人住所は間違っています。"},
        {"We sent a calendar invitation.", "私達は会議の招待を送った。", "私達は会議の招待を送りました。"},
        {"We received the replacement parts today.", "私達は今日交換部品を受け取った。",
         "私達は今日交換部品を受け取りました。"},
        {"We need more copy paper.", "私達は多くのコピー用紙を必要とする。", "私達は多くのコピー用紙を必要とします。"},
        {"The reception desk is on the first floor.", "受付は１階にある。", "受付は１階にあります。"},
        {"The back door is locked.", "裏口は閉ざされる。", "裏口は閉ざされます。"},
        {"My brother goes to junior high school.", "私の兄弟は中学校に行く。", "私の兄弟は中学校に行きます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The same of software: its tests, its builds for real use and its parts
// (単位テスト, 生産品質, 中間体な表現, 固定 for a user name were read before).
TEST(E2jNounCompounds, FixedCompoundsOfSoftware) {
    StyledTranslation const cases[] = {
        {"Each unit test checks one function.", "各単体テストが関数を一つ調べる。",
         "各単体テストが関数を一つ調べます。"},
        {"This is production quality code.", "これは本番品質コードだ。", "これは本番品質コードです。"},
        {"The compiler uses an intermediate representation.", "コンパイラは中間表現を使う。",
         "コンパイラは中間表現を使います。"},
        {"It is a device driver for the printer.", "それはプリンタのためのデバイスドライバだ。",
         "それはプリンタのためのデバイスドライバです。"},
        {"The back end stores the data.", "バックエンドはデータを保存する。", "バックエンドはデータを保存します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Nouns of the acts of shops and offices spelt as a verb's -ing form lead
// their compound as "processing" does (送料, 追跡番号, 企画セッション), where
// the verb took the next noun as its object or said more of it (発送する住所).
TEST(E2jNounCompounds, NounsOfTheActsOfShopsAndOfficesLeadTheCompound) {
    StyledTranslation const cases[] = {
        {"The shipping costs are high.", "送料は高い。", "送料は高いです。"},
        {"The tracking number is attached.", "追跡番号は添付されている。", "追跡番号は添付されています。"},
        {"Please confirm the billing address.", "請求先住所を確認してください。", "請求先住所を確認してください。"},
        {"Please book the meeting room for the planning session.",
         "企画セッションのためのミーティングルームを予約してください。",
         "企画セッションのためのミーティングルームを予約してください。"},
        {"The cleaning staff comes at six.", "掃除スタッフは六時に来る。", "掃除スタッフは六時に来ます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A combining form after its noun and a space makes the adjective it makes
// after a hyphen (グラフベースの, プラットフォーム固有の; was グラフ based,
// プラットフォーム特定の); the words stay a verb with its phrase ("based on")
// and an adjective standing alone.
TEST(E2jNounCompounds, ACombiningFormAfterASpaceIsOneAdjectiveWithItsNoun) {
    StyledTranslation const cases[] = {
        {"It is a graph based model.", "それはグラフベースのモデルだ。", "それはグラフベースのモデルです。"},
        {"It uses a Qt based toolkit.", "それは Qt ベースのツールキットを使う。",
         "それは Qt ベースのツールキットを使います。"},
        {"It has platform specific code.", "それはプラットフォーム固有のコードを持っている。",
         "それはプラットフォーム固有のコードを持っています。"},
        {"It is an object oriented language.", "それはオブジェクト指向の言語だ。", "それはオブジェクト指向の言語です。"},
        {"It is a Python compatible library.", "それは Python 互換のライブラリだ。",
         "それは Python 互換のライブラリです。"},
        {"This is a music program based upon the library.", "これはライブラリに基づく音楽プログラムだ。",
         "これはライブラリに基づく音楽プログラムです。"},
        {"The library is compatible with Python.", "ライブラリは Python と互換だ。", "ライブラリは Python と互換です。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// How often a thing comes, before its noun, is 毎週の, 毎月の (was the
// loanwords ウィークリー, マンスリー).
TEST(E2jNounCompounds, HowOftenAThingComesBeforeItsNoun) {
    StyledTranslation const cases[] = {
        {"We have a weekly meeting.", "私達は毎週の会議をする。", "私達は毎週の会議をします。"},
        {"The monthly report is ready.", "毎月の報告は準備ができている。", "毎月の報告は準備ができています。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A noun before a noun that is also a verb leads a compound wherever the
// verb would not agree with it: a base form after a subject of the
// singular is no verb of a clause without its relative pronoun (テスト計画を
// あなたに送る, was テストが計画するあなたを送る) nor of verb phrases joined
// by "and" after "is" (速いライブラリとテストツール, was ツールをテストする).
// A bare second object after a noun is the head of a compound the noun
// leads (タイトルボタン, was ボタンをタイトルに).  Clauses whose verb agrees
// keep it, and so does a second object after a pronoun.
TEST(E2jNounCompounds, ANounBeforeANounThatIsAlsoAVerbLeadsTheCompound) {
    StyledTranslation const cases[] = {
        {"I will send you the test plan.", "私はテスト計画をあなたに送る。", "私はテスト計画をあなたに送ります。"},
        {"They gave the team a support contract.", "彼らはサポート契約をチームに与えた。",
         "彼らはサポート契約をチームに与えました。"},
        {"Please show us the design sketch.", "設計スケッチを私達に見せてください。",
         "設計スケッチを私達に見せてください。"},
        {"It is a fast library and test tool for C programs.", "それは速いライブラリと C プログラムのためのテストツールだ。",
         "それは速いライブラリと C プログラムのためのテストツールです。"},
        {"The app is a file viewer and search tool.", "アプリはファイルビュアと検索ツールだ。",
         "アプリはファイルビュアと検索ツールです。"},
        {"It shows the title buttons.", "それはタイトルボタンを見せる。", "それはタイトルボタンを見せます。"},
        {"We sent the invoice for the garden tools delivered on Friday.",
         "私達は金曜日に届けられた庭道具のための請求書を送った。",
         "私達は金曜日に届けられた庭道具のための請求書を送りました。"},
        {"The book he reads is old.", "彼が読む本は古い。", "彼が読む本は古いです。"},
        {"The book Mary reads is old.", "メアリーが読む本は古い。", "メアリーが読む本は古いです。"},
        {"The letters I write are long.", "私が書く手紙は長い。", "私が書く手紙は長いです。"},
        {"They test the code and build the package.", "彼らはコードをテストして、パッケージをビルドする。",
         "彼らはコードをテストして、パッケージをビルドします。"},
        {"I sent them letters.", "私は手紙を彼らに送った。", "私は手紙を彼らに送りました。"},
        // Nor after a noun with a phrase of its own (テスト計画のコピー).
        {"I sent the manager a copy of the test plan.", "私はテスト計画のコピーを管理者に送った。",
         "私はテスト計画のコピーを管理者に送りました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
