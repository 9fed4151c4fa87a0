// e2j translate on words joined by hyphens, names joined by slashes or
// carrying plus signs, manual pages with their section, and nouns with a
// plural ending in parentheses: each is one word of Japanese.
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
        {"It is a stand-alone mail application.", "それはスタンドアロンのメールアプリケーションだ。",
         "それはスタンドアロンのメールアプリケーションです。"},
        {"It is a type-safe API.", "それは型安全な API だ。", "それは型安全な API です。"},
        {"It offers lower-level interfaces.", "それはより低水準のインターフェースを提供する。",
         "それはより低水準のインターフェースを提供します。"},
        {"It is a well-defined interface.", "それは明確に定義されたインターフェースだ。",
         "それは明確に定義されたインターフェースです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A verb done again, written "re-" with a hyphen, is the verb again: never a
// noun of the dictionary spelt alike (re-creation 気晴らし) or left in English.
TEST(E2jHyphens, AVerbDoneAgainWithAHyphenIsOneVerb) {
    StyledTranslation const cases[] = {
        {"The library allows programs to re-use common dialogs.",
         "ライブラリはプログラムが共通のダイアログを再利用することを可能にする。",
         "ライブラリはプログラムが共通のダイアログを再利用することを可能にします。"},
        {"The installer will re-create the missing files.", "インストーラーは欠けているファイルを再作成する。",
         "インストーラーは欠けているファイルを再作成します。"},
        {"You must re-enable the firewall.", "あなたはファイアウォールを再び有効にしなければならない。",
         "あなたはファイアウォールを再び有効にしなければなりません。"},
        {"Re-use of old keys is not allowed.", "古い鍵の再利用は許可されない。", "古い鍵の再利用は許可されません。"},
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
        {"The polkit D-Bus interface is simple.", "polkit D-Bus インターフェースは簡単だ。",
         "polkit D-Bus インターフェースは簡単です。"},
        {"gcc-ar is a wrapper.", "gcc-ar はラッパーだ。", "gcc-ar はラッパーです。"},
        {"locale-gen reads the file.", "locale-gen はファイルを読む。", "locale-gen はファイルを読みます。"},
        {"dbus-run-session-helper reads the file.", "dbus-run-session-helper はファイルを読む。",
         "dbus-run-session-helper はファイルを読みます。"},
        {"Use ssh-copy-id to install your key.", "あなたのキーをインストールするために ssh-copy-id を使え。",
         "あなたのキーをインストールするために ssh-copy-id を使ってください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A compound of a noun or a name and a combining form the lexicon holds
// ("-based", "-defined", "-like", "-independent") is one adjective of the
// noun's Japanese and the form's.
TEST(E2jHyphens, ANounAndACombiningFormAreOneAdjective) {
    StyledTranslation const cases[] = {
        {"It is a web-based editor.", "それはウェブベースのエディタだ。", "それはウェブベースのエディタです。"},
        {"The program supports user-defined functions.", "プログラムはユーザー定義の関数をサポートする。",
         "プログラムはユーザー定義の関数をサポートします。"},
        {"This is a language-specific option.", "これは言語固有のオプションだ。", "これは言語固有のオプションです。"},
        {"This is a platform-independent format.", "これはプラットフォームに依存しない形式だ。",
         "これはプラットフォームに依存しない形式です。"},
        {"It has an Ispell-like interface.", "それは Ispell のようなインターフェースを持っている。",
         "それは Ispell のようなインターフェースを持っています。"},
        {"The script reads a user-supplied file.", "スクリプトはユーザー提供のファイルを読む。",
         "スクリプトはユーザー提供のファイルを読みます。"},
        {"It is a feature-rich web browser.", "それは機能豊富なウェブブラウザだ。", "それは機能豊富なウェブブラウザです。"},
        {"It reads a comma-separated list.", "それはコンマ区切りのリストを読む。", "それはコンマ区切りのリストを読みます。"},
    };
    ExpectPlainAndPolite(cases);
}

// A number and a unit joined by a hyphen say how long or how large the
// noun after them is: the number in digits with the unit's counter and の.
TEST(E2jHyphens, ANumberAndAUnitSayHowLongOrLarge) {
    StyledTranslation const cases[] = {
        {"We took a ten-minute break.", "私達は１０分の休憩を取った。", "私達は１０分の休憩を取りました。"},
        {"The two-day meeting was long.", "２日間の会議は長かった。", "２日間の会議は長かったです。"},
        {"It is a 64-bit system.", "それは６４ビットのシステムだ。", "それは６４ビットのシステムです。"},
        {"I bought a two-story house.", "私は２階建ての家を買った。", "私は２階建ての家を買いました。"},
        {"It is a three-step process.", "それは３段階のプロセスだ。", "それは３段階のプロセスです。"},
    };
    ExpectPlainAndPolite(cases);
}

// Names paired by a slash ("Erlang/OTP", "TCP/IP") and names with plus signs
// of their own ("C++", "GTK+") are one name kept as written; words of
// English paired by a slash ("and/or") stay words.
TEST(E2jHyphens, ASlashOrPlusSignsWrittenInANameKeepItWhole) {
    StyledTranslation const cases[] = {
        {"It supports ASN.1 in Erlang/OTP.", "それは Erlang/OTP の ASN.1 をサポートする。",
         "それは Erlang/OTP の ASN.1 をサポートします。"},
        {"It uses TCP/IP.", "それは TCP/IP を使う。", "それは TCP/IP を使います。"},
        {"I/O is slow.", "I/O は遅い。", "I/O は遅いです。"},
        {"Install the Pine/Alpine package.", "Pine/Alpine パッケージをインストールしろ。",
         "Pine/Alpine パッケージをインストールしてください。"},
        {"It is written in C++.", "それは C++ で書かれている。", "それは C++ で書かれています。"},
        {"Use it and/or change it.", "それを使うか、それを変えろ。", "それを使うか、それを変えてください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A manual page's name with its section written against it is one name,
// also where the name is an English word ("top", "diff").
TEST(E2jHyphens, AManualPageAndItsSectionAreOneName) {
    StyledTranslation const cases[] = {
        {"See diff(1) for details.", "詳細については diff(1) を見ろ。", "詳細については diff(1) を見てください。"},
        {"The output of top(1) is long.", "top(1) の出力は長い。", "top(1) の出力は長いです。"},
        {"It writes to syslog(3).", "それは syslog(3) に書く。", "それは syslog(3) に書きます。"},
        {"See deb-control(5) for details.", "詳細については deb-control(5) を見ろ。",
         "詳細については deb-control(5) を見てください。"},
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
