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
         "その目標は構造を印刷する速い方法を提供する簡単な道具になることだ。",
         "その目標は構造を印刷する速い方法を提供する簡単な道具になることです。"},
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

// The name between "Rust" and "crate" is the crate's, kept as written even
// where it is a common word (parking, caps) or one no dictionary knows
// (widestring); "pulling in" dependencies is 取り込む.
TEST(E2jPackageDescriptions, TheNameOfARustCrateIsKeptAsWritten) {
    StyledTranslation const cases[] = {
        {"This package contains the source for the Rust parking crate.",
         "このパッケージは Rust parking クレートのためのソースを含む。",
         "このパッケージは Rust parking クレートのためのソースを含みます。"},
        {"The Rust widestring crate is small.", "Rust widestring クレートは小さい。", "Rust widestring クレートは小さいです。"},
        {"This metapackage enables feature \"std\" for the Rust caps crate, by pulling in any additional dependencies "
         "needed by that feature.",
         "このメタパッケージはその機能によって必要とされた追加の依存関係を取り込むことによって、 Rust caps "
         "クレートのために「std」機能を有効にする。",
         "このメタパッケージはその機能によって必要とされた追加の依存関係を取り込むことによって、 Rust caps "
         "クレートのために「std」機能を有効にします。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A share of a whole said without a determiner is 一部 (KDE 教育モジュール
// の一部, was 部分); with one, or an adjective, it stays 部分.  Debugging
// symbols are デバッグシンボル, not marks (記号).
TEST(E2jPackageDescriptions, PartOfAWholeAndDebuggingSymbols) {
    StyledTranslation const cases[] = {
        {"This package is part of the KDE education module.", "このパッケージは KDE 教育モジュールの一部だ。",
         "このパッケージは KDE 教育モジュールの一部です。"},
        {"It is part of the GNOME desktop.", "それは GNOME デスクトップの一部だ。", "それは GNOME デスクトップの一部です。"},
        {"Read the first part of the book.", "本の最初の部分を読め。", "本の最初の部分を読んでください。"},
        {"This package contains the debugging symbols.", "このパッケージはデバッグシンボルを含む。",
         "このパッケージはデバッグシンボルを含みます。"},
        {"This package provides the detached debug symbols for the kernel.",
         "このパッケージはカーネルのための切り離されたデバッグシンボルを提供する。",
         "このパッケージはカーネルのための切り離されたデバッグシンボルを提供します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Verbs of making a thing so (enable, disable, deprecate) end in する in
// every form (有効にする, 有効にしない, 有効にしろ), not in a godan す.
TEST(E2jPackageDescriptions, VerbsOfMakingAThingSoEndInSuru) {
    StyledTranslation const cases[] = {
        {"It enables the feature.", "それは機能を有効にする。", "それは機能を有効にします。"},
        {"It does not enable the cache.", "それはキャッシュを有効にしない。", "それはキャッシュを有効にしません。"},
        {"Enable the cache.", "キャッシュを有効にしろ。", "キャッシュを有効にしてください。"},
        {"It disables the cache.", "それはキャッシュを無効にする。", "それはキャッシュを無効にします。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A thing described in the present as made so is in the state its making
// left it (Go で書かれている, C で実装されている, was 書かれる); acts done
// again and again and the past keep the passive's own form.
TEST(E2jPackageDescriptions, AThingMadeSoIsInThatState) {
    StyledTranslation const cases[] = {
        {"It is written in Go.", "それは Go で書かれている。", "それは Go で書かれています。"},
        {"The library is implemented as a set of modules.", "ライブラリはモジュールのセットとして実装されている。",
         "ライブラリはモジュールのセットとして実装されています。"},
        {"It is not written in Go.", "それは Go で書かれていない。", "それは Go で書かれていません。"},
        {"The letter was written in English.", "手紙は英語で書かれた。", "手紙は英語で書かれました。"},
        {"The output is written to a file.", "出力はファイルに書かれる。", "出力はファイルに書かれます。"},
        {"It is distributed under the GPL.", "それは GPL の下で配布される。", "それは GPL の下で配布されます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "not" and a participle phrase after a noun deny the phrase alone, not the
// clause's verb (結ばれない共通点を提供する, was 提供しない).
TEST(E2jPackageDescriptions, ANegatedParticiplePhraseKeepsItsNegation) {
    StyledTranslation const cases[] = {
        {"This library provides some common features not tied to a particular web application.",
         "このライブラリは特定のウェブアプリケーションに結ばれないいくつかの共通点を提供する。",
         "このライブラリは特定のウェブアプリケーションに結ばれないいくつかの共通点を提供します。"},
        {"It installs the tools not listed below.", "それは以下で列挙されないツールをインストールする。",
         "それは以下で列挙されないツールをインストールします。"},
        {"The program reads files not found in the list.", "プログラムはリストで見つけられないファイルを読む。",
         "プログラムはリストで見つけられないファイルを読みます。"},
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

// Examples after "such as" come before the noun they are examples of, with
// など (PNG と JPEG などの形式, was のような); "for each X" is one for every X
// (ユーザーごとに, ファイルごとの, was 各ユーザーのために).
TEST(E2jPackageDescriptions, ExamplesAfterSuchAsAndOneForEach) {
    StyledTranslation const cases[] = {
        {"It supports formats such as PNG and JPEG.", "それは PNG と JPEG などの形式をサポートする。",
         "それは PNG と JPEG などの形式をサポートします。"},
        {"The package contains tools such as a compiler and a linker.", "パッケージはコンパイラとリンカなどのツールを含む。",
         "パッケージはコンパイラとリンカなどのツールを含みます。"},
        {"The program reads files in formats such as CSV and XML.", "プログラムは CSV と XML などの形式でファイルを読む。",
         "プログラムは CSV と XML などの形式でファイルを読みます。"},
        {"It runs on systems such as Linux.", "それは Linux などのシステム上で動作する。",
         "それは Linux などのシステム上で動作します。"},
        {"A log file is created for each user.", "ログファイルがユーザーごとに作成される。",
         "ログファイルがユーザーごとに作成されます。"},
        {"The tool prints one line for each file.", "ツールはファイルごとの一行を表示する。",
         "ツールはファイルごとの一行を表示します。"},
        {"For each file, the size is printed.", "ファイルごとに、サイズは表示される。",
         "ファイルごとに、サイズは表示されます。"},
        {"A report is printed for each of the files.", "報告がファイルのそれぞれに表示される。",
         "報告がファイルのそれぞれに表示されます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An adjective with its phrase after a comma ("useful as a cache",
// "suitable for testing") says more of the noun before the comma, as it
// does without the comma: it goes before that noun (キャッシュとして有用な
// …テーブル), instead of trailing the clause glued in English order.
TEST(E2jPackageDescriptions, AnAdjectivePhraseAfterACommaDescribesTheNounBefore) {
    StyledTranslation const cases[] = {
        {"The library provides a fast hash table for C, useful as a cache.",
         "ライブラリはキャッシュとして有用な C のための速いハッシュテーブルを提供する。",
         "ライブラリはキャッシュとして有用な C のための速いハッシュテーブルを提供します。"},
        {"This package contains a small web server, suitable for testing.",
         "このパッケージはテストに適切な小さいウェブサーバを含む。", "このパッケージはテストに適切な小さいウェブサーバを含みます。"},
        {"It ships a set of scripts, compatible with older versions of the tool.",
         "それはツールの古いバージョンと互換のスクリプトのセットを同梱する。",
         "それはツールの古いバージョンと互換のスクリプトのセットを同梱します。"},
        {"The program writes a short report, available in the log directory.",
         "プログラムはログディレクトリで利用可能な短い報告を書く。", "プログラムはログディレクトリで利用可能な短い報告を書きます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An -ing form after "for" or "by" keeps the phrases after it as its verb's:
// an intransitive verb's partner (USB デバイスとやり取りする, リモートの
// サーバに接続する, was を持つやり取り and サーバの接続), and a doing by
// which the main verb's is done says how, even where the parse hung it on
// the object (キャッシュすることによって性能を, was によっての性能).
TEST(E2jPackageDescriptions, AnIngFormAfterAPrepositionKeepsItsPhrases) {
    StyledTranslation const cases[] = {
        {"It is a small library for interacting with USB devices.", "それは USB デバイスとやり取りするための小さいライブラリだ。",
         "それは USB デバイスとやり取りするための小さいライブラリです。"},
        {"It is a client library for connecting to remote servers.",
         "それはリモートのサーバに接続するためのクライアントライブラリだ。",
         "それはリモートのサーバに接続するためのクライアントライブラリです。"},
        {"It improves performance by caching query results.", "それはクエリ結果をキャッシュすることによって性能を改善する。",
         "それはクエリ結果をキャッシュすることによって性能を改善します。"},
        {"The tool speeds up the build by caching compiled objects.",
         "ツールはコンパイルされたオブジェクトをキャッシュすることによってビルドを高速化する。",
         "ツールはコンパイルされたオブジェクトをキャッシュすることによってビルドを高速化します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
