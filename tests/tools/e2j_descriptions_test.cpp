// e2j on the descriptions of manual pages and package notes that open with
// their verb: the thing described, the subject, goes unsaid, and a verb in
// the third person says what it does (…する, …しない), never an order
// (…しろ, …するな).  Only "do" in its base form, or a verb in its base form,
// gives an order.  Each sentence must parse whole and give its exact
// Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "Does not ..." alone or after a first predicate joined by "and" or "but":
// the negation stays a statement of the unsaid subject.
TEST(E2jDescriptions, ANegatedThirdPersonNoteIsAStatement) {
    StyledTranslation const cases[] = {
        {"Does not follow symbolic links.", "シンボリックリンクに従わない。", "シンボリックリンクに従いません。"},
        {"Does not print the header.", "ヘッダを表示しない。", "ヘッダを表示しません。"},
        {"Reads the input and does not change it.", "入力を読み、それを変えない。", "入力を読み、それを変えません。"},
        {"Copies the files but does not keep the dates.", "ファイルをコピーするが、日付を保たない。",
         "ファイルをコピーしますが、日付を保ちません。"},
        {"Lists the files, but does not open the directory.", "ファイルを列挙するが、ディレクトリを開けない。",
         "ファイルを列挙しますが、ディレクトリを開けません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The same verbs after "do" or "don't", or in their base form, are orders.
TEST(E2jDescriptions, TheBaseFormStaysAnOrder) {
    StyledTranslation const cases[] = {
        {"Do not follow symbolic links.", "シンボリックリンクに従うな。", "シンボリックリンクに従わないでください。"},
        {"Don't remove the directory.", "ディレクトリを削除するな。", "ディレクトリを削除しないでください。"},
        {"Run the command.", "コマンドを実行しろ。", "コマンドを実行してください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Prose opens a sentence with a capital: a word in lower case that no
// dictionary knows opening it is a command's name, the subject, and so are
// such words joined to it, never verbs of an order (addgrp と delgrp は…,
// was グループを addgrpし、 delgrpに変えろ).
TEST(E2jDescriptions, CommandNamesOpeningTheSentenceAreItsSubject) {
    StyledTranslation const cases[] = {
        {"addgrp and delgrp change the groups.", "addgrp と delgrp はグループを変える。",
         "addgrp と delgrp はグループを変えます。"},
        {"addgrp or delgrp changes the groups.", "addgrp または delgrp はグループを変える。",
         "addgrp または delgrp はグループを変えます。"},
        {"gentab reads the table and prints a report.", "gentab はテーブルを読んで、報告を印刷する。",
         "gentab はテーブルを読んで、報告を印刷します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A command's name that is also a word (time 時間, man 男, watch 腕時計, clear
// 明らかな) is kept as typed where it opens the sentence in lower case before
// a verb of the third person or a modal; a grammatical word ("it") and a
// verb of the third person ("creates", a description without its subject)
// keep their reading.
TEST(E2jDescriptions, CommandNamesThatAreWordsOpeningTheSentenceAreItsSubject) {
    StyledTranslation const cases[] = {
        {"time displays a warning message and the exit status.", "time は警告メッセージと終了ステータスを表示する。",
         "time は警告メッセージと終了ステータスを表示します。"},
        {"man formats and displays the manual pages.", "man はマニュアルページをフォーマットし、表示する。",
         "man はマニュアルページをフォーマットし、表示します。"},
        {"clear writes to the standard output.", "clear は標準出力に書く。", "clear は標準出力に書きます。"},
        {"halt and reboot may be used by root.", "halt と reboot は root によって使われるかもしれない。",
         "halt と reboot は root によって使われるかもしれません。"},
        {"col reads from standard input and writes to standard output.",
         "col は標準入力から読んで、標準出力に書く。", "col は標準入力から読んで、標準出力に書きます。"},
        {"creates and manages files.", "ファイルを作成し、管理する。", "ファイルを作成し、管理します。"},
        {"it prints the file.", "それはファイルを表示する。", "それはファイルを表示します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
