// e2j on the parentheses and the prepositions of README prose: a clause
// ending in a preposition whose object the lines after it give, and the
// remarks README writers put in parentheses.  Each sentence must parse whole
// and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A preposition ending the sentence points at the lines after it: 以下 and
// its particle, first in the clause it ends, after a subordinate clause or a
// phrase with its comma, and inside the last of joined predicates.
TEST(E2jParensPrepsRealText, PrepositionsEndingTheSentence) {
    StyledTranslation const cases[] = {
        {"The documentation is installed in", "以下にドキュメントはインストールされる",
         "以下にドキュメントはインストールされます"},
        {"If you build it, extract the archive with:", "あなたがそれをビルドしたら、以下でアーカイブを抽出しろ：",
         "あなたがそれをビルドしたら、以下でアーカイブを抽出してください："},
        {"To read the manual, go to", "マニュアルを読むために、以下に行け", "マニュアルを読むために、以下に行ってください"},
        {"After you install the packages, point your browser to",
         "あなたがパッケージをインストールした後で、以下にあなたのブラウザを指せ",
         "あなたがパッケージをインストールした後で、以下にあなたのブラウザを指してください"},
        {"It is installed on most systems, and can be downloaded from:",
         "それはほとんどのシステム上でインストールされ、以下からダウンロードすることができる：",
         "それはほとんどのシステム上でインストールされ、以下からダウンロードすることができます："},
        {"The file is old, but may be checked with:", "ファイルは古いが、以下で調べられるかもしれない：",
         "ファイルは古いですが、以下で調べられるかもしれません："},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The script a build runs first is a name, not the verb "configure".
TEST(E2jParensPrepsRealText, NamesOfBuildFiles) {
    StyledTranslation const cases[] = {
        {"Run the configure script.", "configureスクリプトを実行しろ。", "configureスクリプトを実行してください。"},
        {" - options to the configure script", " ― configureスクリプトのオプション", " ― configureスクリプトのオプション"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A gerund after a preposition is a clause of its own: after "after" the
// past and 後で, after "before" the dictionary form and 前に, after "for"
// the dictionary form and ために (ための before a noun), after "without" the
// a-form and ずに, and after any other the dictionary form, こと and the
// preposition's particle.
TEST(E2jParensPrepsRealText, GerundsAfterPrepositions) {
    StyledTranslation const cases[] = {
        {"After installing the packages, run it.", "パッケージをインストールした後で、それを実行しろ。",
         "パッケージをインストールした後で、それを実行してください。"},
        {"Read this before installing it.", "それをインストールする前にこれを読め。",
         "それをインストールする前にこれを読んでください。"},
        {"It is a script for building the program.", "それはプログラムをビルドするためのスクリプトだ。",
         "それはプログラムをビルドするためのスクリプトです。"},
        {"Ask questions about using the program.", "プログラムを使うことについての質問を尋ねろ。",
         "プログラムを使うことについての質問を尋ねてください。"},
        {"He left without reading the book.", "彼は本を読まずに出発した。", "彼は本を読まずに出発しました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "log in", "log out": one verb, not a noun and a preposition.
TEST(E2jParensPrepsRealText, LoggingInAndOut) {
    StyledTranslation const cases[] = {
        {"You can log in as the user.", "あなたはユーザーとしてログインすることができる。",
         "あなたはユーザーとしてログインすることができます。"},
        {"Log out and log in again.", "ログアウトして、再びログインしろ。", "ログアウトして、再びログインしてください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Remarks in parentheses: a predicate added after "and", its subject the
// clause's; an adverb and the noun phrase it qualifies; an example of what
// something is done for.  They stay plain in a polite sentence.
TEST(E2jParensPrepsRealText, RemarksInParentheses) {
    StyledTranslation const cases[] = {
        {"The program stops (and uses the file).", "プログラムは止まる（そしてファイルを使う）。",
         "プログラムは止まります（そしてファイルを使う）。"},
        {"You will get the messages (mostly English).", "あなたはメッセージ（主に英語）を受け取る。",
         "あなたはメッセージ（主に英語）を受け取ります。"},
        {"Run the program manually (e.g., to test it).", "手動でプログラムを実行しろ（例えば、それをテストするために）。",
         "手動でプログラムを実行してください（例えば、それをテストするために）。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Joined clauses end in an exclamation mark as a single clause does, inside
// parentheses too.
TEST(E2jParensPrepsRealText, JoinedClausesEndingInAnExclamation) {
    StyledTranslation const cases[] = {
        {"If you find any bugs, please let us know!", "あなたが虫を見つけたら、私達に知らせてください！",
         "あなたが虫を見つけたら、私達に知らせてください！"},
        {"(But if you find any bugs, please let us know!)", "（しかし、あなたが虫を見つけたら、私達に知らせてください！）",
         "（しかし、あなたが虫を見つけたら、私達に知らせてください！）"},
        {"It works and it is fast!", "それは働き、それは速い！", "それは働き、それは速いです！"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// When and how a build does a thing: by default, at configure time, at run
// time.
TEST(E2jParensPrepsRealText, WhenABuildDoesThings) {
    StyledTranslation const cases[] = {
        {"It is enabled by default.", "それはデフォルトで有効だ。", "それはデフォルトで有効です。"},
        {"The file is read at configure time.", "ファイルは configure時に読まれる。", "ファイルは configure時に読まれます。"},
        {"The value can be modified at run time.", "価値は実行時に変更することができる。",
         "価値は実行時に変更することができます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "here" as a link's text follows its verb, in its brackets and with its
// address, and its particle comes after the address.
TEST(E2jParensPrepsRealText, HereAsALinksText) {
    StyledTranslation const cases[] = {
        {"The file can be found [here](https://example.org/cov/).",
         "ファイルは［ここ］（https://example.org/cov/）で見つけることができる。",
         "ファイルは［ここ］（https://example.org/cov/）で見つけることができます。"},
        {"You can check the results [here](https://example.org/a).",
         "あなたは［ここ］（https://example.org/a）で結果を調べることができる。",
         "あなたは［ここ］（https://example.org/a）で結果を調べることができます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
