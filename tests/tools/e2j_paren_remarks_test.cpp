// e2j translate on the remarks in parentheses of READMEs and licences: remarks
// of several pieces, "only", "e.g.," with its comma, relative clauses, whole
// sentences in parentheses and lettered list items, in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A remark of several pieces keeps them in order with their commas or
// semicolons, after the noun it is about.
TEST(E2jParenRemarks, PiecesKeepTheirOrderAndCommas) {
    StyledTranslation const cases[] = {
        {"Install doxygen (optional, needed for the manual).",
         "doxygen （任意、マニュアルのために必要とされた）をインストールしろ。",
         "doxygen （任意、マニュアルのために必要とされた）をインストールしてください。"},
        {"Read the book (for the test; optional).", "本（テストのために；任意）を読め。",
         "本（テストのために；任意）を読んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "only" after a noun phrase in parentheses limits it (のみ); "e.g.," and
// "i.e.," keep their comma; a relative clause, or a participle phrase after
// "or", stays after its noun in its plain form.
TEST(E2jParenRemarks, OnlyExamplesAndRelativeClauses) {
    StyledTranslation const cases[] = {
        {"Read the book (x86 only).", "本（x86 のみ）を読め。", "本（x86 のみ）を読んでください。"},
        {"Read the file (i.e., the manual).", "ファイル（すなわち、マニュアル）を読め。",
         "ファイル（すなわち、マニュアル）を読んでください。"},
        {"The book (which she wrote) is old.", "本（彼女が書いた）は古い。", "本（彼女が書いた）は古いです。"},
        {"Copy the program (or modified by you).", "プログラム（またはあなたによって変更された）をコピーしろ。",
         "プログラム（またはあなたによって変更された）をコピーしてください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A sentence wholly in parentheses with its stop outside them, and a list
// item lettered "(a)" or "(A)", the letter kept as written.
TEST(E2jParenRemarks, WholeSentencesAndLetteredItems) {
    StyledTranslation const cases[] = {
        {"(The file is old).", "（ファイルは古い）。", "（ファイルは古いです）。"},
        {"(a) Keep the notice.", "（a）掲示を保て。", "（a）掲示を保ってください。"},
        {"(A) Source files:", "（A）ソースファイル：", "（A）ソースファイル："},
    };
    ExpectPlainAndPolite(cases);
}

// "or later" limits a version (以降), "if any" is もしあれば, "thanks to"
// のおかげで; an adverbial with its comma may open the remark.
TEST(E2jParenRemarks, VersionsConditionsAndLeadingAdverbials) {
    StyledTranslation const cases[] = {
        {"New systems (Debian 2.2 or later) will have a real directory.",
         "新しいシステム（Debian ２.２以降）がリアルなディレクトリを持っている。",
         "新しいシステム（Debian ２.２以降）がリアルなディレクトリを持っています。"},
        {"The latest release (if any) is available.", "最新のリリース（もしあれば）は利用可能だ。",
         "最新のリリース（もしあれば）は利用可能です。"},
        {"Read the book (for example, the manual).", "本（例えば、マニュアル）を読め。",
         "本（例えば、マニュアル）を読んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A line naming a thing, the white of a column and a remark; a remark on a
// line of its own.
TEST(E2jParenRemarks, RemarksInColumnsAndOnTheirOwnLines) {
    StyledTranslation const cases[] = {
        {"busybox            (used by the tests)", "busybox （テストによって使われた）",
         "busybox （テストによって使われた）"},
        {"(thanks to Andreas Tobler)", "（Andreas Tobler のおかげで）", "（Andreas Tobler のおかげで）"},
    };
    ExpectPlainAndPolite(cases);
}

// An adjective in parentheses before its noun says more of the noun, as one
// without them does, in its form before a noun (（任意の）); such sentences
// had fallen apart around the parentheses.
TEST(E2jParenRemarks, AnAdjectiveInParenthesesBeforeItsNounSaysMoreOfIt) {
    StyledTranslation const cases[] = {
        {"Give the (optional) name of the file.", "ファイルの（任意の）名前を与えろ。",
         "ファイルの（任意の）名前を与えてください。"},
        {"The (optional) label is printed first.", "（任意の）ラベルはまず印刷される。",
         "（任意の）ラベルはまず印刷されます。"},
        {"Write the result to an (existing) empty file.", "（既存の）空のファイルに結果を書け。",
         "（既存の）空のファイルに結果を書いてください。"},
        {"The server keeps a (small) cache of recent requests.", "サーバは新しいリクエストの（小さい）キャッシュを保つ。",
         "サーバは新しいリクエストの（小さい）キャッシュを保ちます。"},
        {"It is better to use (per-host) settings in the configuration file.",
         "設定ファイルの（per-host）設定を使うことは良い。", "設定ファイルの（per-host）設定を使うことは良いです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
