// e2j on the punctuation inside sentences of READMEs and licences: remarks
// in parentheses that limit, deny or add to what comes before them, a dash,
// a semicolon or a colon between two sentences, and a dash before a purpose.
// Each sentence must parse whole (a sentence over all of it, not glue) and
// give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// "(or higher)" alone limits the version before it; "(but not X)" sets X
// aside and ends plainly (ただし…ではない); "(not recommended)" denies a
// passive participle (推奨されない); "(that is, ...)" restates (すなわち、).
TEST(E2jPunctuation, RemarksThatLimitDenyOrRestate) {
    StyledTranslation const cases[] = {
        {"Use version 1.00 (or higher).", "バージョン１.００（以上）を使え。", "バージョン１.００（以上）を使ってください。"},
        {"Install Debian 10 (or later).", "Debian １０（以降）をインストールしろ。",
         "Debian １０（以降）をインストールしてください。"},
        {"He reads the book (but not the manual).", "彼は本（ただしマニュアルではない）を読む。",
         "彼は本（ただしマニュアルではない）を読みます。"},
        {"Read the book (not recommended).", "本（推奨されない）を読め。", "本（推奨されない）を読んでください。"},
        {"The file is provided (not installed by the script).", "ファイルは提供される（スクリプトによってインストールされない）。",
         "ファイルは提供されます（スクリプトによってインストールされない）。"},
        {"The file is old (that is, it is not new).", "ファイルは古い（すなわち、それは新しくない）。",
         "ファイルは古いです（すなわち、それは新しくありません）。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A remark may be a verb phrase with its modal after a conjunction, a verb
// phrase in the third person saying what the thing before does, a clause
// ended by its own exclamation mark, or a list left unfinished (…); "at
// least" before a number is 少なくとも.
TEST(E2jPunctuation, RemarksOfVerbPhrasesClausesAndLists) {
    StyledTranslation const cases[] = {
        {"The program is useful (but can also be slow).", "プログラムは有用だ（しかしまた遅いことがある）。",
         "プログラムは有用です（しかしまた遅いことがある）。"},
        {"The package needs PyQt (uses the main loop).", "パッケージは PyQt （メインループを使う）を必要とする。",
         "パッケージは PyQt （メインループを使う）を必要とします。"},
        {"He came home (and she cooked dinner!).", "彼は帰った（そして彼女は晩ご飯を料理した！）。",
         "彼は帰りました（そして彼女は晩ご飯を料理しました！）。"},
        {"The symlinks (gcc, g++, ...) are not handled.", "symlinks （gcc 、 g++ 、…）は処理されない。",
         "symlinks （gcc 、 g++ 、…）は処理されません。"},
        {"Do not change the file (for at least one project) during the build.",
         "ビルドの間ファイル（少なくとも一つのプロジェクトのために）を変えるな。",
         "ビルドの間ファイル（少なくとも一つのプロジェクトのために）を変えないでください。"},
        {"The test needs at least two files.", "テストは少なくとも二つのファイルを必要とする。",
         "テストは少なくとも二つのファイルを必要とします。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A dash, a semicolon or a colon between two sentences keeps both in their
// order, each in the sentence's style; an infinitive of purpose after a dash
// goes first, as one after a comma does (共有するために、).
TEST(E2jPunctuation, SentencesJoinedByADashASemicolonOrAColon) {
    StyledTranslation const cases[] = {
        {"Don't skip this - it is an important step!", "これを抜かすな―それは重要な段だ！",
         "これを抜かさないでください―それは重要な段です！"},
        {"The file is old - the book is new.", "ファイルは古い―本は新しい。", "ファイルは古いです―本は新しいです。"},
        {"Run the program; it is accurate.", "プログラムを実行しろ；それは正確だ。",
         "プログラムを実行してください；それは正確です。"},
        {"If the file is old, read the book; it is good.", "ファイルが古かったら、本を読め；それは良い。",
         "ファイルが古かったら、本を読んでください；それは良いです。"},
        {"The answer is simple: the file must be old.", "答えは簡単だ：ファイルは古くなければならない。",
         "答えは簡単です：ファイルは古くなければなりません。"},
        {"The license protects your freedom--to share the program.",
         "ライセンスはプログラムを共有するために、あなたのフリーダムを守る。",
         "ライセンスはプログラムを共有するために、あなたのフリーダムを守ります。"},
        {"The program needs two files: the book and the manual.", "プログラムはファイルを二つ必要とする：本とマニュアル。",
         "プログラムはファイルを二つ必要とします：本とマニュアル。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A condition in parentheses after a noun, alone or after what a conjunction
// adds, goes before what it holds for and takes no comma of its own before
// the closing parenthesis; a remark after the full stop, or ending a line
// without one, follows its sentence.
TEST(E2jPunctuation, ConditionsInParenthesesAndRemarksAfterTheSentence) {
    StyledTranslation const cases[] = {
        {"The manual (if the library is installed)", "マニュアル（ライブラリがインストールされたら）",
         "マニュアル（ライブラリがインストールされたら）"},
        {"Read the manual (the book if git is installed).", "マニュアル（git がインストールされたら、本）を読め。",
         "マニュアル（git がインストールされたら、本）を読んでください。"},
        {"He came home. (see the book for details)", "彼は帰った。（詳細については本を見ろ）",
         "彼は帰りました。（詳細については本を見てください）"},
        {"Read the book (but if you are busy, read the manual!)",
         "本を読め（しかしあなたが忙しかったら、マニュアルを読め！）",
         "本を読んでください（しかしあなたが忙しかったら、マニュアルを読んでください！）"},
        {"Open the box (but not the door).", "箱（ただしドアではない）を開けろ。", "箱（ただしドアではない）を開けてください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
