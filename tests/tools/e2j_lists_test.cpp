// e2j on lists of three or more noun phrases inside the long sentences of
// package descriptions and manual pages: each item keeps its own words, in
// the list's order, and gives its exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// Items of a list are alike: when the first has a phrase of its own, so do
// those after it ("errors from the compiler, warnings from the linker, and
// notes from the tests"), each phrase before its own noun, not the rest of
// the list made the object of the first item's phrase.
TEST(E2jLists, ItemsWithPhrasesOfTheirOwnStayApart) {
    StyledTranslation const cases[] = {
        {"The server handles requests from clients, messages from other servers, and signals from the kernel.",
         "サーバはクライアントからのリクエスト、他のサーバからのメッセージとカーネルからの信号を処理する。",
         "サーバはクライアントからのリクエスト、他のサーバからのメッセージとカーネルからの信号を処理します。"},
        {"The log holds errors from the compiler, warnings from the linker, and notes from the tests.",
         "ログはコンパイラからのエラー、リンカからの警告とテストからの注記を持つ。",
         "ログはコンパイラからのエラー、リンカからの警告とテストからの注記を持ちます。"},
        {"It supports tables with borders, lists with numbers, and images with captions.",
         "それは境を持つテーブル、数を持つリストとキャプションを持つ画像をサポートする。",
         "それは境を持つテーブル、数を持つリストとキャプションを持つ画像をサポートします。"},
        {"The package provides bindings for Python, headers for C, and examples for beginners.",
         "パッケージは Python のためのバインディング、 C のためのヘッダと初心者のための例を提供する。",
         "パッケージは Python のためのバインディング、 C のためのヘッダと初心者のための例を提供します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The last items of a list after a comma are more of the list, never a
// clause without its pronoun saying more of the item before them: a noun
// that is also a verb ("formats", "sounds") is the last item's noun, or the
// noun the list's names go with (RTF 形式, 多くの物音).
TEST(E2jLists, TheLastItemsAreNoClauseOnTheOnesBefore) {
    StyledTranslation const cases[] = {
        {"Files can be exported into HTML, PDF and RTF formats.",
         "ファイルは HTML 、 PDF と RTF 形式の中へエクスポートすることができる。",
         "ファイルは HTML 、 PDF と RTF 形式の中へエクスポートすることができます。"},
        {"The game has new levels, better graphics and many sounds.",
         "ゲームは新しいレベル、良いグラフィックスと多くの物音を持っている。",
         "ゲームは新しいレベル、良いグラフィックスと多くの物音を持っています。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
