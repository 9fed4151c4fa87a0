// e2j on the lines of README files that are not plain prose: the items of
// lists that say what a thing does, the fences of blocks of code and the
// code inside them, and what introduces them.  Each line must parse whole (a
// sentence over all of it, not glue) and give its exact Japanese in plain
// and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// An item of a list of what a thing does or did is a predicate whose
// subject, the thing the list is about, goes unsaid; the bullet or the dash
// stays before it.  An auxiliary other than "do" makes no order of it.
TEST(E2jReadmeLines, ListItemsThatArePredicates) {
    StyledTranslation const cases[] = {
        {"- can compile the program", "―プログラムをコンパイルすることができる",
         "―プログラムをコンパイルすることができます"},
        {"  - supports the syntax of GNU C", "  ― GNU C の構文をサポートする", "  ― GNU C の構文をサポートします"},
        {"* Fixed a crash in the parser.", "・パーサのクラッシュを直した。", "・パーサのクラッシュを直しました。"},
        {"- provides a new function.", "―新しい関数を提供する。", "―新しい関数を提供します。"},
        {"- will not change the files.", "―ファイルを変えない。", "―ファイルを変えません。"},
        {"- Install the package", "―パッケージをインストールしろ", "―パッケージをインストールしてください"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A phrase of a preposition ended by a colon heads the lines after it.
TEST(E2jReadmeLines, PrepositionalPhraseBeforeAColon) {
    StyledTranslation const cases[] = {
        {"\t- For Intel X86:", "\t― Intel X86 のために：", "\t― Intel X86 のために："},
        {"For more information:", "詳しくは：", "詳しくは："},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The fence that opens a block of code, with the language the code is in,
// is kept as written.
TEST(E2jReadmeLines, FencesOfCodeBlocks) {
    StyledTranslation const cases[] = {
        {"```sh", "```sh", "```sh"},
        {"``` bash", "``` bash", "``` bash"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A block of code from its opening fence to its closing one is one sentence,
// however short its lines, and is kept as written: its words are no prose.
TEST(E2jReadmeLines, BlocksOfCodeAreKeptAsWritten) {
    StyledTranslation const cases[] = {
        {"```sh\n./configure --prefix=/usr\nmake check\n```", "```sh ./configure --prefix=/usr make check ```",
         "```sh ./configure --prefix=/usr make check ```"},
        {"```python\nimport sys\nprint(sys.argv[1])\n```", "```python import sys print(sys.argv[1]) ```",
         "```python import sys print(sys.argv[1]) ```"},
        {"```\napt-get install -y valgrind nodejs\n```", "``` apt-get install -y valgrind nodejs ```",
         "``` apt-get install -y valgrind nodejs ```"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A line after the shell's prompt is a command, and a directive or a link
// target of reStructuredText is markup: both are kept as written.
TEST(E2jReadmeLines, CommandLinesAndDirectivesAreKeptAsWritten) {
    StyledTranslation const cases[] = {
        {"$ make install", "$ make install", "$ make install"},
        {"  $ ping -c1 localhost", "  $ ping -c1 localhost", "  $ ping -c1 localhost"},
        {".. _Sphinx: http://sphinx.pocoo.org/", ".. _Sphinx: http://sphinx.pocoo.org/",
         ".. _Sphinx: http://sphinx.pocoo.org/"},
        {".. contents::", ".. contents::", ".. contents::"},
        {".. image:: https://img.shields.io/pypi/v/pyjwt.svg\n   :target: https://pypi.python.org/pypi/pyjwt",
         ".. image:: https://img.shields.io/pypi/v/pyjwt.svg    :target: https://pypi.python.org/pypi/pyjwt",
         ".. image:: https://img.shields.io/pypi/v/pyjwt.svg    :target: https://pypi.python.org/pypi/pyjwt"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
