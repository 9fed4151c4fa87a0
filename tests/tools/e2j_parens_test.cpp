// e2j translate on remarks in parentheses: each stays after the Japanese of
// the phrase or clause it is about, whole, in （）, in plain and in polite
// style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A remark about the whole clause follows the clause's verb and its ending,
// before the stop; a verb phrase in it is a plain clause of its own, and a
// subordinate clause in it takes no comma.
TEST(E2jParens, ClauseRemarkFollowsTheVerbAndItsEnding) {
    StyledTranslation const cases[] = {
        {"I stayed home (because it rained).", "私は家にいた（雨が降ったので）。", "私は家にいました（雨が降ったので）。"},
        {"You must keep the notice (if you copy the program).",
         "あなたは掲示を保たなければならない（あなたがプログラムをコピーしたら）。",
         "あなたは掲示を保たなければなりません（あなたがプログラムをコピーしたら）。"},
        {"Open the box (and eat the cake).", "箱を開けろ（そしてケーキを食べる）。",
         "箱を開けてください（そしてケーキを食べる）。"},
        {"He came home (and she cooked dinner).", "彼は帰った（そして彼女は晩ご飯を料理した）。",
         "彼は帰りました（そして彼女は晩ご飯を料理しました）。"},
    };
    ExpectPlainAndPolite(cases);
}

// A noun phrase or an adjective a remark adds stays after its noun, and the
// noun's particle after the parenthesis; "and" there is および.
TEST(E2jParens, PhraseRemarkStaysAfterItsNoun) {
    StyledTranslation const cases[] = {
        {"He has a dog (and a cat).", "彼は犬（および猫）を持っている。", "彼は犬（および猫）を持っています。"},
        {"The program (or the library) is free.", "プログラム（またはライブラリ）は自由だ。",
         "プログラム（またはライブラリ）は自由です。"},
        {"The cat (old) sleeps.", "猫（古い）は眠る。", "猫（古い）は眠ります。"},
    };
    ExpectPlainAndPolite(cases);
}

// A list item's letter or number and its closing parenthesis stay before
// the item.
TEST(E2jParens, ListMarkStaysBeforeItsItem) {
    StyledTranslation const cases[] = {
        {"b) Keep the notice.", "b）掲示を保て。", "b）掲示を保ってください。"},
        {"2) Read the book.", "２）本を読め。", "２）本を読んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
