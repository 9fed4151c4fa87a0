// e2j on sentences of the other licences shipped with the system: what a
// thing becomes or stays, and the other structures their long terms use.
// Each sentence must parse whole (a sentence over all of it, not glue) and
// give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "become" and "remain" take what their subject becomes or stays: an
// adjective of either kind or a noun phrase, before the verb (有効になる,
// 大きいプログラムになった, 利用可能であり続ける, 節であり続ける).
TEST(E2jOtherLicences, WhatASubjectBecomesOrStays) {
    StyledTranslation const cases[] = {
        {"The licenses become effective.", "ライセンスは有効になる。", "ライセンスは有効になります。"},
        {"The file became a large program.", "ファイルは大きいプログラムになった。",
         "ファイルは大きいプログラムになりました。"},
        {"The source code must remain available.", "ソースコードは利用可能であり続けなければならない。",
         "ソースコードは利用可能であり続けなければなりません。"},
        {"It remains a section of the Document.", "それは文書の節であり続ける。", "それは文書の節であり続けます。"},
        {"The copies remain small.", "コピーは小さくあり続ける。", "コピーは小さくあり続けます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A reflexive after a noun phrase stresses it (パッケージ自体).
TEST(E2jOtherLicences, AReflexiveStressingANoun) {
    StyledTranslation const cases[] = {
        {"You may not charge a fee for this Package itself.",
         "あなたはこのパッケージ自体のための料金を請求してはいけない。",
         "あなたはこのパッケージ自体のための料金を請求してはいけません。"},
        {"The program modifies itself.", "プログラムはそれ自体を変更する。", "プログラムはそれ自体を変更します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A gerund with "the" takes what it acts on after "of" as its object, and
// joined verbs may have an adverb before the last; a suru verb's -ing
// participle after its noun keeps its る.
TEST(E2jOtherLicences, GerundsAndParticiplesOfVerbs) {
    StyledTranslation const cases[] = {
        {"It controls the reading or further copying of the copies.",
         "それはコピーを読むかさらにコピーすることを管理する。",
         "それはコピーを読むかさらにコピーすることを管理します。"},
        {"The copying of the program is free.", "プログラムをコピーすることは自由だ。",
         "プログラムをコピーすることは自由です。"},
        {"You may copy or further distribute the program.", "あなたはプログラムをコピーするかさらに配布してもいい。",
         "あなたはプログラムをコピーするかさらに配布してもいいです。"},
        {"The text preceding the body is short.", "本体に先行するテキストは短い。", "本体に先行するテキストは短いです。"},
        {"The section does not fit the definition.", "節は定義に合わない。", "節は定義に合いません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An adjective parted by a comma alone from a noun with its participle
// keeps the comma, in its attributive form; a licence's name is one noun.
TEST(E2jOtherLicences, AdjectivesPartedByCommasAndLicenceNames) {
    StyledTranslation const cases[] = {
        {"It may publish new, revised versions.", "それは新しい、改訂されたバージョンを公開するかもしれない。",
         "それは新しい、改訂されたバージョンを公開するかもしれません。"},
        {"It is covered by the GNU Free Documentation License.", "それは GNUフリー文書ライセンスによって覆われる。",
         "それは GNUフリー文書ライセンスによって覆われます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
