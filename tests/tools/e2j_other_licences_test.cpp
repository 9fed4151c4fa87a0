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

}  // namespace
