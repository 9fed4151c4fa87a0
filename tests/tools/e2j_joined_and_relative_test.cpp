// e2j on the joined phrases and the clauses inside long sentences of README
// files: indirect questions, lists that end without naming all they hold,
// and the like.  Each sentence must parse whole (a sentence over all of it,
// not glue) and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A question word, alone or before its noun, and the clause or infinitive it
// asks about: どの or どんな before the noun, が as the subject, を before a
// clause or an infinitive lacking its object, and か after the plain clause,
// whose copula goes.
TEST(E2jJoinedAndRelative, IndirectQuestions) {
    StyledTranslation const cases[] = {
        {"You must decide which version is your main version.",
         "あなたはどのバージョンがあなたの主なバージョンか決めなければならない。",
         "あなたはどのバージョンがあなたの主なバージョンか決めなければなりません。"},
        {"Check which files are old.", "どのファイルが古いか調べろ。", "どのファイルが古いか調べてください。"},
        {"Use this option to choose which file to read.", "どのファイルを読むか選ぶためにこのオプションを使え。",
         "どのファイルを読むか選ぶためにこのオプションを使ってください。"},
        {"You can choose what to install.", "あなたは何をインストールするか選ぶことができる。",
         "あなたは何をインストールするか選ぶことができます。"},
        {"You have to know what options it can take.",
         "あなたはどんなオプションをそれが取ることができるか知っていなければならない。",
         "あなたはどんなオプションをそれが取ることができるか知っていなければなりません。"},
        {"You must decide which version you want.", "あなたはどのバージョンをあなたが欲しがるか決めなければならない。",
         "あなたはどのバージョンをあなたが欲しがるか決めなければなりません。"},
        // "what" with a clause lacking its object is still the thing it names.
        {"I know what you need.", "私はあなたが必要とするものを知っている。", "私はあなたが必要とするものを知っています。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "and more", "and many others", "and such" end a list of plurals with など;
// a comma before them has no Japanese.
TEST(E2jJoinedAndRelative, ListsEndingInAndMore) {
    StyledTranslation const cases[] = {
        {"It reads files, directories and more.", "それはファイル、ディレクトリなどを読む。",
         "それはファイル、ディレクトリなどを読みます。"},
        {"The program supports PNG, JPEG, GIF, and many others.", "プログラムは PNG 、 JPEG 、 GIF などをサポートする。",
         "プログラムは PNG 、 JPEG 、 GIF などをサポートします。"},
        {"Do not add extra lines to error messages and such.", "エラーメッセージなどに余分な行を追加するな。",
         "エラーメッセージなどに余分な行を追加しないでください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "which" after a comma that ends a clause, where no noun phrase before the
// comma takes it, starts a sentence of its own about これ; where a noun
// phrase takes it, it still goes before that noun.
TEST(E2jJoinedAndRelative, WhichAfterAWholeClause) {
    StyledTranslation const cases[] = {
        {"The program now uses GIO directly, which is useful.", "プログラムは今直接 GIO を使う。これは有用だ。",
         "プログラムは今直接 GIO を使います。これは有用です。"},
        {"It ran quickly, which was good.", "それは速く走った。これは良かった。", "それは速く走りました。これは良かったです。"},
        {"The program uses GIO, which reads the file.", "プログラムはファイルを読む GIO を使う。",
         "プログラムはファイルを読む GIO を使います。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A relative clause after a passive predicate says more of the subject and
// goes before it; after an object, or a phrase ending in a noun, it is that
// noun's.
TEST(E2jJoinedAndRelative, RelativeClauseAfterAPassive) {
    StyledTranslation const cases[] = {
        {"A new version was released that fixes the bug.", "バグを直す新しいバージョンがリリースされた。",
         "バグを直す新しいバージョンがリリースされました。"},
        {"A message is printed which shows the version.", "バージョンを表示するメッセージが表示される。",
         "バージョンを表示するメッセージが表示されます。"},
        {"A child was found who knew the answer.", "答えを知っていた子供が見つけられた。",
         "答えを知っていた子供が見つけられました。"},
        {"The library is used by applications that need the file.",
         "ライブラリはファイルを必要とするアプリケーションによって使われる。",
         "ライブラリはファイルを必要とするアプリケーションによって使われます。"},
        {"The program reads a file which contains the data.", "プログラムはデータを含むファイルを読む。",
         "プログラムはデータを含むファイルを読みます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "and" after a relative clause ending in a noun joins that noun's items,
// which the clause holds together (ヘッダとライブラリを含むパッケージ); a noun
// is joined to the one the clause is said of only where nothing else reads.
TEST(E2jJoinedAndRelative, AndAfterARelativeClauseJoinsItsObject) {
    StyledTranslation const cases[] = {
        {"This is the package which contains headers and libraries for the Foo 2.1 graphics library.",
         "これは Foo ２.１グラフィックスライブラリのためのヘッダとライブラリを含むパッケージだ。",
         "これは Foo ２.１グラフィックスライブラリのためのヘッダとライブラリを含むパッケージです。"},
        {"This is the documentation package which contains manuals and examples for the Qux 4.2 compiler.",
         "これは Qux ４.２コンパイラのためのマニュアルと例を含むドキュメントパッケージだ。",
         "これは Qux ４.２コンパイラのためのマニュアルと例を含むドキュメントパッケージです。"},
        {"It is the metapackage which installs fonts and themes for the desktop.",
         "それはフォントとデスクトップのためのテーマをインストールするメタパッケージだ。",
         "それはフォントとデスクトップのためのテーマをインストールするメタパッケージです。"},
        {"The man who came and his wife are here.", "来た男と彼の妻はここにいる。", "来た男と彼の妻はここにいます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Infinitives joined by "and" or "or", each with its "to": the first in its
// i-form and a comma, or its dictionary form and か、, the last carrying
// the purpose's ために or the verb's own ending.
TEST(E2jJoinedAndRelative, JoinedInfinitives) {
    StyledTranslation const cases[] = {
        {"I went to the park to read and to write.", "私は読み、書くために公園に行った。",
         "私は読み、書くために公園に行きました。"},
        {"It is used to read the file or to write it.", "それはファイルを読むか、それを書くために使われる。",
         "それはファイルを読むか、それを書くために使われます。"},
        {"You may copy it, to read it, and to change it.", "あなたはそれを読み、それを変えるために、それをコピーしてもいい。",
         "あなたはそれを読み、それを変えるために、それをコピーしてもいいです。"},
        {"I want to read the book and to write a letter.", "私は本を読み、手紙を書きたい。",
         "私は本を読み、手紙を書きたいです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A relative clause set off by commas ends at its closing comma: "and" and
// a verb phrase after it join the main clause's verb (…ファイルを読んで、
// それを表示する), unless the clause lists verb phrases of its own; an の
// adjective in it keeps its の before the noun (休暇中の).
TEST(E2jJoinedAndRelative, RelativeClauseSetOffByCommasEndsAtItsComma) {
    StyledTranslation const cases[] = {
        {"The program reads the file, which lists the users, and prints it.",
         "プログラムはユーザーを列挙するファイルを読んで、それを表示する。",
         "プログラムはユーザーを列挙するファイルを読んで、それを表示します。"},
        {"Run the script, which checks the system, and run make.", "システムを調べるスクリプトを実行して、 make を実行しろ。",
         "システムを調べるスクリプトを実行して、 make を実行してください。"},
        {"It uses a tool, which reads the file, sorts the lines, and prints them.",
         "それはファイルを読んで、行を並べ替えて、彼らを表示するツールを使う。",
         "それはファイルを読んで、行を並べ替えて、彼らを表示するツールを使います。"},
        {"My sister, who is currently on holiday, sent me a letter.", "現在休暇中の私の姉妹は手紙を私に送った。",
         "現在休暇中の私の姉妹は手紙を私に送りました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Be with a place in a relative clause is いる when the noun the clause is
// said of is alive, ある otherwise.
TEST(E2jJoinedAndRelative, BeWithAPlaceInARelativeClauseFitsItsNoun) {
    StyledTranslation const cases[] = {
        {"My sister, who is in Osaka, will visit us.", "大阪にいる私の姉妹は私達を訪問する。",
         "大阪にいる私の姉妹は私達を訪問します。"},
        {"The man who is in the room is my father.", "部屋の中にいる男は私の父だ。", "部屋の中にいる男は私の父です。"},
        {"The book that is on the desk is mine.", "机の上にある本は私のものだ。", "机の上にある本は私のものです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
