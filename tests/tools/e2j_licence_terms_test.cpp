// e2j on the sentences of licences: their lettered and numbered items,
// what a thing is called or held to be, and the words and prepositions of
// their terms and conditions.  Each sentence must parse whole (a sentence
// over all of it, not glue) and give its exact Japanese in plain and in
// polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// An item's letter and parenthesis, or its number and stop, stay before the
// item, which is a sentence of its own; the letter "a" is no article there.
TEST(E2jLicenceTerms, LetteredAndNumberedItems) {
    StyledTranslation const cases[] = {
        {"a) You must keep the notices.", "a）あなたは掲示を保たなければならない。",
         "a）あなたは掲示を保たなければなりません。"},
        {"7. You may charge a fee for the copies.", "７。あなたはコピーのための料金を請求してもいい。",
         "７。あなたはコピーのための料金を請求してもいいです。"},
        {"1.8. \"License\" means this document.", "１.８。「ライセンス」はこの文書を意味する。",
         "１.８。「ライセンス」はこの文書を意味します。"},
        {"b) for the copies you make;", "b）あなたが作るコピーのために；", "b）あなたが作るコピーのために；"},
        {"3) for the files you delete:", "３）あなたが消すファイルのために：", "３）あなたが消すファイルのために："},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A definition names a word in quotes, a determiner as well as a noun.
TEST(E2jLicenceTerms, DefinitionsOfQuotedWords) {
    StyledTranslation const cases[] = {
        {"\"You\" (or \"Your\") means the licensee.", "「あなた」（または「あなたの」）がライセンシーを意味する。",
         "「あなた」（または「あなたの」）がライセンシーを意味します。"},
        {"\"License\" means this document.", "「ライセンス」はこの文書を意味する。",
         "「ライセンス」はこの文書を意味します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "except as" sets an exception as "unless" does, its clause first; the
// reason after a comma goes first too.
TEST(E2jLicenceTerms, ExceptionsAndReasons) {
    StyledTranslation const cases[] = {
        {"You may not modify it except as provided under this License.",
         "このライセンスの下で提供された場合を除いて、あなたはそれを変更してはいけない。",
         "このライセンスの下で提供された場合を除いて、あなたはそれを変更してはいけません。"},
        {"You are not required to accept this License, since you have not signed it.",
         "あなたがそれに署名していないので、あなたはこのライセンスを受け入れることが求められない。",
         "あなたがそれに署名していないので、あなたはこのライセンスを受け入れることが求められません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A noun phrase after a passive participle is what the thing is called or
// held to be, before the verb with と, quoted or not; after a noun the
// participle is a past passive before it.  A phrase after the name is the
// name's ("part of the titles").
TEST(E2jLicenceTerms, WhatAThingIsCalledOrHeldToBe) {
    StyledTranslation const cases[] = {
        {"Section numbers are not considered part of the titles.", "節数はタイトルの一部と思われない。",
         "節数はタイトルの一部と思われません。"},
        {"A file called \"dictionary\" is old.", "「辞書」と呼ばれたファイルが古い。",
         "「辞書」と呼ばれたファイルが古いです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The prepositions of terms and conditions, of one word or several, the
// adverbs licences use, before a verb or after a participle, and the words
// that say more of a noun before it: "thereof", "only", an adjective before a
// participle and its noun.
TEST(E2jLicenceTerms, PrepositionsAndAdverbsOfTerms) {
    StyledTranslation const cases[] = {
        {"The program is distributed subject to the terms of this license.",
         "プログラムはこのライセンスの条項に従って配布される。",
         "プログラムはこのライセンスの条項に従って配布されます。"},
        {"In accordance with section 4, you may copy it.", "節４に従って、あなたはそれをコピーしてもいい。",
         "節４に従って、あなたはそれをコピーしてもいいです。"},
        {"Every program is threatened constantly by software patents.",
         "全てのプログラムはソフトウェア特許によって絶えず脅される。",
         "全てのプログラムはソフトウェア特許によって絶えず脅されます。"},
        {"You may not impose further restrictions.", "あなたは追加の制限を課してはいけない。",
         "あなたは追加の制限を課してはいけません。"},
        {"Read the terms stated herein.", "本書で述べられた条項を読め。", "本書で述べられた条項を読んでください。"},
        {"The recipients' copies are old.", "受取人のコピーは古い。", "受取人のコピーは古いです。"},
        {"You may use portions thereof.", "あなたはその部分を使ってもいい。", "あなたはその部分を使ってもいいです。"},
        {"The new modified files are old.", "新しい変更されたファイルは古い。", "新しい変更されたファイルは古いです。"},
        {"This is the only copy.", "これは唯一のコピーだ。", "これは唯一のコピーです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
