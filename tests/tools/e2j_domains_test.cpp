// e2j translate over the core lexicon: the subject domain that one sentence's
// words activate ("compiler" makes the text technical) decides an ambiguous
// word in that sentence and in the sentences after it ("bug" is then バグ,
// not 虫); each text of a run is a document of its own.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jDomains, ADomainSetByOneSentenceDecidesAnAmbiguousWordInTheNext) {
    StyledTranslation const cases[] = {
        {"I found a bug.", "私は虫を見つけた。", "私は虫を見つけました。"},
        {"The compiler found a bug.", "コンパイラはバグを見つけた。", "コンパイラはバグを見つけました。"},
        {"The compiler failed. I found a bug.", "コンパイラは失敗した。 私はバグを見つけた。",
         "コンパイラは失敗しました。 私はバグを見つけました。"},
        // Only forward.
        {"I found a bug. The compiler failed.", "私は虫を見つけた。 コンパイラは失敗した。",
         "私は虫を見つけました。 コンパイラは失敗しました。"},
        // The text before this one activated the domain; this one is a
        // document of its own.
        {"There is a bug on the flower.", "花の上に虫がいる。", "花の上に虫がいます。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
