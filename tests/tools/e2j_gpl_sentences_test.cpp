// e2j on the sentences of the GPL and the LGPL: participles joined to
// adjectives before a noun, verbs that say what they make or hold their
// object to be, with an infinitive standing for the object, a condition
// opened by "should", "itself" after an auxiliary, and the words of their
// notices.  Each sentence
// must parse whole and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A participle before a noun joined to an adjective keeps its past passive;
// "and" has no word, "or" is か.
TEST(E2jGplSentences, ParticipleJoinedToAnAdjective) {
    StyledTranslation const cases[] = {
        {"The Foundation may publish revised and/or new versions of the License.",
         "基礎はライセンスの改訂されたか新しいバージョンを公開するかもしれない。",
         "基礎はライセンスの改訂されたか新しいバージョンを公開するかもしれません。"},
        {"It keeps revised and new files.", "それは改訂された新しいファイルを保つ。",
         "それは改訂された新しいファイルを保ちます。"},
        {"It keeps modified or new files.", "それは変更されたか新しいファイルを保つ。",
         "それは変更されたか新しいファイルを保ちます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// What a verb makes its object, or holds it to be: the object takes を, the
// adjective goes before the verb, with と after a verb of holding; "it"
// standing for an infinitive after the adjective gives way to the
// infinitive and こと.
TEST(E2jGplSentences, WhatAVerbMakesOrHoldsItsObjectToBe) {
    StyledTranslation const cases[] = {
        {"Section 10 makes it unnecessary.", "節１０はそれを不要にする。", "節１０はそれを不要にします。"},
        {"You may consider it more useful.", "あなたはそれを有用だと思ってもいい。",
         "あなたはそれを有用だと思ってもいいです。"},
        {"This makes it difficult to make it portable.", "これはそれをポータブルにすることを難しくする。",
         "これはそれをポータブルにすることを難しくします。"},
        {"Some people find it useful to run the server.", "いくつかの人がサーバを実行することを有用だと思う。",
         "いくつかの人がサーバを実行することを有用だと思います。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "should" before the subject opens a condition as "if" does; "prove" with
// an adjective is what the thing turns out to be.
TEST(E2jGplSentences, ConditionOpenedByShould) {
    StyledTranslation const cases[] = {
        {"Should the program prove defective, you must stop.", "プログラムが不良だと判明したら、あなたは止まらなければならない。",
         "プログラムが不良だと判明したら、あなたは止まらなければなりません。"},
        {"Should the program fail, you must stop.", "プログラムが失敗したら、あなたは止まらなければならない。",
         "プログラムが失敗したら、あなたは止まらなければなりません。"},
        {"The program proves defective.", "プログラムは不良だと判明する。", "プログラムは不良だと判明します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "itself" between the auxiliary and its verb is それ自体 before the
// predicate; "electronic and paper mail" is both kinds of mail.
TEST(E2jGplSentences, ItselfAfterAnAuxiliaryAndTheWordsOfNotices) {
    StyledTranslation const cases[] = {
        {"The modified work must itself be a software library.",
         "変更された仕事はそれ自体ソフトウェアライブラリでなければならない。",
         "変更された仕事はそれ自体ソフトウェアライブラリでなければなりません。"},
        {"It uses electronic and paper mail.", "それは電子メールと郵便を使う。", "それは電子メールと郵便を使います。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A long object after the adjective goes first in Japanese, with を, as a
// short one before it does.
TEST(E2jGplSentences, LongObjectAfterTheAdjective) {
    StyledTranslation const cases[] = {
        {"You must keep intact all notices of the absence of any warranty.",
         "あなたは全ての保証の欠如の掲示を無傷に保たなければならない。",
         "あなたは全ての保証の欠如の掲示を無傷に保たなければなりません。"},
        {"Make clear what is believed.", "何が信じられるかを明らかにしろ。", "何が信じられるかを明らかにしてください。"},
        {"Clear the screen.", "画面を消去しろ。", "画面を消去してください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
