// The alternate road on a real sentence over the core lexicon: once the
// sentence is translated, its tree stays with it, so that a selection in
// Japanese units and the Japanese extents of a selection and of the pins
// answer as they do after the choices are abandoned; a sentence that keeps
// one parse keeps no tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cp932.h"
#include "engine/compiled/core_lexicon.h"
#include "engine/compiled/open_compiled_dictionary.h"
#include "engine/compiled/rewriting_composite_dictionary.h"
#include "engine/foundation/file_access.h"
#include "engine/parse/parser.h"
#include "engine/parse/preparsed_text.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/sentence_chain.h"
#include "engine/transfer/alternate_translation.h"
#include "engine/transfer/transfer_steps.h"

namespace {

using AT = AlternateTranslate;

// The lexicons e2j looks words up in: the core lexicon, then the EDICT
// lexicon when the build made it.
std::vector<Dictionary_EX> Lexicons() {
    std::vector<Dictionary_EX> lexicons;
    for (std::string const& path : {CoreLexiconPath(), EdictLexiconPath()}) {
        if (access(path.c_str(), R_OK) != 0) continue;
        lexicons.push_back(OpenCompiledDictionaryInAppropriateFormat(OpenReadOnly(FFSSpec(path.c_str()))));
    }
    return lexicons;
}

// The text's first sentence, parsed keeping `parses` analyses and scored.
class Parsed {
public:
    Parsed(std::string const& text, uint16_t parses) : fChain(text) {
        std::vector<Dictionary_EX> const lexicons = Lexicons();
        Dictionary_EX const lookup = mkRewritingCompositeDictionary(lexicons);
        fChain.Finder().SetDictionaries(lexicons);
        PreparsedSentence preparsed;
        PreparseNextSentence(fChain, &lookup, &preparsed);
        SentenceUserOptions options;
        options.fMaxSavedParses = parses;
        fSentence = std::make_unique<Sentence>(options);
        fSentence->SetSourceTokens(preparsed.tokens, &fChain.Strings());
        fSentence->SetPreparsedWords(preparsed.words, preparsed.senses, preparsed.extra, false);
        CBeforeParse(fSentence.get(), nullptr, nullptr, false, lookup);
        Parser(fSentence.get()).CParse();
        fSentence->Choices().CMakeChoicePlatform();
    }
    Sentence& Get() { return *fSentence; }
    std::string Translate() {
        std::string japanese;
        std::vector<DICT_SOURCE> sources;
        EXPECT_TRUE(CTranslate(&japanese, &sources, fSentence.get()));
        return japanese;
    }

private:
    SentenceChain fChain;
    std::unique_ptr<Sentence> fSentence;
};

// What the Japanese-unit calls answer: a selection of the Japanese mapped
// to its system extent, and that extent's Japanese.
struct JapaneseAnswers {
    uint16_t select = 0, bounds = 0;
    uint16_t systemStart = 0, systemEnd = 0, start = 0, end = 0;
    bool operator==(JapaneseAnswers const& o) const {
        return select == o.select && bounds == o.bounds && systemStart == o.systemStart && systemEnd == o.systemEnd &&
               start == o.start && end == o.end;
    }
};

// 望遠鏡, bytes 4 to 10 of the Japanese.
JapaneseAnswers Ask(AlternateTranslate& alt) {
    JapaneseAnswers answers;
    answers.select = alt.CUserToSysExtent(4, 10, AT::kJapaneseUnits);
    alt.CGetExtentBounds(&answers.systemStart, &answers.systemEnd, 0);
    answers.bounds = alt.CGetExtentBounds(&answers.start, &answers.end, AT::kJapaneseUnits);
    return answers;
}

TEST(AlternateRoad, AfterATranslationTheJapaneseUnitCallsAnswerAsAfterAbandoningTheChoices) {
    Parsed parsed("I saw the man with the telescope.", 20);
    AlternateTranslate alt(&parsed.Get());
    std::string const japanese = parsed.Translate();
    ASSERT_EQ(japanese, CP932("私は望遠鏡を持った男を見た。"));
    ASSERT_NE(parsed.Get().Choices().currentTree, nullptr);
    JapaneseAnswers const afterTranslation = Ask(alt);
    EXPECT_EQ(afterTranslation.select, AT::kOK);
    // "with the telescope", bytes 23 to 32 of the English, is 望遠鏡.
    EXPECT_EQ(afterTranslation.systemStart, 23);
    EXPECT_EQ(afterTranslation.systemEnd, 32);
    EXPECT_EQ(afterTranslation.bounds, AT::kOK);
    EXPECT_EQ(japanese.substr(afterTranslation.start, afterTranslation.end - afterTranslation.start), CP932("望遠鏡"));

    uint16_t count = 0;
    ASSERT_EQ(alt.CConsiderPin(&count), AT::kOK);
    alt.CUnconsiderPin();
    EXPECT_EQ(Ask(alt), afterTranslation);
    // Reading the kept tree again gives the same Japanese.
    EXPECT_EQ(parsed.Translate(), japanese);
}

TEST(AlternateRoad, ThePinsShowTheirJapaneseAfterATranslation) {
    Parsed parsed("I saw the man with the telescope.", 20);
    AlternateTranslate alt(&parsed.Get());
    ASSERT_EQ(alt.CUserToSysExtent(14, 32, 0), AT::kOK);
    uint16_t count = 0;
    ASSERT_EQ(alt.CConsiderPin(&count), AT::kOK);
    ASSERT_EQ(alt.CPin(1), AT::kOK);
    std::string const japanese = parsed.Translate();
    EXPECT_EQ(japanese, CP932("私は望遠鏡で男を見た。"));
    Array<EXTENT> const pins = alt.ShowPinningExtent(true);
    ASSERT_EQ(pins.Length(), 1u);
    ASSERT_LT(pins[0].start, pins[0].end);
    ASSERT_LE(pins[0].end, japanese.size());
    EXPECT_EQ(japanese.substr(pins[0].start, pins[0].end - pins[0].start), CP932("望遠鏡で男を見"));
}

TEST(AlternateRoad, ASelectionMadeBeforeTheTranslationGetsItsJapaneseExtentFromIt) {
    Parsed parsed("I saw the man with the telescope.", 20);
    AlternateTranslate alt(&parsed.Get());
    ASSERT_EQ(alt.CUserToSysExtent(14, 32, 0), AT::kOK);
    uint16_t start = 0, end = 0;
    EXPECT_EQ(alt.CGetExtentBounds(&start, &end, AT::kJapaneseUnits), AT::kNoJapaneseExtent);
    std::string const japanese = parsed.Translate();
    ASSERT_EQ(alt.CGetExtentBounds(&start, &end, AT::kJapaneseUnits), AT::kOK);
    EXPECT_EQ(japanese.substr(start, end - start), CP932("望遠鏡を持った男を見"));
}

TEST(AlternateRoad, TheKeptTreeReadAgainGivesTheSameJapanese) {
    // The proper-noun mode shows a capitalised stretch's English after its
    // translation, which reading the tree adds to it; a second reading
    // shows it once all the same.
    Parsed parsed("I saw Foo Table with the telescope.", 20);
    std::string const first = parsed.Translate();
    EXPECT_NE(first.find("(Foo Table)"), std::string::npos) << first;
    EXPECT_EQ(parsed.Translate(), first);
}

TEST(AlternateRoad, ASentenceThatKeepsOneParseKeepsNoTree) {
    Parsed parsed("I saw the man with the telescope.", 1);
    EXPECT_EQ(parsed.Translate(), CP932("私は望遠鏡を持った男を見た。"));
    EXPECT_EQ(parsed.Get().Choices().currentTree, nullptr);
}

}  // namespace
