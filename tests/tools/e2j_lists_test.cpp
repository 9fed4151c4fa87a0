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

// A noun with a phrase or a clause of its own is seldom the subject of a
// clause without its pronoun: "a library for network access" is a library
// for access, not a clause of what the library accesses, and "identifier
// blocks" no clause of what an application blocks; with nothing else to
// read, the clause still stands ("the book the man with the hat wrote").
TEST(E2jLists, ANounWithAPhraseOrClauseIsSeldomTheSubjectOfAClauseWithoutItsPronoun) {
    StyledTranslation const cases[] = {
        {"The package includes a parser for configuration files, a library for network access, and a small set of "
         "command line tools.",
         "パッケージは設定ファイルのためのパーサ、ネットワークアクセスのためのライブラリとコマンドラインツールの小さいセットを含む。",
         "パッケージは設定ファイルのためのパーサ、ネットワークアクセスのためのライブラリとコマンドラインツールの小さいセットを含みま"
         "す。"},
        {"It is a small application that wraps a text file within a set of identifier blocks.",
         "それは一意名ブロックのセット内のテキストファイルをラップする小さいアプリケーションだ。",
         "それは一意名ブロックのセット内のテキストファイルをラップする小さいアプリケーションです。"},
        {"I read the book the man with the hat wrote.", "私は帽子を持った男が書いた本を読んだ。",
         "私は帽子を持った男が書いた本を読みました。"},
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
        {"The output omits fields such as the user id and group name.",
         "出力はユーザー id とグループ名前などのフィールドを省く。", "出力はユーザー id とグループ名前などのフィールドを省きます。"},
        {"Exporting a key omits fields such as the key id and resource name.",
         "キーをエクスポートすることはキー id とリソース名前などのフィールドを省く。",
         "キーをエクスポートすることはキー id とリソース名前などのフィールドを省きます。"},
        {"The game has new levels, better graphics and many sounds.",
         "ゲームは新しいレベル、良いグラフィックスと多くの物音を持っている。",
         "ゲームは新しいレベル、良いグラフィックスと多くの物音を持っています。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Examples after "like" set off by commas go before their noun with のような,
// the list whole, as "like" right after the noun does (never のようの).
TEST(E2jLists, ExamplesAfterLikeSetOffByCommasGoBeforeTheirNoun) {
    StyledTranslation const cases[] = {
        {"Many tools, like compilers, linkers, debuggers can be used.",
         "コンパイラ、リンカ、デバッガのような多くのツールが使われることができる。",
         "コンパイラ、リンカ、デバッガのような多くのツールが使われることができます。"},
        {"Some formats, like PNG, JPEG and GIF, are read by the viewer.",
         "PNG 、 JPEG と GIF のようないくつかの形式がビュアによって読まれる。",
         "PNG 、 JPEG と GIF のようないくつかの形式がビュアによって読まれます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Prepositional phrases listed with commas before the last conjunction are
// one list of where or what for, each with its own particle, in the list's
// order before the verb (Cで、Pythonで、そしてRubyで); the first is not left
// on the verb behind the others.
TEST(E2jLists, PhrasesListedWithCommasKeepTheirOrder) {
    StyledTranslation const cases[] = {
        {"The library can be used in C, in Python, and in Ruby.", "ライブラリは C で、 Python で、そして Ruby で使うことができる。",
         "ライブラリは C で、 Python で、そして Ruby で使うことができます。"},
        {"Settings are read from the system file, from the user file, and from the environment.",
         "設定はシステムファイルから、ユーザーファイルから、そして環境から読まれる。",
         "設定はシステムファイルから、ユーザーファイルから、そして環境から読まれます。"},
        {"Copy the files between the disks, within the server, and between the servers.",
         "ディスクの間で、サーバ内で、そしてサーバの間でファイルをコピーしろ。",
         "ディスクの間で、サーバ内で、そしてサーバの間でファイルをコピーしてください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A sentence opened by "That is,", "In other words," or "i.e." says the one
// before it again (すなわち、, 言い換えれば、): no "that" as a pronoun, no
// words of "other words" translated one by one.
TEST(E2jLists, OpenersThatSayTheSentenceBeforeAgain) {
    StyledTranslation const cases[] = {
        {"That is, the server keeps a copy of each file.", "すなわち、サーバは各ファイルのコピーを保つ。",
         "すなわち、サーバは各ファイルのコピーを保ちます。"},
        {"That is, the program checks each line before it writes the result.",
         "すなわち、それが結果を書く前に、プログラムは各行を調べる。",
         "すなわち、それが結果を書く前に、プログラムは各行を調べます。"},
        {"In other words, the program never writes to the disk.", "言い換えれば、プログラムは決してディスクに書かない。",
         "言い換えれば、プログラムは決してディスクに書きません。"},
        {"I.e. the file is read once.", "すなわち、ファイルは一度読まれる。", "すなわち、ファイルは一度読まれます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
