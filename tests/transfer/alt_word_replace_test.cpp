// Replacing the other occurrences of a post-edited word: which occurrences
// may take the picked alternative (the same word or one of its forms, in the
// same case when that counts, with Japanese of the same kind inflected from
// the same dictionary form), and the set's inflection pattern and tail as a
// host reads and sets them.
#include "engine/transfer/alt_word_replace.h"

#include <gtest/gtest.h>

#include <string>

#include "cp932.h"
#include "engine/foundation/english_pos_classes.h"
#include "engine/foundation/pos_class_tests.h"

namespace {

// An occurrence translated with a reading of that Japanese class, its
// inflection unknown: its dictionary form is its Japanese.
DICT_SOURCE Source(char const* jpos) {
    DICT_SOURCE source;
    source.japanesePOS = static_cast<uint16_t>(JPOSNameToN(jpos));
    source.translationLength = DICT_SOURCE::kNoInflectionInfo;
    return source;
}

// The set of "run", translated 走る.
AW_SET RunSet() {
    AW_SET set({}, RomajiConversionMode(0));
    set.sourceForms = {"run", "runs", "ran"};
    set.sourceGrossJPOS = static_cast<uint16_t>(FindGrossJPOS(JPOSNToStr(JPOSNameToN("VCr"))));
    set.grossJPOS = static_cast<int16_t>(set.sourceGrossJPOS);
    set.japaneseBaseForm = CP932("走る");
    set.inflections.push_back({CP932("走る"), "", -1, Source("VCr").japanesePOS, DICT_SOURCE::kNoInflectionInfo});
    return set;
}

TEST(AltWordReplace, AQuickMatchIsForcedOrTheSameGrossJapaneseClass) {
    AW_SET const set = RunSet();
    EXPECT_TRUE(CAltWordReplaceQuickMatch(Source("VCr"), false, &set));
    EXPECT_FALSE(CAltWordReplaceQuickMatch(Source("N"), false, &set));
    EXPECT_TRUE(CAltWordReplaceQuickMatch(Source("N"), true, &set));
}

TEST(AltWordReplace, AnOccurrenceMatchesByItsWordCaseAndDictionaryForm) {
    struct Case {
        char const* what;
        char const* word;
        char const* japanese;
        bool skipBaseCheck, caseSensitive;
        char const* original;
        bool matches;
        std::size_t inflections;  // known afterwards
    } const cases[] = {
        {"the same word and Japanese: known", "run", "走る", false, true, nullptr, true, 1},
        {"a form of it", "ran", "走る", false, true, nullptr, true, 1},
        {"another word", "walk", "走る", false, true, nullptr, false, 1},
        {"a capital where the source has none", "Run", "走る", false, true, nullptr, false, 1},
        {"a capital, case not counted", "Run", "走る", false, false, nullptr, true, 1},
        {"another dictionary form", "run", "走った", false, true, nullptr, false, 1},
        {"another dictionary form, not checked: learnt", "run", "走った", true, true, nullptr, true, 2},
        {"the original word the source stood for", "Runner", "走る", false, true, "Runner", true, 1},
        {"not the original word", "run", "走る", false, true, "Runner", false, 1},
        {"the original word, case not counted", "runner", "走る", false, false, "Runner", true, 1},
        {"the original is the source word: the forms count", "runs", "走る", false, true, "run", true, 1},
    };
    for (Case const& c : cases) {
        AW_SET set = RunSet();
        EXPECT_EQ(CAltWordReplaceMatch(c.word, CP932(c.japanese), Source("VCr"), c.skipBaseCheck, c.caseSensitive,
                                       c.original, &set),
                  c.matches)
            << c.what;
        EXPECT_EQ(set.inflections.size(), c.inflections) << c.what;
    }
}

TEST(AltWordReplace, APokedPatternAndTailArePeekedBack) {
    AW_SET set = RunSet();
    PokeAWSet(&set, 5, "ta");
    testing::internal::CaptureStdout();
    PeekAWSet(&set);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Inflect pattern 5\nTail is |ta|\n");
    // A null tail empties it and keeps the pattern.
    PokeAWSet(&set, 3, nullptr);
    EXPECT_EQ(set.inflectionPattern, 3);
    EXPECT_EQ(set.tail, "");
}

}  // namespace
