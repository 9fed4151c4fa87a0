// The core lexicon's abbreviations keep their period inside the sentence;
// a sentence still ends after them where a new one plainly starts, and
// after a unit as after any word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/compiled/core_lexicon.h"
#include "engine/pipeline/sentence_chain.h"

namespace {

std::vector<std::string> Sentences(std::string const& text) {
    static std::vector<Dictionary_EX> const dictionaries = {OpenCoreLexicon()};
    return SentenceTextsOf(text, dictionaries);
}

TEST(AbbreviationCuts, AnAbbreviationsPeriodEndsNoSentenceUnlessANewOneStarts) {
    struct {
        char const* what;
        std::string text;
        std::vector<std::string> sentences;
    } const cases[] = {
        {"title", "I saw Dr. Smith today.", {"I saw Dr. Smith today."}},
        {"title", "Prof. Jones and Capt. Hook met.", {"Prof. Jones and Capt. Hook met."}},
        {"Latin", "Bring pens, paper, etc. for the test.", {"Bring pens, paper, etc. for the test."}},
        {"Latin", "Cats vs. Dogs is a film.", {"Cats vs. Dogs is a film."}},
        {"estimate", "It weighs approx. ten kilos.", {"It weighs approx. ten kilos."}},
        {"month", "In Oct. Smith left.", {"In Oct. Smith left."}},
        // Company forms are built in, with the titles that follow them.
        {"company", "Acme Inc. President Lee spoke.", {"Acme Inc. President Lee spoke."}},
        // A common capitalised word after the abbreviation starts a sentence.
        {"month then a sentence", "We met in Jan. It was cold.", {"We met in Jan.", " It was cold."}},
        {"company then a sentence", "I work at Acme Inc. We make tools.", {"I work at Acme Inc.", " We make tools."}},
        {"no then a sentence", "He said no. We left.", {"He said no.", " We left."}},
        // Units may end a sentence like any word.
        {"unit", "It is 6 ft. Mine is 5 ft.", {"It is 6 ft.", " Mine is 5 ft."}},
        // A verb spelt like an abbreviation is no abbreviation.
        {"verb", "The cat sat. Bob left.", {"The cat sat.", " Bob left."}},
    };
    for (auto const& c : cases) EXPECT_EQ(Sentences(c.text), c.sentences) << c.what << ": " << c.text;
}

}  // namespace
