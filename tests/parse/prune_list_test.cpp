#include "engine/parse/prune_list.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Added {
    uint32_t fine;
    float score;
    bool replace;
};

std::vector<uint32_t> FinesOf(PruneList const& list) {
    std::vector<uint32_t> fines;
    for (PruneList::Slot const& slot : list.Slots()) fines.push_back(slot.fine);
    return fines;
}

TEST(PruneList, RanksCapsAndReplacesAnImprovedAnalysis) {
    struct Case {
        char const* what;
        std::size_t length;
        std::vector<Added> added;
        std::vector<uint32_t> expected;
    } const cases[] = {
        {"best first, equals in arrival order", 5, {{1, 2, false}, {2, 5, false}, {3, 2, false}}, {2, 1, 3}},
        {"a full list drops its last", 2, {{1, 5, false}, {2, 3, false}, {3, 4, false}}, {1, 3}},
        {"no place past the length", 2, {{1, 5, false}, {2, 4, false}, {3, 1, false}}, {1, 2}},
        // The improved analysis takes its new place and gives up its old
        // one, so the other analysis keeps its slot in a full list.
        {"an improved analysis holds one slot", 2, {{1, 5, false}, {2, 3, false}, {1, 6, true}}, {1, 2}},
        {"improving without replace would push the other out", 2, {{1, 5, false}, {2, 3, false}, {1, 6, false}},
         {1, 1}},
        // Its old slot before the new place stays: it is only looked for
        // from that place on.
        {"an old slot before the new place stays", 3, {{1, 5, false}, {2, 4, false}, {1, 4.5f, true}}, {1, 1, 2}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PruneList list;
        for (Added const& a : c.added) list.Add(a.fine, a.score, a.replace, c.length);
        EXPECT_EQ(FinesOf(list), c.expected);
    }
    PruneList capped;
    for (uint32_t fine = 0; fine < 300; ++fine) capped.Add(fine, static_cast<float>(fine), false, 500);
    EXPECT_EQ(capped.Slots().size(), PruneList::kMaxSlots);
    EXPECT_EQ(capped.Slots().front().fine, 299u);
}

TEST(PruneList, SurvivorsLieInABandThatNarrowsDownTheList) {
    struct Case {
        char const* what;
        float difference;
        std::size_t length;
        std::vector<uint32_t> expected;
    } const cases[] = {
        // Scores 10, 9, 8.5, 7: the band starts at 10 - 2 = 8 and rises by
        // 2 / 4 a slot: 8, 8.5, 9 -- the third slot (8.5) is below 9.
        {"the band narrows", 2, 4, {1, 2}},
        {"a wide band keeps all", 100, 4, {1, 2, 3, 4}},
        {"no difference keeps all", 0, 4, {1, 2, 3, 4}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PruneList list;
        for (auto [fine, score] : std::vector<std::pair<uint32_t, float>>{{1, 10}, {2, 9}, {3, 8.5f}, {4, 7}})
            list.Add(fine, score, false, 4);
        EXPECT_EQ(list.TakeSurvivors(c.difference, c.length), c.expected);
        EXPECT_TRUE(list.Slots().empty());
    }
}

}  // namespace
