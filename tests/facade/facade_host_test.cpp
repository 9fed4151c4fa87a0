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
    // The core lexicon must be added before any translation, and a return of 0 means it was not.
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
        // Going by the expected text, style 2 gives the polite form and style 1 the plain form;
        // the style stays set on the facade until changed.
        facade.SetTranslationStyle(c.style);
        std::string text = c.english;
        // Translation takes the text by pointer; the Japanese is read afterwards through GetSink.
        ASSERT_TRUE(facade.Translation(&text)) << c.style;
        std::string japanese;
        facade.GetSink(japanese, nullptr);
        EXPECT_EQ(japanese, c.japanese) << c.style;
    }
    // The facade's default settings are restored after the style changes.
    facade.SetDefault();
}

TEST(FacadeHost, TagsComeBackAroundTheJapanese) {
    // No style is set here, and the expected output is the polite form.
    CorvanIF facade;
    ASSERT_NE(facade.AddSysDict(CoreLexiconPath()), 0);
    struct {
        std::string english, japanese;  // Shift-JIS
    } const cases[] = {
        // <b>犬は走ります。</b>
        {"<b>The dog</b> runs.", "<b>\x8C\xA2\x82\xCD\x91\x96\x82\xE8\x82\xDC\x82\xB7\x81\x42</b>"},
        // <p>私はりんごを食べます。</p>
        {"<p>I eat an apple.</p>",
         "<p>\x8E\x84\x82\xCD\x82\xE8\x82\xF1\x82\xB2\x82\xF0\x90\x48\x82\xD7\x82\xDC\x82\xB7\x81\x42</p>"},
    };
    for (auto const& c : cases) {
        std::string text = c.english;
        ASSERT_TRUE(facade.Translation(&text)) << c.english;
        std::string japanese;
        facade.GetSink(japanese, nullptr);
        // The tags wrap the whole Japanese sentence, even where the English tag closed
        // mid-sentence.
        EXPECT_EQ(japanese, c.japanese) << c.english;
    }
}

// An abbreviation's period keeps its sentence whole, so it is translated as
// one.
TEST(FacadeHost, AbbreviationsKeepTheirSentenceWhole) {
    CorvanIF facade;
    ASSERT_NE(facade.AddSysDict(CoreLexiconPath()), 0);
    struct {
        std::string english, plain, polite;  // Shift-JIS
    } const cases[] = {
        // 私は約二つのりんごを食べる。 / 私は約二つのりんごを食べます。
        {"I eat approx. two apples.",
         "\x8E\x84\x82\xCD\x96\xF1\x93\xF1\x82\xC2\x82\xCC\x82\xE8\x82\xF1\x82\xB2\x82\xF0\x90H\x82\xD7\x82\xE9\x81" "B",
         "\x8E\x84\x82\xCD\x96\xF1\x93\xF1\x82\xC2\x82\xCC\x82\xE8\x82\xF1\x82\xB2\x82\xF0\x90H\x82\xD7\x82\xDC\x82\xB7\x81" "B"},
        // スミス博士はりんごを食べる。 / スミス博士はりんごを食べます。 (the title after the name)
        {"Dr. Smith eats an apple.",
         "\x83X\x83~\x83X\x94\x8E\x8Em\x82\xCD\x82\xE8\x82\xF1\x82\xB2\x82\xF0\x90H\x82\xD7\x82\xE9\x81" "B",
         "\x83X\x83~\x83X\x94\x8E\x8Em\x82\xCD\x82\xE8\x82\xF1\x82\xB2\x82\xF0\x90H\x82\xD7\x82\xDC\x82\xB7\x81" "B"},
        // 私達は１月に会った。 寒かった。 / 私達は１月に会いました。 寒かったです。
        {"We met in Jan. It was cold.",
         "\x8E\x84\x92" "B\x82\xCD\x82P\x8C\x8E\x82\xC9\x89\xEF\x82\xC1\x82\xBD\x81" "B \x8A\xA6\x82\xA9\x82\xC1\x82\xBD\x81" "B",
         "\x8E\x84\x92" "B\x82\xCD\x82P\x8C\x8E\x82\xC9\x89\xEF\x82\xA2\x82\xDC\x82\xB5\x82\xBD\x81" "B \x8A\xA6\x82\xA9\x82\xC1\x82\xBD\x82\xC5\x82\xB7\x81" "B"},
    };
    for (auto const& c : cases) {
        // Both styles run on one facade, so each translation uses the style set just before it.
        for (int style : {1, 2}) {
            facade.SetTranslationStyle(style);
            std::string text = c.english;
            ASSERT_TRUE(facade.Translation(&text)) << c.english;
            std::string japanese;
            facade.GetSink(japanese, nullptr);
            // In the last case the abbreviation keeps one sentence whole, and the period after
            // "cold" still ends a second sentence in the output.
            EXPECT_EQ(japanese, style == 1 ? c.plain : c.polite) << c.english << " style " << style;
        }
    }
    facade.SetDefault();
}

TEST(FacadeHost, AlternativesComeFromTheSentenceWork) {
    CorvanIF facade;
    ASSERT_NE(facade.AddSysDict(CoreLexiconPath()), 0);
    std::string text = "I eat an apple.";
    ASSERT_TRUE(facade.AlternateTranslate(&text, -1, -1, 4));
    // At least one alternative must exist before the first one is read by index 0.
    ASSERT_GE(facade.GetNumberAlternate(), 1u);
    std::string first;
    facade.GetSinkAlternate(first, 0);
    EXPECT_NE(first, text);  // Japanese, not the English handed back
}

}  // namespace
