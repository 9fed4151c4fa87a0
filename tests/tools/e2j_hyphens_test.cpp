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
