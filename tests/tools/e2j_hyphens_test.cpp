// e2j translate on words joined by hyphens and nouns with a plural ending in
// parentheses: each is one word of Japanese.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jHyphens, HyphenatedCompoundsAreOneWord) {
    StyledTranslation const cases[] = {
        {"It supports real-time updates.", "それはリアルタイムの更新をサポートする。",
         "それはリアルタイムの更新をサポートします。"},
        {"Keep your system up-to-date.", "あなたのシステムを最新に保て。", "あなたのシステムを最新に保ってください。"},
        {"This is an open-source project.", "これはオープンソースのプロジェクトだ。",
         "これはオープンソースのプロジェクトです。"},
        {"The interface is user-friendly.", "インターフェースは使いやすい。", "インターフェースは使いやすいです。"},
        {"The file is read-only.", "ファイルは読み取り専用だ。", "ファイルは読み取り専用です。"},
        {"Install the plug-in first.", "まずプラグインをインストールしろ。", "まずプラグインをインストールしてください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A hyphenated word the dictionary does not know, of letters and digits
// written against their hyphens, is a name (a command, a daemon, a library):
// kept as written and read as one noun, never cut at a hyphen into a label
// and a clause or read as an order.
TEST(E2jHyphens, AnUnknownHyphenatedWordIsANameKeptAsWritten) {
    StyledTranslation const cases[] = {
        {"D-Bus is a message bus system.", "D-Bus はメッセージバスシステムだ。", "D-Bus はメッセージバスシステムです。"},
        {"The program uses D-Bus.", "プログラムは D-Bus を使う。", "プログラムは D-Bus を使います。"},
        {"The polkit D-Bus interface is simple.", "polkit D-Bus インターフェースは簡素だ。",
         "polkit D-Bus インターフェースは簡素です。"},
        {"gcc-ar is a wrapper.", "gcc-ar はラッパーだ。", "gcc-ar はラッパーです。"},
        {"locale-gen reads the file.", "locale-gen はファイルを読む。", "locale-gen はファイルを読みます。"},
        {"dbus-run-session-helper reads the file.", "dbus-run-session-helper はファイルを読む。",
         "dbus-run-session-helper はファイルを読みます。"},
        {"Use ssh-copy-id to install your key.", "あなたのキーをインストールするために ssh-copy-id を使え。",
         "あなたのキーをインストールするために ssh-copy-id を使ってください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "(s)" written against a noun says one or more of it, which the noun alone
// says in Japanese.
TEST(E2jHyphens, APluralEndingInParenthesesIsPartOfItsNoun) {
    StyledTranslation const cases[] = {
        {"Remove the file(s) now.", "今ファイルを削除しろ。", "今ファイルを削除してください。"},
        {"List the directory(ies).", "ディレクトリを列挙しろ。", "ディレクトリを列挙してください。"},
        {"The user(s) must log in.", "ユーザーはログインしなければならない。", "ユーザーはログインしなければなりません。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
