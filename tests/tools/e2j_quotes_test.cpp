// e2j translate on quoted text and on tokens that are not English words:
// each structure's sentences with the exact Japanese they give in plain and
// in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// Angle brackets around an address, a mail box or a placeholder hold text,
// not markup: the translation keeps it as written, brackets and all, where
// a noun phrase stands.  A tag this system knows is markup and has no
// Japanese, but it is not lost: it comes back beside the translation.
TEST(E2jQuotes, TextInAngleBracketsIsKeptAsWritten) {
    StyledTranslation const cases[] = {
        {"See <https://www.gnu.org/licenses/>.", "<https://www.gnu.org/licenses/> を見ろ。",
         "<https://www.gnu.org/licenses/> を見てください。"},
        {"Write to <info@example.org> or see <https://example.org/>.",
         "<info@example.org> に書くか、 <https://example.org/> を見ろ。",
         "<info@example.org> に書くか、 <https://example.org/> を見てください。"},
        // The tags come back: those inside the sentence after its translation.
        {"See <b>this</b> file.", "このファイルを見ろ。<b></b>", "このファイルを見てください。<b></b>"},
    };
    ExpectPlainAndPolite(cases);
}

// An option, a path, a file name, an identifier or a version is a name: it
// passes through as written where a noun stands, and before a noun it names
// as a noun does; none of its pieces reads as an English word.
TEST(E2jQuotes, CodeWordsPassThroughAsNames) {
    StyledTranslation const cases[] = {
        {"Use the --color-words option.", "--color-words オプションを使え。", "--color-words オプションを使ってください。"},
        {"Edit /etc/java/accessibility.properties.", "/etc/java/accessibility.properties を編集しろ。",
         "/etc/java/accessibility.properties を編集してください。"},
        {"The file foo_bar.c is small.", "ファイル foo_bar.c は小さい。", "ファイル foo_bar.c は小さいです。"},
        {"Install libxml2 1.2.3.", "libxml2 1.2.3 をインストールしろ。", "libxml2 1.2.3 をインストールしてください。"},
        {"The program reads /etc/passwd.", "プログラムは /etc/passwd を読む。", "プログラムは /etc/passwd を読みます。"},
    };
    ExpectPlainAndPolite(cases);
}

// A verb in quotes names a command: it keeps its English in 「」 and stands
// where a noun does, as an object (with を even when a phrase follows it or
// a participle takes it) or before the noun it names; running a program is
// 実行する and typing a command 入力する.
TEST(E2jQuotes, AQuotedCommandKeepsItsEnglish) {
    StyledTranslation const cases[] = {
        {"Run \"make\".", "「make」を実行しろ。", "「make」を実行してください。"},
        // Its arguments are part of it, a setting written in pieces whole.
        {"Run \"make CC=gcc\".", "「make CC=gcc」を実行しろ。", "「make CC=gcc」を実行してください。"},
        {"Run \"make prefix=/usr install\".", "「make prefix=/usr install」を実行しろ。",
         "「make prefix=/usr install」を実行してください。"},
        {"Type \"make install\" in the directory.", "ディレクトリの「make install」を入力しろ。",
         "ディレクトリの「make install」を入力してください。"},
        {"Install it using `make install`.", "「make install」を使ってそれをインストールしろ。",
         "「make install」を使ってそれをインストールしてください。"},
        {"The \"configure\" script checks the system.", "「configure」スクリプトはシステムを調べる。",
         "「configure」スクリプトはシステムを調べます。"},
        {"The command 'make check' runs the tests.", "コマンド「make check」はテストを実行する。",
         "コマンド「make check」はテストを実行します。"},
    };
    ExpectPlainAndPolite(cases);
}

// A word in quotes is the word named: one thing, whatever its own number
// or person, and an adjective in quotes is still an adjective.
TEST(E2jQuotes, AQuotedWordIsOneNamedThing) {
    StyledTranslation const cases[] = {
        {"\"You\" is a pronoun.", "「あなた」は代名詞だ。", "「あなた」は代名詞です。"},
        {"Read the \"README\" file.", "「README」ファイルを読め。", "「README」ファイルを読んでください。"},
        {"It is an \"official\" release.", "それは「公式」リリースだ。", "それは「公式」リリースです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A value a setting takes, quoted (yes, no, true, false), is the value as
// one types it, kept in English in 「」, not an answer or a truth (「はい」,
// 「本当」); a setting is set to it with に.
TEST(E2jQuotes, AQuotedValueOfASettingKeepsItsEnglish) {
    StyledTranslation const cases[] = {
        {"Set the option to \"yes\".", "「yes」にオプションを設定しろ。", "「yes」にオプションを設定してください。"},
        {"The default is \"no\".", "デフォルトは「no」だ。", "デフォルトは「no」です。"},
        {"If the value is \"true\", the file is removed.", "値が「true」だったら、ファイルは削除される。",
         "値が「true」だったら、ファイルは削除されます。"},
        {"The function returns \"false\" on error.", "関数はエラー時に「false」を返す。",
         "関数はエラー時に「false」を返します。"},
        {"Set the value to 10.", "１０に値を設定しろ。", "１０に値を設定してください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
