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

}  // namespace
