// e2j on the long sentences of the shipped licences and of the notices that
// put a program under them: what should have happened already, what a
// program is given out hoping for and without, and the names of the
// licences.  Each sentence must parse whole (a sentence over all of it, not
// glue) and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A modal before the perfect's "have" says what is expected (はず), sure
// (に違いない) or possible (かもしれない) of a thing already done; the verb
// takes its past form, passive or not.
TEST(E2jLicenceSentences, ModalsBeforeThePerfect) {
    StyledTranslation const cases[] = {
        {"You should have received a copy of the license.", "あなたはライセンスのコピーを受け取ったはずだ。",
         "あなたはライセンスのコピーを受け取ったはずです。"},
        {"He must have seen the dog.", "彼は犬を見たに違いない。", "彼は犬を見たに違いないです。"},
        {"It may have changed.", "それは変わったかもしれない。", "それは変わったかもしれません。"},
        {"It should have been changed.", "それは変えられたはずだ。", "それは変えられたはずです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The notice that gives a program out: what it is given out hoping for (a
// clause after "in the hope that", ことを願って), and phrases joined by
// "but" (、しかし), "even" stressing the noun a preposition takes (さえ), and
// a phrase after a semicolon that says more of the clause before it.
TEST(E2jLicenceSentences, WhatAProgramIsGivenOutWithAndWithout) {
    StyledTranslation const cases[] = {
        {"This program is distributed in the hope that it will be useful.",
         "このプログラムはそれが有用だろうということを願って配布される。",
         "このプログラムはそれが有用だろうということを願って配布されます。"},
        {"It is distributed in the hope that it will be useful, but without any warranty.",
         "それはそれが有用だろうということを願って、しかし保証なしで配布される。",
         "それはそれが有用だろうということを願って、しかし保証なしで配布されます。"},
        {"It is distributed without even the implied warranty of merchantability.",
         "それは商品性の黙示の保証さえなしで配布される。", "それは商品性の黙示の保証さえなしで配布されます。"},
        {"It is distributed without any warranty; without even the implied warranty of merchantability.",
         "それは保証なしで配布される；商品性の黙示の保証さえなしで。",
         "それは保証なしで配布されます；商品性の黙示の保証さえなしで。"},
        {"This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even "
         "the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.",
         "このプログラムはそれが有用だろうということを願って、しかし保証なしで配布される；商品性または特定目的への適合"
         "性の黙示の保証さえなしで。",
         "このプログラムはそれが有用だろうということを願って、しかし保証なしで配布されます；商品性または特定目的への適"
         "合性の黙示の保証さえなしで。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "even" keeps its readings outside a prepositional phrase: before a
// comparative and as the adjective of a flat surface.
TEST(E2jLicenceSentences, EvenElsewhere) {
    StyledTranslation const cases[] = {
        {"It is even better.", "それはさらに良い。", "それはさらに良いです。"},
        {"The floor is even.", "床は平らだ。", "床は平らです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The licences by their Japanese names, one noun each whatever comes before
// them; "along with" before a noun is と一緒の, and a library beside a
// licence is code (ライブラリ).
TEST(E2jLicenceSentences, NamesOfTheLicences) {
    StyledTranslation const cases[] = {
        {"You should have received a copy of the GNU General Public License along with this program.",
         "あなたはこのプログラムと一緒の GNU一般公衆ライセンスのコピーを受け取ったはずだ。",
         "あなたはこのプログラムと一緒の GNU一般公衆ライセンスのコピーを受け取ったはずです。"},
        {"You should have received a copy of the GNU Lesser General Public License along with this library.",
         "あなたはこのライブラリと一緒の GNU劣等一般公衆ライセンスのコピーを受け取ったはずだ。",
         "あなたはこのライブラリと一緒の GNU劣等一般公衆ライセンスのコピーを受け取ったはずです。"},
        {"It complements the GNU General Public License, which is a copyleft license designed for free software.",
         "それはフリーソフトウェアのために設計されたコピーレフトライセンスである GNU一般公衆ライセンスを補完する。",
         "それはフリーソフトウェアのために設計されたコピーレフトライセンスである GNU一般公衆ライセンスを補完します。"},
        {"The Free Software Foundation publishes new versions of the General Public License from time to time.",
         "フリーソフトウェア財団は時々一般公衆ライセンスの新しいバージョンを公開する。",
         "フリーソフトウェア財団は時々一般公衆ライセンスの新しいバージョンを公開します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The verbs of the notices: one contacts a person (に連絡する) and receives
// a copy (受け取る).
TEST(E2jLicenceSentences, VerbsOfTheNotices) {
    StyledTranslation const cases[] = {
        {"Please contact the author.", "作者に連絡してください。", "作者に連絡してください。"},
        {"He received a letter from her.", "彼は彼女からの手紙を受け取った。", "彼は彼女からの手紙を受け取りました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
