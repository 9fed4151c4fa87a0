// e2j on negation, exceptions and conditions as manual pages and package
// descriptions say them: what is denied, excepted or required must come out
// denied, excepted or required, never the opposite.  Each sentence gives its
// exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "with no arguments", "files with no extension": the thing is absent
// (なしで, なしの); the clause's verb keeps its own polarity.
TEST(E2jNegation, WithNoIsAbsence) {
    StyledTranslation const cases[] = {
        {"With no arguments, the command prints the current settings.", "引数なしで、コマンドは現在の設定を表示する。",
         "引数なしで、コマンドは現在の設定を表示します。"},
        {"Files with no extension are skipped.", "拡張子なしのファイルは抜かされる。",
         "拡張子なしのファイルは抜かされます。"},
        {"Users with no password cannot log in.", "パスワードなしのユーザーはログインすることができない。",
         "パスワードなしのユーザーはログインすることができません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "no" before a noun with its participle ("no installed programs") denies
// the clause as before a bare noun.
TEST(E2jNegation, NoBeforeAParticipleNounDeniesTheClause) {
    StyledTranslation const cases[] = {
        {"The package can be removed if no installed programs use it.",
         "インストールされたプログラムがそれを使わなかったら、パッケージは削除することができる。",
         "インストールされたプログラムがそれを使わなかったら、パッケージは削除することができます。"},
        {"If no matching entries are found, the command fails.", "一致するエントリが見つけられなかったら、コマンドは失敗する。",
         "一致するエントリが見つけられなかったら、コマンドは失敗します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "whether or not", "whether ... or not": the clause is the question of
// whether it holds (かどうか); opening the sentence, the main clause holds
// either way (かどうかにかかわらず).  "or not" is never a second clause.
TEST(E2jNegation, WhetherOrNot) {
    StyledTranslation const cases[] = {
        {"The tool reports whether or not the disk is full.", "ツールはディスクがフルかどうかを報告する。",
         "ツールはディスクがフルかどうかを報告します。"},
        {"Whether or not the service is running, the command returns zero.",
         "サービスが動作しているかどうかにかかわらず、コマンドは〇を返す。",
         "サービスが動作しているかどうかにかかわらず、コマンドは〇を返します。"},
        {"Whether the file exists or not, the script continues.",
         "ファイルが存在するかどうかにかかわらず、スクリプトは続く。",
         "ファイルが存在するかどうかにかかわらず、スクリプトは続きます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "except" before a phrase of place or time, before "if" and before
// "that" sets that case aside (を除いて); the rest of the sentence holds
// everywhere else, not there.
TEST(E2jNegation, ExceptSetsACaseAside) {
    StyledTranslation const cases[] = {
        {"Comments are ignored except after the first line.", "コメントは最初の行の後を除いて無視される。",
         "コメントは最初の行の後を除いて無視されます。"},
        {"Tabs are kept except inside a comment.", "タブはコメントの中を除いて保たれる。",
         "タブはコメントの中を除いて保たれます。"},
        {"The file is copied except if the option is set.", "オプションが設定される場合を除いて、ファイルはコピーされる。",
         "オプションが設定される場合を除いて、ファイルはコピーされます。"},
        {"The behavior is the same, except that errors are not reported.",
         "エラーが報告されないことを除いて、振る舞いは同じだ。", "エラーが報告されないことを除いて、振る舞いは同じです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "no X" as the object inside a relative clause, and "no X and no Y" as one
// object: the relative clause is denied, the main clause keeps its own
// polarity, and a singular "no" phrase before "are" is no clause of its own.
TEST(E2jNegation, NoStaysWithItsNoun) {
    StyledTranslation const cases[] = {
        {"Users that have no user name mapping and no guessed group are listed.",
         "ユーザー名マッピングと推測されたグループを持っていないユーザーは列挙される。",
         "ユーザー名マッピングと推測されたグループを持っていないユーザーは列挙されます。"},
        {"The daemon ignores requests that have no user name mapping and no token.",
         "デーモンはユーザー名マッピングとトークンを持っていないリクエストを無視する。",
         "デーモンはユーザー名マッピングとトークンを持っていないリクエストを無視します。"},
        {"Messages that have no subject line and no sender are rejected.",
         "サブジェクトラインと差出人を持っていないメッセージは拒否される。",
         "サブジェクトラインと差出人を持っていないメッセージは拒否されます。"},
        {"Entries that have no guessed language are kept.", "推測された言語を持っていない項目は保たれる。",
         "推測された言語を持っていない項目は保たれます。"},
        {"The command accepts no options and no arguments.", "コマンドはオプションと引数を受け入れない。",
         "コマンドはオプションと引数を受け入れません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "without" before an -ing form: the doing is left undone while the clause's
// own is done (変えずに, 保存せずに), never a thing that is missing
// (ことなしで); "without notice" and "without warning" are set phrases.
TEST(E2jNegation, WithoutDoingIsLeftUndone) {
    StyledTranslation const cases[] = {
        {"The program stops without saving the file.", "プログラムはファイルを保存せずに止まる。",
         "プログラムはファイルを保存せずに止まります。"},
        {"The tool copies the file without changing its permissions.", "ツールはその許可を変えずにファイルをコピーする。",
         "ツールはその許可を変えずにファイルをコピーします。"},
        {"The daemon reloads its settings without restarting.", "デーモンは再起動せずにその設定をリロードする。",
         "デーモンは再起動せずにその設定をリロードします。"},
        {"You can update the file without needing to log in.", "あなたはログインする必要がなくファイルを更新することができる。",
         "あなたはログインする必要がなくファイルを更新することができます。"},
        {"Prices may change without notice.", "値段は予告なしに変わるかもしれない。",
         "値段は予告なしに変わるかもしれません。"},
        {"The service was stopped without warning.", "サービスは警告なしに止められた。",
         "サービスは警告なしに止められました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A need denied, by "not", "no longer" or "never", is 必要がない: the ある
// of the need has no a-form of its own.
TEST(E2jNegation, ADeniedNeedHasNoAForm) {
    StyledTranslation const cases[] = {
        {"Users do not need to install the package.", "ユーザーはパッケージをインストールする必要がない。",
         "ユーザーはパッケージをインストールする必要がありません。"},
        {"The cache no longer needs to be cleared.", "キャッシュはもはや消去される必要がない。",
         "キャッシュはもはや消去される必要がありません。"},
        {"The script never needs to be edited.", "スクリプトは決して編集される必要がない。",
         "スクリプトは決して編集される必要がありません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "none of", "neither ... nor" and "neither" alone deny their clause, as
// subject or as object; none of them is left as a word of its own.
TEST(E2jNegation, NoneAndNeitherDenyTheClause) {
    StyledTranslation const cases[] = {
        {"If none of the files are found, the command fails.", "ファイルが見つけられなかったら、コマンドは失敗する。",
         "ファイルが見つけられなかったら、コマンドは失敗します。"},
        {"The tool prints nothing if none of the files changed.", "ファイルが変わらなかったら、ツールは何も表示しない。",
         "ファイルが変わらなかったら、ツールは何も表示しません。"},
        {"Neither the client nor the server was restarted.", "クライアントまたはサーバは再起動されなかった。",
         "クライアントまたはサーバは再起動されませんでした。"},
        {"If neither is specified, the default is used.", "どちらも指定されなかったら、デフォルトは使われる。",
         "どちらも指定されなかったら、デフォルトは使われます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
