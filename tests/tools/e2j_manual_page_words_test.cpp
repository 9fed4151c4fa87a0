// e2j on the words of manual pages and package descriptions: nouns of two
// senses that the words near them choose (a unit systemd starts or a unit of
// measure, a directory tree or a garden's, a file's extension or a
// browser's), in the plural as in the singular, the senses documentation
// means where EDICT's first is another, and the compounds and phrases manual
// pages name a run's end and its settings by.  Each sentence must parse whole
// and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jManualPageWords, TheWordsNearANounOfTwoSensesChooseIt) {
    StyledTranslation const cases[] = {
        {"The units are started by systemd.", "ユニットは systemd によって始められる。",
         "ユニットは systemd によって始められます。"},
        {"Each unit is configured in a unit file.", "各ユニットがユニットファイルで設定される。",
         "各ユニットがユニットファイルで設定されます。"},
        {"The size is given in units of bytes.", "大きさはバイトの単位で与えられる。",
         "大きさはバイトの単位で与えられます。"},
        {"The process tree is shown.", "プロセスツリーは表示される。", "プロセスツリーは表示されます。"},
        {"We planted a tree in the garden.", "私達は庭で木を植えた。", "私達は庭で木を植えました。"},
        {"Files with this extension are ignored.", "この拡張子を持つファイルは無視される。",
         "この拡張子を持つファイルは無視されます。"},
        {"The browser extension is installed.", "ブラウザ拡張はインストールされる。",
         "ブラウザ拡張はインストールされます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// How a run ends and what it returns, and the states a job or a change is in.
TEST(E2jManualPageWords, ARunsEndAndTheStatesOfJobsAndChanges) {
    StyledTranslation const cases[] = {
        {"The exit status is zero on success.", "終了ステータスは成功時に〇だ。", "終了ステータスは成功時に〇です。"},
        {"The command returns a nonzero exit code.", "コマンドはゼロ以外の終了コードを返す。",
         "コマンドはゼロ以外の終了コードを返します。"},
        {"It returns 1 on error.", "それはエラー時に１を返す。", "それはエラー時に１を返します。"},
        {"The return value is ignored.", "戻り値は無視される。", "戻り値は無視されます。"},
        {"The search path is read from the environment.", "検索パスは環境から読まれる。",
         "検索パスは環境から読まれます。"},
        {"The lock file is removed at exit.", "ロックファイルは終了時に削除される。",
         "ロックファイルは終了時に削除されます。"},
        {"Lock files are removed.", "ロックファイルは削除される。", "ロックファイルは削除されます。"},
        {"The duration of each test is printed.", "各テストの期間は印刷される。", "各テストの期間は印刷されます。"},
        {"The service transitioned to the failed state.", "サービスは失敗した状態に移行した。",
         "サービスは失敗した状態に移行しました。"},
        {"The test failed.", "テストは失敗した。", "テストは失敗しました。"},
        {"The conflicting files are listed.", "競合するファイルは列挙される。", "競合するファイルは列挙されます。"},
        {"Unmerged changes are listed.", "マージされていない変更が列挙される。",
         "マージされていない変更が列挙されます。"},
        {"The keyboard is plugged in.", "キーボードは接続される。", "キーボードは接続されます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Words whose first sense in EDICT is a rare or an everyday one where manual
// pages and package descriptions mean another: 個性的 for individual, 極度
// for maximum, 並行的 for parallel, はかない for transient, いる for exist,
// 割 for rate, 旅先 for destination, ポケットベル for pager, 発射筒 for
// launcher, ノルマ for quota, アパッシュ for Apache, 高い水平 for high level,
// 全面 for entire; a tool that outputs a thing does so (出力する), never
// "out" and "put".
TEST(E2jManualPageWords, WordsDocumentationMeansOtherwiseThanEdictFirst) {
    StyledTranslation const cases[] = {
        {"The script copies individual files.", "スクリプトは個々のファイルをコピーする。",
         "スクリプトは個々のファイルをコピーします。"},
        {"The maximum size is ten megabytes.", "最大の大きさは十メガバイトだ。", "最大の大きさは十メガバイトです。"},
        {"The tests are run in parallel threads.", "テストは並列のスレッドで実行される。",
         "テストは並列のスレッドで実行されます。"},
        {"Transient failures are ignored.", "一時的な失敗が無視される。", "一時的な失敗が無視されます。"},
        {"The loop invariant is checked.", "ループ不変条件は調べられる。", "ループ不変条件は調べられます。"},
        {"The command fails if the directory does not exist.", "ディレクトリが存在しなかったら、コマンドは失敗する。",
         "ディレクトリが存在しなかったら、コマンドは失敗します。"},
        {"The frame rate is shown.", "フレームレートは表示される。", "フレームレートは表示されます。"},
        {"The destination directory is created.", "出力先ディレクトリは作成される。",
         "出力先ディレクトリは作成されます。"},
        {"The pager shows one page.", "ページャは一ページを表示する。", "ページャは一ページを表示します。"},
        {"The launcher is shown on the desktop.", "ランチャーはデスクトップ上で表示される。",
         "ランチャーはデスクトップ上で表示されます。"},
        {"Each user has a disk quota.", "各ユーザーがディスククォータを持っている。",
         "各ユーザーがディスククォータを持っています。"},
        {"The IP number is printed.", "IPアドレスは表示される。", "IPアドレスは表示されます。"},
        {"The Apache server is restarted.", "Apache サーバは再起動される。", "Apache サーバは再起動されます。"},
        {"It is a high level language.", "それは高水準の言語だ。", "それは高水準の言語です。"},
        {"The tool outputs a list of files.", "ツールはファイルのリストを出力する。",
         "ツールはファイルのリストを出力します。"},
        {"The program outputted an error.", "プログラムはエラーを出力した。", "プログラムはエラーを出力しました。"},
        {"The script deletes entire directories.", "スクリプトはすべてのディレクトリを消す。",
         "スクリプトはすべてのディレクトリを消します。"},
        {"It is free and open source software.", "それは自由でオープンソースのソフトウェアだ。",
         "それは自由でオープンソースのソフトウェアです。"},
        {"It is an open source library.", "それはオープンソースのライブラリだ。",
         "それはオープンソースのライブラリです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Words of two senses, each in a sentence of everyday life and in one of
// software's texts, chosen by the words near them: a picture and a disk
// image, light and a lamp, a farm's field and a record's, a house's value
// and a property's, a path in a garden and a file's, a leading company and
// leading slashes, a shop and a key-value store, taking action and a rule's
// action, free samples and free software.
TEST(E2jManualPageWords, TheWordsNearAWordOfTwoSensesChooseItAsDocumentationMeansIt) {
    StyledTranslation const cases[] = {
        {"The installer image is written to the disk.", "インストーラーイメージはディスクに書かれる。",
         "インストーラーイメージはディスクに書かれます。"},
        {"The image has ten pixels.", "画像は十ピクセルを持っている。", "画像は十ピクセルを持っています。"},
        {"The sun gives us light and heat.", "太陽は光と熱を私達に与える。", "太陽は光と熱を私達に与えます。"},
        {"He turned off the light.", "彼は電気を消した。", "彼は電気を消しました。"},
        {"Each field of the record has a name.", "記録の各フィールドが名前を持っている。",
         "記録の各フィールドが名前を持っています。"},
        {"The farmer works in the field.", "農夫は畑で働く。", "農夫は畑で働きます。"},
        {"The property has a value.", "プロパティは値を持っている。", "プロパティは値を持っています。"},
        {"He sold the property.", "彼は財産を売った。", "彼は財産を売りました。"},
        {"The value of the house rose.", "家の価値は上がった。", "家の価値は上がりました。"},
        {"The revision is committed to the repository.", "リビジョンはリポジトリにコミットされる。",
         "リビジョンはリポジトリにコミットされます。"},
        {"The file path is printed.", "ファイルパスは表示される。", "ファイルパスは表示されます。"},
        {"We walked along the path in the garden.", "私達は庭の小道に沿って歩いた。",
         "私達は庭の小道に沿って歩きました。"},
        {"Leading slashes are stripped.", "先頭のスラッシュが取り除かれる。", "先頭のスラッシュが取り除かれます。"},
        {"Keys are kept in a key-value store.", "キーはキーバリューのストアで保たれる。",
         "キーはキーバリューのストアで保たれます。"},
        {"She bought bread at the store.", "彼女は店でパンを買った。", "彼女は店でパンを買いました。"},
        {"The action of each rule is logged.", "各規則のアクションは記録される。",
         "各規則のアクションは記録されます。"},
        {"We must take action now.", "私達は今行動を取らなければならない。",
         "私達は今行動を取らなければなりません。"},
        {"It is a free font.", "それは自由なフォントだ。", "それは自由なフォントです。"},
        {"The shop gives free samples.", "店は無料の見本を与える。", "店は無料の見本を与えます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// How a manual page says a tool works: so many at a time (一度に), both ways
// between two forms (相互に), what a page documents briefly (簡単に説明する),
// and PostScript, a name and no postscript.
TEST(E2jManualPageWords, HowAManualPageSaysAToolWorks) {
    StyledTranslation const cases[] = {
        {"The program reads four bytes at a time.", "プログラムは一度に四バイトを読む。",
         "プログラムは一度に四バイトを読みます。"},
        {"It sends ten requests at a time.", "それは一度に依頼を十個送る。", "それは一度に依頼を十個送ります。"},
        {"The program converts back and forth between the two formats.",
         "プログラムは二つの形式の間で相互に変換する。", "プログラムは二つの形式の間で相互に変換します。"},
        {"This manual page documents briefly the gpgtar command.",
         "このマニュアルページは簡単に gpgtar コマンドを説明する。",
         "このマニュアルページは簡単に gpgtar コマンドを説明します。"},
        {"This section documents the options of the server.", "このセクションはサーバのオプションを説明する。",
         "このセクションはサーバのオプションを説明します。"},
        {"The output is a PostScript file.", "出力は PostScript ファイルだ。", "出力は PostScript ファイルです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
