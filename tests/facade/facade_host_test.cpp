// A host as the engine's users write one: it links the engine and calls
// nothing but the translation facade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/compiled/core_lexicon.h"
#include "engine/pipeline/corvan_if.h"

namespace {

TEST(FacadeHost, AFacadeMadeTheOrdinaryWayTranslates) {
    CorvanIF facade;
    ASSERT_NE(facade.AddSysDict(CoreLexiconPath()), 0);
    struct {
        int style;
        std::string english, japanese;  // Shift-JIS
    } const cases[] = {
        // 私はりんごを食べます。
        {2, "I eat an apple.",
         "\x8E\x84\x82\xCD\x82\xE8\x82\xF1\x82\xB2\x82\xF0\x90\x48\x82\xD7\x82\xDC\x82\xB7\x81\x42"},
        // 私はりんごを食べる。
        {1, "I eat an apple.", "\x8E\x84\x82\xCD\x82\xE8\x82\xF1\x82\xB2\x82\xF0\x90\x48\x82\xD7\x82\xE9\x81\x42"},
    };
    for (auto const& c : cases) {
        facade.SetTranslationStyle(c.style);
        std::string text = c.english;
        ASSERT_TRUE(facade.Translation(&text)) << c.style;
        std::string japanese;
        facade.GetSink(japanese, nullptr);
        EXPECT_EQ(japanese, c.japanese) << c.style;
    }
    facade.SetDefault();
}

TEST(FacadeHost, AlternativesComeFromTheSentenceWork) {
    CorvanIF facade;
    ASSERT_NE(facade.AddSysDict(CoreLexiconPath()), 0);
    std::string text = "I eat an apple.";
    ASSERT_TRUE(facade.AlternateTranslate(&text, -1, -1, 4));
    ASSERT_GE(facade.GetNumberAlternate(), 1u);
    std::string first;
    facade.GetSinkAlternate(first, 0);
    EXPECT_NE(first, text);  // Japanese, not the English handed back
}

}  // namespace
