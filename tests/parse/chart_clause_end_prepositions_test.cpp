// Chart building marks a preposition that nothing but the clause's end or
// the next clause's verb follows ("the file it points to.", "... points to
// must exist"): only such a reading may be left behind by a relative clause
// or an infinitive; one before a word of its own phrase stays unmarked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/compiled/dictionary_text.h"
#include "engine/parse/analysis_settings.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/sentence.h"

namespace {

// "to" as a preposition, "file" and "files" as nouns, "contains" as a verb.
Dictionary_EX Lexicon() {
    return DictionaryFromText(
        "entry\tto\nfpos\tpos=PREP\tfeatures0=to\tfeatures1=00000__________\npara\tid=0\tcooked={に}\n"
        "entry\tfile\nfpos\tpos=N\npara\tid=0\tcooked={ファイル}\n"
        "entry\tfiles\nfpos\tpos=N\npara\tid=0\tcooked={ファイル}\n"
        "entry\tcontains\nfpos\tpos=VT01\npara\tid=0\tcooked={含}m-\n");
}

std::unique_ptr<Sentence> Built(std::vector<std::string> const& texts) {
    std::vector<PreparsedWord> words;
    for (std::string const& text : texts) {
        PreparsedWord word;
        word.fText = text;
        word.fFlags2 |= PreparsedWord::kWhiteFollows;
        words.push_back(word);
    }
    SentenceUserOptions options;
    options.fSpeed = 10;
    auto sentence = std::make_unique<Sentence>(options);
    sentence->SetPreparsedWords(words, {}, {}, false);
    CBeforeParse(sentence.get(), nullptr, nullptr, false, Lexicon());
    return sentence;
}

// The set of uses of the preposition reading of word w ("" when none).
std::string UsesOfPreposition(Sentence const& sentence, int w) {
    ParseChart const& chart = sentence.Chart();
    for (ParseChartEntry const& entry : chart.Cell(0, w).entries) {
        FinePOS_EX const fp = chart.FinePOSOf(entry);
        if (fp.GetEntry().GetSrcText() == "to") return fp.GetFeatureSets(1);
    }
    return "";
}

TEST(ChartClauseEndPrepositions, APrepositionWithNothingOfItsPhraseAfterItIsMarked) {
    struct Case {
        std::vector<std::string> words;
        int preposition;
        char const* uses;
    };
    Case const cases[] = {
        {{"it", "points", "to"}, 2, "000001_________"},
        {{"it", "points", "to", "."}, 2, "000001_________"},
        {{"it", "points", "to", ","}, 2, "000001_________"},
        {{"it", "points", "to", "must", "exist"}, 2, "000001_________"},
        {{"it", "points", "to", "contains", "data"}, 2, "000001_________"},
        {{"it", "points", "to", "were", "lost"}, 2, "000001_________"},
        // Before a word of its own phrase, also one spelt as a verb of the
        // third person that is only a noun.
        {{"it", "points", "to", "file"}, 2, "00000__________"},
        {{"it", "points", "to", "the", "file"}, 2, "00000__________"},
        {{"it", "points", "to", "files"}, 2, "00000__________"},
    };
    for (Case const& c : cases) {
        auto sentence = Built(c.words);
        std::string text;
        for (std::string const& word : c.words) text += word + " ";
        EXPECT_EQ(UsesOfPreposition(*sentence, c.preposition), c.uses) << text;
    }
}

}  // namespace
