// e2j on the sentences that package descriptions repeat: names of languages
// and tools that are also words, hyphenated tool names, and the phrases of
// purpose and participles those sentences are made of.  Each sentence must
// parse whole and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A language named by a common word (Go, Swift, Dart) is the language where
// the sentence names it: before the kind of thing it is a language of ("Go
// library"), after a verb or a preposition, and as a subject.  "Go" as the
// first word of an order stays the verb.
TEST(E2jPackageDescriptions, LanguagesNamedByCommonWordsAreNames) {
    StyledTranslation const cases[] = {
        {"Go library for parsing command line flags.", "コマンドラインフラグを解析するための Go ライブラリ。",
         "コマンドラインフラグを解析するための Go ライブラリ。"},
        {"This is the GNU Go compiler.", "これは GNU Go コンパイラだ。", "これは GNU Go コンパイラです。"},
        {"Swift is a general-purpose programming language.", "Swift は汎用のプログラミング言語だ。",
         "Swift は汎用のプログラミング言語です。"},
        {"Dart is a language for client development.", "Dart はクライアント開発のための言語だ。",
         "Dart はクライアント開発のための言語です。"},
        {"Go to the library.", "図書館に行け。", "図書館に行ってください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An -ing phrase after the noun that "is a/the ..." names says more of that
// noun (C と C++ の両方をサポートするコンパイラ): being is done in no way, so
// it is no phrase of how (was サポートしてコンパイラ).  After a verb of doing
// the phrase still says how (ナイフを使って).
TEST(E2jPackageDescriptions, AnIngPhraseAfterTheNounOfBeIsARelative) {
    StyledTranslation const cases[] = {
        {"It is a compiler supporting both C and C++.", "それは C と C++ の両方をサポートするコンパイラだ。",
         "それは C と C++ の両方をサポートするコンパイラです。"},
        {"This is a dependency package providing the default compiler.",
         "これはデフォルトコンパイラを提供する依存関係パッケージだ。",
         "これはデフォルトコンパイラを提供する依存関係パッケージです。"},
        {"Its goal is to be a simple tool providing a fast way to print structures.",
         "その目標は構造を印刷するために速い方法を提供する簡単な道具になることだ。",
         "その目標は構造を印刷するために速い方法を提供する簡単な道具になることです。"},
        {"He cut the bread using a knife.", "彼はナイフを使ってパンを切った。", "彼はナイフを使ってパンを切りました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "for use with X", "for use in X": what a thing is made to be used with or
// in (X で使うために, X で使うための), never 使用のために or を持った.
// A hyphenated tool name ending the sentence stays one name (dh-cargo),
// not a clause, a dash and a second clause.
TEST(E2jPackageDescriptions, ForUseWithAndHyphenatedToolNames) {
    StyledTranslation const cases[] = {
        {"This package contains the source for the Rust serde crate, packaged by debcargo for use with cargo and "
         "dh-cargo.",
         "このパッケージは cargo と dh-cargo で使うために debcargo によってパッケージ化された Rust serde "
         "クレートのためのソースを含む。",
         "このパッケージは cargo と dh-cargo で使うために debcargo によってパッケージ化された Rust serde "
         "クレートのためのソースを含みます。"},
        {"It provides a module for use in scripts.", "それはスクリプトで使うためのモジュールを提供する。",
         "それはスクリプトで使うためのモジュールを提供します。"},
        {"The tool is built for use with Python.", "ツールは Python で使うためにビルドされる。",
         "ツールは Python で使うためにビルドされます。"},
        {"The library is compiled for use on embedded systems.",
         "ライブラリは埋め込まれたシステム上で使うためにコンパイルされる。",
         "ライブラリは埋め込まれたシステム上で使うためにコンパイルされます。"},
        {"It is used by cargo and dh-cargo.", "それは cargo と dh-cargo によって使われる。",
         "それは cargo と dh-cargo によって使われます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "can be done" with a thing says what may be done with it: the verb's
// dictionary form and ことができる (安全に取り除くことができる, was 取り除かれる
// ことができる).  A living subject keeps the passive, so that "he can be
// seen" does not become "he can see".
TEST(E2jPackageDescriptions, WhatCanBeDoneWithAThingIsSaidActively) {
    StyledTranslation const cases[] = {
        {"It can safely be removed.", "それは安全に取り除くことができる。", "それは安全に取り除くことができます。"},
        {"This option can be set in the file.", "このオプションはファイルで設定することができる。",
         "このオプションはファイルで設定することができます。"},
        {"The file could not be found.", "ファイルは見つけることができなかった。",
         "ファイルは見つけることができませんでした。"},
        {"He can be seen from the window.", "彼は窓から見られることができる。", "彼は窓から見られることができます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
