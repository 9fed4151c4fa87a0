// e2j on words that are a noun and a verb alike ("limit", "cost",
// "conflict"): a description names things far more often than it gives
// orders, so after a noun or a determiner the word is the noun the phrase
// ends in, and the verb only where a clause needs one.  Each sentence must
// parse whole and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// The noun reading ends a compound or heads a phrase (リソース制限, ファン速度,
// 競合があります), never a verb of the noun before it or an order.
TEST(E2jNounOrVerb, AWordOfBothReadsAsTheNounAPhraseNeeds) {
    StyledTranslation const cases[] = {
        {"Resource limits are set in the configuration file.", "リソース制限は設定ファイルで設定される。",
         "リソース制限は設定ファイルで設定されます。"},
        {"Rate limiting protects the server.", "レート制限はサーバを守る。", "レート制限はサーバを守ります。"},
        {"The daemon reads the fan speeds.", "デーモンはファン速度を読む。", "デーモンはファン速度を読みます。"},
        {"There is a conflict between the two options.", "二つのオプションの間に競合がある。",
         "二つのオプションの間に競合があります。"},
        {"The cost of the repair was high.", "修理の費用は高かった。", "修理の費用は高かったです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Where the clause needs its verb, the same words stay verbs.
TEST(E2jNounOrVerb, AClauseKeepsItsVerb) {
    StyledTranslation const cases[] = {
        {"Disk quotas limit the space of each user.", "ディスククォータは各ユーザーのスペースを制限する。",
         "ディスククォータは各ユーザーのスペースを制限します。"},
        {"The ticket costs ten dollars.", "切符は十ドルかかる。", "切符は十ドルかかります。"},
        {"Changes in both branches conflict.", "両方のブランチの変更は競合する。", "両方のブランチの変更は競合します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A software act spelt as a verb's -ing form names the kind of the noun it
// leads (文字列フォーマット関数, ストリーミングパーサ), never a participle taking that
// noun as its object (関数をフォーマットする文字列).
TEST(E2jNounOrVerb, AnActBeforeANounNamesItsKind) {
    StyledTranslation const cases[] = {
        {"The library provides string formatting functions.", "ライブラリは文字列フォーマット関数を提供する。",
         "ライブラリは文字列フォーマット関数を提供します。"},
        {"The editor supports code folding.", "エディタはコード折りたたみをサポートする。",
         "エディタはコード折りたたみをサポートします。"},
        {"A streaming parser reads the input.", "ストリーミングパーサが入力を読む。", "ストリーミングパーサが入力を読みます。"},
        {"The machine learning library is written in Python.", "機械学習ライブラリは Python で書かれている。",
         "機械学習ライブラリは Python で書かれています。"},
        {"The program reports file encoding errors.", "プログラムはファイルエンコーディングエラーを報告する。",
         "プログラムはファイルエンコーディングエラーを報告します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The same acts done to an object, or as a clause's verb, stay verbs.
TEST(E2jNounOrVerb, AnActWithItsObjectStaysAVerb) {
    StyledTranslation const cases[] = {
        {"The module is used for parsing configuration files.", "モジュールは設定ファイルを解析するのに使われる。",
         "モジュールは設定ファイルを解析するのに使われます。"},
        {"The server caches the results.", "サーバは結果をキャッシュする。", "サーバは結果をキャッシュします。"},
        {"This function signs the message.", "この関数はメッセージに署名する。", "この関数はメッセージに署名します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A bare singular count noun is no subject (it needs its article) and an
// -ing form is no clause's verb: "expense reports are" is a compound and
// its verb, "library providing" a noun and its participle.
TEST(E2jNounOrVerb, ABareCountNounBeforeAVerbLeadsACompound) {
    StyledTranslation const cases[] = {
        {"Check that all expense reports are correct.", "全ての費用報告が正しいということを調べろ。",
         "全ての費用報告が正しいということを調べてください。"},
        {"Java library providing compiled templates", "コンパイルされたテンプレートを提供する Java ライブラリ",
         "コンパイルされたテンプレートを提供する Java ライブラリ"},
        {"Shell script wrapping installed tools", "インストールされたツールをラップするシェルスクリプト",
         "インストールされたツールをラップするシェルスクリプト"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Words of English paired by a slash name one thing: 読み書き, 入出力.
TEST(E2jNounOrVerb, WordsPairedByASlashAreOneModifier) {
    StyledTranslation const cases[] = {
        {"This option enables read/write access to the device.", "このオプションは装置の読み書きのアクセスを有効にする。",
         "このオプションは装置の読み書きのアクセスを有効にします。"},
        {"The read/write mode is the default.", "読み書きのモードはデフォルトだ。", "読み書きのモードはデフォルトです。"},
        {"Input/output errors are written to the log.", "入出力エラーはログに書かれる。", "入出力エラーはログに書かれます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
