// e2j on the noun phrases of README prose: quantifiers standing for a noun,
// quantities said as adverbs, and verbs whose object a determiner opens.
// Each sentence must parse whole (a sentence over all of it, not glue) and
// give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// "some", "many", "much", "both" and "another" stand for what they count,
// as a subject, an object or before "of".
TEST(E2jDeterminersRealText, QuantifiersStandingForTheirNoun) {
    StyledTranslation const cases[] = {
        {"Some are complete.", "いくつかは完全だ。", "いくつかは完全です。"},
        {"Many are mentioned in the Wiki.", "多くは Wiki で述べられる。", "多くは Wiki で述べられます。"},
        {"It does not know much about data compression.", "それはデータ圧縮についての多くを知らない。",
         "それはデータ圧縮についての多くを知りません。"},
        {"It includes much of this.", "それはこれの多くを含む。", "それはこれの多くを含みます。"},
        {"I like both.", "私は両方を好む。", "私は両方を好みます。"},
        {"It does not rely on another program.", "それは別のプログラムに頼らない。",
         "それは別のプログラムに頼りません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Verbs that take the noun phrase after them as their object: what one
// becomes and what one predates take に.
TEST(E2jDeterminersRealText, VerbsBeforeTheirObject) {
    StyledTranslation const cases[] = {
        {"Every major version will become an LTS release.", "全てのメジャーなバージョンは LTS リリースになる。",
         "全てのメジャーなバージョンは LTS リリースになります。"},
        {"They predate the standard.", "彼らは基準に先立つ。", "彼らは基準に先立ちます。"},
        {"It can emulate the interface.", "それはインターフェースをエミュレートすることができる。",
         "それはインターフェースをエミュレートすることができます。"},
        {"adduser needs a rewrite.", "adduser は書き換えを必要とする。", "adduser は書き換えを必要とします。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "a little", "any more", "any longer" and "this way" are adverbs, before an
// adjective or a verb phrase; "a little" before a noun is 少しの.
TEST(E2jDeterminersRealText, QuantitiesSaidAsAdverbs) {
    StyledTranslation const cases[] = {
        {"It is a little slower than gzip.", "それは少し gzip より遅い。", "それは少し gzip より遅いです。"},
        {"It needs a little help.", "それは少しの助けを必要とする。", "それは少しの助けを必要とします。"},
        {"It cannot be linked any more.", "それはもう結び付けることができない。",
         "それはもう結び付けることができません。"},
        {"This option has no use any longer.", "このオプションはもはや使用を持っていない。",
         "このオプションはもはや使用を持っていません。"},
        {"You can do it this way.", "あなたはこのようにそれをすることができる。",
         "あなたはこのようにそれをすることができます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A phrase between a verb and its object goes before the object, which
// keeps its を.
TEST(E2jDeterminersRealText, PhraseBeforeTheObject) {
    StyledTranslation const cases[] = {
        {"Include in your report the output of gcc.", "あなたの報告で gcc の出力を含め。",
         "あなたの報告で gcc の出力を含んでください。"},
        {"I ate in the park an apple.", "私は公園でりんごを食べた。", "私は公園でりんごを食べました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "make" and "consider" with an object and what they make it or hold it to
// be: that noun phrase takes に before する and と before 見なす.
TEST(E2jDeterminersRealText, WhatAVerbMakesItsObject) {
    StyledTranslation const cases[] = {
        {"You can make this the default.", "あなたはこれをデフォルトにすることができる。",
         "あなたはこれをデフォルトにすることができます。"},
        {"This makes it an ideal system.", "これはそれを理想的なシステムにする。",
         "これはそれを理想的なシステムにします。"},
        {"We might consider it a mistake.", "私達はそれをミスと見なすかもしれない。",
         "私達はそれをミスと見なすかもしれません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Verb forms that double their last consonant, "have a look" with other
// prepositions than "at"; "A." opens an answer.
TEST(E2jDeterminersRealText, VerbFormsAndAnswerMarks) {
    StyledTranslation const cases[] = {
        {"Getting the sources is easy.", "ソースを得ることは易しい。", "ソースを得ることは易しいです。"},
        {"It is cutting the file.", "それはファイルを切っている。", "それはファイルを切っています。"},
        {"It formatted the file.", "それはファイルをフォーマットした。", "それはファイルをフォーマットしました。"},
        {"You can have a look to the locales.", "あなたはロケールを見ることができる。",
         "あなたはロケールを見ることができます。"},
        {"A.", "A 。", "A 。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "that" and "those" point back at what the text has named, as determiner
// or pronoun: その and それ, never あの and あれ.
TEST(E2jDeterminersRealText, ThatAndThosePointBack) {
    StyledTranslation const cases[] = {
        {"The server reads the file and checks that value.", "サーバはファイルを読んで、その値を調べる。",
         "サーバはファイルを読んで、その値を調べます。"},
        {"The program writes a log and sends that log to the administrator.",
         "プログラムはログを書いて、管理人にそのログを送る。", "プログラムはログを書いて、管理人にそのログを送ります。"},
        {"Do not change that.", "それを変えるな。", "それを変えないでください。"},
        {"Those are the default values.", "それらはデフォルト値だ。", "それらはデフォルト値です。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "that" before a name, after a verb taking a clause, opens the clause: the
// name is its subject (Secure Boot が), not a name "that" points at.
TEST(E2jDeterminersRealText, ThatBeforeANameOpensTheClause) {
    StyledTranslation const cases[] = {
        {"This means that Secure Boot is disabled.", "これは Secure Boot が無効だということを意味する。",
         "これは Secure Boot が無効だということを意味します。"},
        {"It checks that Remote Desktop is running.", "それは Remote Desktop が動作しているということを調べる。",
         "それは Remote Desktop が動作しているということを調べます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
