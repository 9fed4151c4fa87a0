// e2j translate over the predicates real prose is made of: participle
// phrases after verbs and nouns, and what a verb phrase says beyond its
// verb, in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "using a knife" says how: its verb in the て form, before the verb phrase.
// A participle after a noun says more of it, before it in plain form: an
// -ing one in the dictionary form, a passive one in the past passive.  An
// adverb before a passive participle keeps its place before the verb.
TEST(E2jPredicates, ParticiplePhrasesReadAsJapanese) {
    StyledTranslation const cases[] = {
        {"He cut the bread using a knife.", "彼はナイフを使ってパンを切った。", "彼はナイフを使ってパンを切りました。"},
        {"The letter was written using a pen.", "手紙はペンを使って書かれた。", "手紙はペンを使って書かれました。"},
        {"I read the letter written by Mary.", "私はメアリーによって書かれた手紙を読んだ。",
         "私はメアリーによって書かれた手紙を読みました。"},
        {"The book written in English is easy.", "英語で書かれた本は易しい。", "英語で書かれた本は易しいです。"},
        {"The students using the library are busy.", "図書館を使う学生は忙しい。", "図書館を使う学生は忙しいです。"},
        {"The window was also broken.", "窓はまた壊れていた。", "窓はまた壊れていました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A verb that takes its object after a preposition reads as one verb, its
// object taking the particle Japanese gives it (に依存する, を参照する,
// から成る); "mean" is 意味する.
TEST(E2jPredicates, VerbsWithAPrepositionalObjectReadAsJapanese) {
    StyledTranslation const cases[] = {
        {"The program depends on the library.", "プログラムはライブラリに依存する。", "プログラムはライブラリに依存します。"},
        {"Please refer to the manual.", "マニュアルを参照してください。", "マニュアルを参照してください。"},
        {"The team consists of five students.", "チームは五人の学生から成る。", "チームは五人の学生から成ります。"},
        {"This word means a dog.", "この言葉は犬を意味する。", "この言葉は犬を意味します。"},
    };
    ExpectPlainAndPolite(cases);
}

// An infinitive after be: what the subject is (ことだ); "able to" is
// ことができる, negated and in the past as "can" is; "free to" gives leave
// as てもいい; what one is allowed to do is the passive's subject.
TEST(E2jPredicates, InfinitivesAfterBeReadAsJapanese) {
    StyledTranslation const cases[] = {
        {"My dream is to visit Japan.", "私の夢は日本を訪問することだ。", "私の夢は日本を訪問することです。"},
        {"He is able to read Japanese.", "彼は日本語を読むことができる。", "彼は日本語を読むことができます。"},
        {"She was not able to swim.", "彼女は泳ぐことができなかった。", "彼女は泳ぐことができませんでした。"},
        {"You are free to change the program.", "あなたはプログラムを変えてもいい。",
         "あなたはプログラムを変えてもいいです。"},
        {"You are allowed to copy the program.", "あなたはプログラムをコピーすることが許される。",
         "あなたはプログラムをコピーすることが許されます。"},
    };
    ExpectPlainAndPolite(cases);
}

// "shall" lays down what holds (ものとする), "need not" leaves a thing undone
// (なくてもいい); "must", "should", "can" and "could" before an adjective or
// a noun spell be with them (小さくなければならない, ライブラリであるべきだ,
// 遅いことがある, ライブラリかもしれない).
TEST(E2jPredicates, ModalsBeforeBeAndInLicencesReadAsJapanese) {
    StyledTranslation const cases[] = {
        {"Such use shall not be construed as a distribution.", "そのような使用が配布として解釈されないものとする。",
         "そのような使用が配布として解釈されないものとします。"},
        {"The license shall be void.", "ライセンスは無効であるものとする。", "ライセンスは無効であるものとします。"},
        {"This License shall apply to the program.", "このライセンスはプログラムに当てはまるものとする。",
         "このライセンスはプログラムに当てはまるものとします。"},
        {"The files need not be the same.", "ファイルは同じでなくてもいい。", "ファイルは同じでなくてもいいです。"},
        {"The program must be small.", "プログラムは小さくなければならない。", "プログラムは小さくなければなりません。"},
        {"The notice must not be long.", "掲示は長くてはいけない。", "掲示は長くてはいけません。"},
        {"The program should be a library.", "プログラムはライブラリであるべきだ。", "プログラムはライブラリであるべきです。"},
        {"The program can be slow.", "プログラムは遅いことがある。", "プログラムは遅いことがあります。"},
        {"The program could be a library.", "プログラムはライブラリかもしれない。", "プログラムはライブラリかもしれません。"},
    };
    ExpectPlainAndPolite(cases);
}

// "no longer" negates its clause (もはや ... ない); the adverbs and verbs of
// software's notes read as such (おそらく, まず, 作り直された, 移動された).
TEST(E2jPredicates, AdverbsAndVerbsOfSoftwaresNotesReadAsJapanese) {
    StyledTranslation const cases[] = {
        {"The file is no longer supported.", "ファイルはもはやサポートされない。", "ファイルはもはやサポートされません。"},
        {"The program no longer works.", "プログラムはもはや動作しない。", "プログラムはもはや動作しません。"},
        {"GDK has been reworked.", "GDK は作り直された。", "GDK は作り直されました。"},
        {"The file has been moved to the directory.", "ファイルはディレクトリに移動された。",
         "ファイルはディレクトリに移動されました。"},
        {"The program will likely work.", "プログラムはおそらく動作する。", "プログラムはおそらく動作します。"},
        {"You should first read the manual.", "あなたはまずマニュアルを読むべきだ。", "あなたはまずマニュアルを読むべきです。"},
    };
    ExpectPlainAndPolite(cases);
}

// "X is:" says that what X is follows the colon (次のとおりだ：), "as
// follows" has no word of its own there; be with a clause of reason or time
// says what the subject comes down to (からだ, ときだ).
TEST(E2jPredicates, BeBeforeAColonOrAClauseReadsAsJapanese) {
    StyledTranslation const cases[] = {
        {"These are:", "これらは次のとおりだ：", "これらは次のとおりです："},
        {"Its main features are:", "その主な機能は次のとおりだ：", "その主な機能は次のとおりです："},
        {"The current organization is as follows:", "現在の組織は次のとおりだ：", "現在の組織は次のとおりです："},
        {"The official web site is:", "公式のウェブサイトは次のとおりだ：", "公式のウェブサイトは次のとおりです："},
        {"This is because the program is slow.", "これはプログラムが遅いからだ。", "これはプログラムが遅いからです。"},
        {"This is because he is a student.", "これは彼が学生だからだ。", "これは彼が学生だからです。"},
        {"The one exception is when the file is old.", "一つの例外はファイルが古いときだ。",
         "一つの例外はファイルが古いときです。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
