// e2j on the parentheses and the prepositions of README prose: a clause
// ending in a preposition whose object the lines after it give, and the
// remarks README writers put in parentheses.  Each sentence must parse whole
// and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A preposition ending the sentence points at the lines after it: 以下 and
// its particle, first in the clause it ends, after a subordinate clause or a
// phrase with its comma, and inside the last of joined predicates.
TEST(E2jParensPrepsRealText, PrepositionsEndingTheSentence) {
    StyledTranslation const cases[] = {
        {"The documentation is installed in", "以下にドキュメントはインストールされる",
         "以下にドキュメントはインストールされます"},
        {"If you build it, extract the archive with:", "あなたがそれを建てたら、以下でアーカイブを引抜け：",
         "あなたがそれを建てたら、以下でアーカイブを引抜いてください："},
        {"To read the manual, go to", "マニュアルを読むために、以下に行け", "マニュアルを読むために、以下に行ってください"},
        {"After you install the packages, point your browser to",
         "あなたがパッケージをインストールした後で、以下にあなたの browser を指せ",
         "あなたがパッケージをインストールした後で、以下にあなたの browser を指してください"},
        {"It is installed on most systems, and can be downloaded from:",
         "それはほとんどのシステムの上でインストールされ、以下からダウンロードされることができる：",
         "それはほとんどのシステムの上でインストールされ、以下からダウンロードされることができます："},
        {"The file is old, but may be checked with:", "ファイルは古いが、以下で調べられるかもしれない：",
         "ファイルは古いですが、以下で調べられるかもしれません："},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The script a build runs first is a name, not the verb "configure".
TEST(E2jParensPrepsRealText, NamesOfBuildFiles) {
    StyledTranslation const cases[] = {
        {"Run the configure script.", "configureスクリプトを実行しろ。", "configureスクリプトを実行してください。"},
        {" - options to the configure script", " ― configureスクリプトの選択肢", " ― configureスクリプトの選択肢"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
