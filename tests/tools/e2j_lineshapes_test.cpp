// e2j on the shapes of README and licence lines: headings, "name - what it
// is" lines, and lists whose items are sentences of their own.  Each line
// must parse whole (a sentence over all of it, not glue) and give its exact
// Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A heading is a noun phrase, with its full stop or without it.
TEST(E2jLineShapes, HeadingIsANounPhrase) {
    StyledTranslation const cases[] = {
        {"Disclaimer of Warranty.", "保証の免責。", "保証の免責。"},
        {"Installation.", "インストール。", "インストール。"},
        {"The authors of the program", "プログラムの作者", "プログラムの作者"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "NAME - what it is", the columns lined up by white or not: the name, a
// dash, and a noun phrase; or what the named thing does, said without a
// subject of its own, in the clause's style.
TEST(E2jLineShapes, NameDashDescription) {
    StyledTranslation const cases[] = {
        {"README          - this file", "README ―このファイル", "README ―このファイル"},
        {"THANKS   - list of contributors", "THANKS ―貢献者のリスト", "THANKS ―貢献者のリスト"},
        {"ls - Lists the files.", "ls ―ファイルを列挙する。", "ls ―ファイルを列挙します。"},
        {"cp - Copies the files.", "cp ―ファイルをコピーする。", "cp ―ファイルをコピーします。"},
        {"mkdir - Makes a new directory.", "mkdir ―新しいディレクトリを作る。", "mkdir ―新しいディレクトリを作ります。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The items of a list are sentences of their own, each after its bullet and
// on its own line, as is the line that introduces them.
TEST(E2jLineShapes, ListItemsAreSentencesOfTheirOwn) {
    std::string const text = ShellQuoted("The program needs these packages:\n  - a compiler\n  * the manual\n");
    std::string const parsed = E2jStdout("parse " + text).output;
    std::size_t sentences = 0, whole = 0;
    for (std::size_t at = 0; at < parsed.size(); at = parsed.find('\n', at) + 1) {
        if (parsed.compare(at, 2, "# ") == 0) ++sentences;
        if (parsed.compare(at, 13, "sentence yes\n") == 0) ++whole;
        if (parsed.find('\n', at) == std::string::npos) break;
    }
    EXPECT_EQ(sentences, 3u) << parsed;
    EXPECT_EQ(whole, 3u) << parsed;
    EXPECT_EQ(E2jStdout("translate --style 0 " + text).output,
              "プログラムはこれらのパッケージを必要とする：\n  ―コンパイラ\n  ・マニュアル\n");
    EXPECT_EQ(E2jStdout("translate " + text).output,
              "プログラムはこれらのパッケージを必要とします：\n  ―コンパイラ\n  ・マニュアル\n");
}

// A clause with a subordinate clause, ended by a colon or by the doubled
// colon before a block of code, introduces the lines after it.
TEST(E2jLineShapes, JoinedClausesBeforeAColon) {
    StyledTranslation const cases[] = {
        {"If you want to use the library, install it:", "あなたがライブラリを使いたかったら、それをインストールしろ：",
         "あなたがライブラリを使いたかったら、それをインストールしてください："},
        {"When the file is old, you see this message:", "ファイルが古いとき、あなたはこのメッセージを見る：",
         "ファイルが古いとき、あなたはこのメッセージを見ます："},
        {"If you use Debian, run this command::", "あなたが Debian を使ったら、このコマンドを実行しろ：",
         "あなたが Debian を使ったら、このコマンドを実行してください："},
        {"For example::", "例えば：", "例えば："},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "how to ...", "where to ...", the noun phrase a heading names a way or a
// place with, may be a verb's object, and takes を.
TEST(E2jLineShapes, WayToDoSomethingAsAnObject) {
    StyledTranslation const cases[] = {
        {"I know how to swim.", "私は泳ぐ方法を知っている。", "私は泳ぐ方法を知っています。"},
        {"He knows where to find the manual.", "彼はマニュアルを見つける場所を知っている。",
         "彼はマニュアルを見つける場所を知っています。"},
        {"Learn how to use the program.", "プログラムを使う方法を学べ。", "プログラムを使う方法を学んでください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The question words that label the fields of a list of changes ("What:",
// "Why:"), alone or before what they label.
TEST(E2jLineShapes, QuestionWordLabels) {
    StyledTranslation const cases[] = {
        {"Why:", "なぜ：", "なぜ："},
        {"What: the old manual", "何：古いマニュアル", "何：古いマニュアル"},
        {"What: support for PGP", "何： PGP のためのサポート", "何： PGP のためのサポート"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
