// The alternate-translation road: where the source puts the selection's
// tokens, and the post-edit record each stored alternative keeps of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/pipeline/corvan_if.h"
#include "engine/pipeline/etoj_alt_translator.h"
#include "engine/pipeline/qwalt_translator.h"
#include "engine/pipeline/translation_globals.h"

namespace {

EnglishTokens const sEnglishTokens;

// The source's tokens for the text with the regions: characters as
// themselves, "[" and "]" for a region's start and end.
std::string Marked(std::string const& text, std::vector<AltTranslationProducer::SelectionRegion> const& regions) {
    MemoryTranslationSource source;
    source.SpecifySourceText(static_cast<int>(text.size()), text.data());
    TokenCreator creator = 0;
    TokenStringDatabase strings;
    AltTranslationProducer producer(&source, &creator);
    producer.SetTokenStringDatabase(&strings);
    producer.GenerateSelectionRegionTokens(regions);
    gStop = 0;  // as a run starts
    std::string marked;
    for (Token token = producer.Produce(); TokenTypeOf(token) != kEOFTokenType; token = producer.Produce()) {
        std::wstring piece;
        if (TokenTypeOf(token) == EnglishTokens::kStartSelectionRegion)
            marked += "[";
        else if (TokenTypeOf(token) == EnglishTokens::kEndSelectionRegion)
            marked += "]";
        else if (strings.Find(token, &piece))
            marked += std::string(piece.begin(), piece.end());
    }
    return marked;
}

TEST(AlternateRoad, SelectionTokensStandBeforeTheCharactersTheyNameNestedLongestOutside) {
    struct {
        char const* what;
        std::vector<AltTranslationProducer::SelectionRegion> regions;
        std::string marked;
    } const cases[] = {
        {"one region", {{1, 3}}, "a[bc]def"},
        // Given shortest first, opened longest first and closed shortest first.
        {"nested", {{2, 3}, {1, 4}}, "a[b[c]d]ef"},
        {"nested with a common start", {{1, 2}, {1, 5}}, "a[[b]cde]f"},
        // An empty region opens and closes before its character.
        {"{2, 2}", {{2, 2}}, "ab[]cdef"},
        {"to the end", {{4, 6}}, "abcd[ef]"},
        {"none", {}, "abcdef"},
    };
    for (auto const& c : cases) EXPECT_EQ(Marked("abcdef", c.regions), c.marked) << c.what;
}

// Translates choice n to its own Japanese, whose one piece is the first
// English word.
class TwoChoices final : public EtoJAltSentenceWork {
public:
    uint16_t Prepare(EtoJTranslator& /*stage*/, std::vector<Token> const& /*source*/, bool /*quick*/,
                     uint32_t /*start*/, uint32_t /*end*/) override {
        return 2;
    }
    bool TranslateChoice(EtoJTranslator& /*stage*/, uint16_t choice, bool /*selectChoice*/, std::wstring* japanese,
                         std::vector<DICT_SOURCE>* pieces) override {
        DICT_SOURCE piece;
        piece.englishStart = 0;
        piece.englishLength = 2;  // "We"
        piece.japaneseStart = choice == 0 ? 0 : 1;
        piece.japaneseLength = choice == 0 ? 1 : 3;
        piece.dictionaryID = static_cast<uint16_t>(7 + choice);
        *japanese = choice == 0 ? L"AB." : L"XYZW.";
        pieces->assign(1, piece);
        return true;
    }
};

TEST(AlternateRoad, EachAlternativeKeepsItsOwnPostEditRecord) {
    EtoJAltTranslator::InstallAltSentenceWorkMaker(
        []() -> std::unique_ptr<EtoJAltSentenceWork> { return std::make_unique<TwoChoices>(); });
    CorvanIF facade;
    std::string text = "We run.";
    ASSERT_TRUE(facade.AlternateTranslate(&text, 0, 2, 5));
    ASSERT_EQ(facade.GetNumberAlternate(), 2u);
    struct {
        std::string translation;
        uint32_t targetStart, targetLength;
        int32_t dictionary;
    } const expected[] = {{"AB.", 0, 1, 7}, {"XYZW.", 1, 3, 8}};
    for (unsigned long i = 0; i < 2; ++i) {
        std::string translation;
        facade.GetSinkAlternate(translation, i);
        EXPECT_EQ(translation, expected[i].translation) << i;
        std::vector<PostIF> info;
        facade.GetAlternatePostInfo(info, i);
        ASSERT_EQ(info.size(), 1u) << i;
        EXPECT_EQ(info[0].sourceStart, 0u) << i;
        EXPECT_EQ(info[0].sourceLength, 2u) << i;
        EXPECT_EQ(info[0].targetStart, expected[i].targetStart) << i;
        EXPECT_EQ(info[0].targetLength, expected[i].targetLength) << i;
        EXPECT_EQ(info[0].entryDictionary, expected[i].dictionary) << i;
    }
    std::vector<PostIF> none(1);
    facade.GetAlternatePostInfo(none, 2);
    EXPECT_TRUE(none.empty());
    EtoJAltTranslator::InstallAltSentenceWorkMaker(nullptr);
}

}  // namespace
