// e2j on the words of manual pages: nouns of two senses that the words near
// them choose (a unit systemd starts or a unit of measure, a directory tree
// or a garden's, a file's extension or a browser's), in the plural as in
// the singular, and the compounds and phrases manual pages name a run's end
// and its settings by.  Each sentence must parse whole and give its exact
// Japanese in plain and in polite style.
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

}  // namespace
