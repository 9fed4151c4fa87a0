// e2j on the prepositions, pronouns and everyday words of README and licence
// prose: each sentence parses whole and reads as Japanese in plain and polite
// style, a phrase of a preposition taking its adnominal form before a noun.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A phrase of a preposition after a verb keeps its particle; before a noun
// it takes the form that modifies a noun (内の, を除く, のような, からの).
TEST(E2jFunctionWords, PrepositionsOfRealProse) {
    StyledTranslation const cases[] = {
        {"The file is within the directory.", "ファイルはディレクトリ内にある。", "ファイルはディレクトリ内にあります。"},
        {"Copy the files within the directory.", "ディレクトリ内のファイルをコピーしろ。",
         "ディレクトリ内のファイルをコピーしてください。"},
        {"The files except the manual are old.", "マニュアルを除くファイルは古い。",
         "マニュアルを除くファイルは古いです。"},
        {"The program runs on systems like Linux.", "プログラムは Linux のようなシステム上で動作する。",
         "プログラムは Linux のようなシステム上で動作します。"},
        {"A letter from John arrived.", "ジョンからの手紙が着いた。", "ジョンからの手紙が着きました。"},
        {"The information regarding the license is here.", "ライセンスに関する情報はここにある。",
         "ライセンスに関する情報はここにあります。"},
        {"Due to the change, the program fails.", "変更が原因で、プログラムは失敗する。",
         "変更が原因で、プログラムは失敗します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Reflexive and indefinite pronouns; 誰でも takes no particle as the subject.
TEST(E2jFunctionWords, PronounsAndAdverbs) {
    StyledTranslation const cases[] = {
        {"Anyone can use it.", "誰でもそれを使うことができる。", "誰でもそれを使うことができます。"},
        {"The program normally runs automatically.", "プログラムは通常自動的に動作する。",
         "プログラムは通常自動的に動作します。"},
        {"The package provides a module for each language.", "パッケージは言語ごとのモジュールを提供する。",
         "パッケージは言語ごとのモジュールを提供します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
