// e2j on README sentences that go on after a comma, a colon, a conjunction
// or a relative word: clauses of place after "where", reference links of
// Markdown, and the words such sentences need.  Each sentence must parse
// whole (a sentence over all of it, not glue) and give its exact Japanese in
// plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A line defining a reference link is markup, kept as written, whatever its
// label and address hold.
TEST(E2jCommasRelatives, ReferenceLinkDefinitions) {
    StyledTranslation const cases[] = {
        {"[zlib]: https://www.zlib.net/", "[zlib]: https://www.zlib.net/", "[zlib]: https://www.zlib.net/"},
        {"[INSTALL]: INSTALL", "[INSTALL]: INSTALL", "[INSTALL]: INSTALL"},
        {"[svg]:", "[svg]:", "[svg]:"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "where" opening a clause, whole or reduced, says where the main clause
// holds: the clause first, before ところでは, a noun or a な adjective with
// である or な; after a noun the same clause stays that noun's.
TEST(E2jCommasRelatives, ClausesOfPlaceAfterWhere) {
    StyledTranslation const cases[] = {
        {"Changes are possible where the protocol is extensible.",
         "プロトコルが拡張可能なところでは、変更は可能だ。", "プロトコルが拡張可能なところでは、変更は可能です。"},
        {"Where the protocol is a standard, it works.", "プロトコルが基準であるところでは、それは動作する。",
         "プロトコルが基準であるところでは、それは動作します。"},
        {"Where possible, use the library.", "可能なところでは、図書館を使え。",
         "可能なところでは、図書館を使ってください。"},
        {"It is extensible where required.", "必要なところでは、それは拡張可能だ。",
         "必要なところでは、それは拡張可能です。"},
        {"I use systems where the protocol is extensible.", "私はプロトコルが拡張可能なシステムを使う。",
         "私はプロトコルが拡張可能なシステムを使います。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "e.g." after the comma that ends a sentence points to the example on the
// lines after it: the clause takes its full stop, and 例えば follows, with
// the colon when there is one.
TEST(E2jCommasRelatives, ExampleMarkEndingASentence) {
    StyledTranslation const cases[] = {
        {"Run the tests, e.g.:", "テストを実行しろ。例えば：", "テストを実行してください。例えば："},
        {"You can use a wrapper script, e.g.", "あなたはラッパースクリプトを使うことができる。例えば",
         "あなたはラッパースクリプトを使うことができます。例えば"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A subordinate clause set off by commas right after "and" opens the verb
// phrase or the clause "and" joins, and keeps its place there; the comma
// after "and" has no Japanese of its own.
TEST(E2jCommasRelatives, SubordinateClauseRightAfterAnd) {
    StyledTranslation const cases[] = {
        {"It reads the file and, if needed, writes it.", "それはファイルを読んで、必要なら、それを書く。",
         "それはファイルを読んで、必要なら、それを書きます。"},
        {"Please check the list and, if possible, try a snapshot.",
         "リストを調べて、可能なら、スナップショットを試してください。",
         "リストを調べて、可能なら、スナップショットを試してください。"},
        {"It reads the file and, if it is old, it writes it.",
         "それはファイルを読み、それが古かったら、それはそれを書く。",
         "それはファイルを読み、それが古かったら、それはそれを書きます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Adjectives joined by "but": the first in its plain form and が、.
TEST(E2jCommasRelatives, AdjectivesJoinedByBut) {
    StyledTranslation const cases[] = {
        {"It is difficult but also powerful.", "それは難しいが、また強力だ。", "それは難しいが、また強力です。"},
        {"It is useful but slow.", "それは有用だが、遅い。", "それは有用だが、遅いです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "may have to" keeps the negation of "have to" before かもしれない; a name
// ending in s is one thing; "from scratch" and "in sync with" are phrases of
// their own.
TEST(E2jCommasRelatives, WordsOfTheseSentences) {
    StyledTranslation const cases[] = {
        {"It might have to work.", "それは働かなければならないかもしれない。",
         "それは働かなければならないかもしれません。"},
        {"It was rewritten from scratch in C.", "それは C でゼロから書き換えられた。",
         "それは C でゼロから書き換えられました。"},
        {"It stays in sync with how libdbus behaves.", "それは libdbus が振る舞う方法と同期している。",
         "それは libdbus が振る舞う方法と同期しています。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
