// e2j on ordinary words of documentation and everyday prose that used to be
// left in English: forms the spelling rules got wrong, plurals of nouns the
// lexicon reads as mass nouns, and words of documentation the dictionaries
// lacked.  Each sentence gives its exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A verb that doubles its last consonant ("submitted", "quitting") and an
// adjective whose degrees are irregular ("redder") have those forms given in
// the lexicon; spelt by rule ("submited") they were no word and stayed in
// English.
TEST(E2jVocabulary, DoubledConsonantsAndIrregularDegrees) {
    StyledTranslation const cases[] = {
        {"She submitted her report yesterday.", "彼女は昨日彼女の報告を提出した。",
         "彼女は昨日彼女の報告を提出しました。"},
        {"He is submitting a patch.", "彼はパッチを提出している。", "彼はパッチを提出しています。"},
        {"They quit the project.", "彼らはプロジェクトを辞めた。", "彼らはプロジェクトを辞めました。"},
        {"The water is redder than usual.", "水は普段より赤い。", "水は普段より赤いです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A mass noun with a countable sense has its plural: the same word where the
// countable sense means the same (foods, memories, balances), another where
// it does not (paper 紙, papers 書類); the singular stays uncountable.
TEST(E2jVocabulary, PluralsOfMassNouns) {
    StyledTranslation const cases[] = {
        {"He printed the papers.", "彼は書類を印刷した。", "彼は書類を印刷しました。"},
        {"The store sells teas and coffees.", "店はお茶とコーヒーを売る。", "店はお茶とコーヒーを売ります。"},
        {"Check the balances of both accounts.", "両方の口座の残高を調べろ。", "両方の口座の残高を調べてください。"},
        {"Both functionalities are tested.", "両方の機能はテストされる。", "両方の機能はテストされます。"},
        {"Modern computers have large memories.", "モダンなコンピュータが大きいメモリを持っている。",
         "モダンなコンピュータが大きいメモリを持っています。"},
        {"I need some paper.", "私は紙を必要とする。", "私は紙を必要とします。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
