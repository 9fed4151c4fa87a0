// The group order against a plain ordered multimap of the same groups: after
// any mix of inserts, erases and a leader inserted again, stepping, indexes
// and the groups of one spelling agree with it.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/foundation/string_compare.h"
#include "engine/userdict/ud35_group_order.h"

namespace {

// Orders keys by StringCompare_E_Source. std::multimap places a key after any equivalent ones
// already there. So the model lists groups by key and, among keys that compare equal, in insertion
// order; that is the order the group order must match.
struct Folded {
    bool operator()(std::string const& a, std::string const& b) const { return StringCompare_E_Source(a, b) < 0; }
};
using Model = std::multimap<std::string, uint32_t, Folded>;

// Checks every view of the order against the model's sequence: Count, a walk from First by After
// until kEnd, and LeaderAt and IndexOf at each position. It also checks Before, which gives the
// first leader itself and, for kEnd, the last leader, or kEnd when the order is empty.
void ExpectSame(UD35GroupOrder& order, Model const& model, std::string const& when) {
    std::vector<uint32_t> expected;
    for (auto const& [english, leader] : model) expected.push_back(leader);
    ASSERT_EQ(order.Count(), expected.size()) << when;
    std::vector<uint32_t> walked;
    for (uint32_t leader = order.First(); leader != UD35GroupOrder::kEnd; leader = order.After(leader)) {
        walked.push_back(leader);
    }
    EXPECT_EQ(walked, expected) << when;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(order.LeaderAt(static_cast<uint32_t>(i)), expected[i]) << when;
        EXPECT_EQ(order.IndexOf(expected[i]), i) << when;
        EXPECT_EQ(order.Before(expected[i]), i == 0 ? expected[i] : expected[i - 1]) << when;
    }
    EXPECT_EQ(order.Before(UD35GroupOrder::kEnd), expected.empty() ? UD35GroupOrder::kEnd : expected.back());
    // One past the last position reads as kEnd.
    EXPECT_EQ(order.LeaderAt(static_cast<uint32_t>(expected.size())), UD35GroupOrder::kEnd);
    for (auto const& [english, leader] : model) {
        std::vector<uint32_t> spelled;
        for (auto const& [other, otherLeader] : model) {
            // Exact string equality, not the folded comparison, so "apple" and "Apple" are
            // separate spellings here; the expected leaders keep model order.
            if (other == english) spelled.push_back(otherLeader);
        }
        EXPECT_EQ(order.LeadersSpelled(english), spelled) << when << " " << english;
    }
}

TEST(UD35GroupOrder, AgreesWithAnOrderedMultimapThroughInsertsErasesAndReuse) {
    // Spellings that fold to the same key, and repeats of one spelling.
    std::vector<std::string> const words = {"apple", "Apple", "APPLE", "apple pie", "bee",   "Bee",
                                            "cat",   "cat's", "don't", "U.S. Army", "zebra", "a"};
    std::mt19937 random(59);
    UD35GroupOrder order;
    Model model;
    // Removes the one entry with this leader, if there is one. Each leader is in the model at most
    // once, since the insert case below erases it before emplacing.
    auto eraseFromModel = [&](uint32_t leader) {
        for (auto it = model.begin(); it != model.end(); ++it) {
            if (it->second == leader) {
                model.erase(it);
                return;
            }
        }
    };
    for (int step = 0; step < 600; ++step) {
        // Leaders 1 to 150 over 600 steps, so leaders repeat often; three of the four switch
        // outcomes insert.
        uint32_t const leader = 1 + random() % 150;
        std::string const& english = words[random() % words.size()];
        switch (random() % 4) {
            case 0:
                order.Erase(leader);
                eraseFromModel(leader);
                break;
            default:  // a leader inserted again moves to its new English
                order.Insert(english, leader);
                eraseFromModel(leader);
                model.emplace(english, leader);
                break;
        }
        if (step % 37 == 0) ExpectSame(order, model, "step " + std::to_string(step));
    }
    ExpectSame(order, model, "the end");
    // 151 is above every leader drawn, so it is not in the order.
    EXPECT_THROW(order.After(151), std::invalid_argument);
    order.Clear();
    ExpectSame(order, Model(), "cleared");
}

}  // namespace
