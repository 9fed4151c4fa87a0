#include "engine/parse/grammar_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/foundation/atom_databases.h"
#include "engine/foundation/feature_tables.h"
#include "engine/parse/grammar_dump.h"
#include "support/scratch_folder.h"

namespace {

// A name the database doesn't know records a failure naming it and returns the zero-initialised
// code, so the test keeps running.
unsigned Code(char const* name) {
    POS_E_Source pos{};
    EXPECT_TRUE(gSourcePOSDatabase().Lookup(name, &pos)) << name;
    return pos;
}

// Categories at or past `kCatFeatICount` have no row in `kCatFeatI` and are treated as holding no
// feature set in any slot.
unsigned SetOf(unsigned category, unsigned slot) {
    return category < kCatFeatICount ? kCatFeatI[category][slot] : kNoFeatureSet;
}

// The generator's dump is what these tables decompile to: the C++ tables are
// the ones the generator compiled (and its check reads the dump back).
TEST(GrammarTables, DecompileToTheCheckedInDump) {
    std::string const dump = ReadWholeFile(GENERATED_DIR "/engine/parse/grammar.dump");
    ASSERT_FALSE(dump.empty());
    std::string const decompiled = GrammarDump();
    // The four-iterator `std::mismatch` stops at the shorter string, so when one text is a prefix
    // of the other the reported byte is that prefix's length.
    EXPECT_TRUE(decompiled == dump)
        << "the first difference is at byte "
        << std::mismatch(dump.begin(), dump.end(), decompiled.begin(), decompiled.end()).first - dump.begin();
}

// What the parser relies on without checking.
TEST(GrammarTables, IndexRunsAndRecordsAreConsistent) {
    // Entry 0 of both tables is a placeholder with id and category 0, which is why every loop
    // below starts at rule 1.
    EXPECT_EQ(kRuleList[0].category, 0);
    EXPECT_EQ(kPureRules[0].id, 0);
    EXPECT_EQ(guNumRules, kRuleListCount);
    // Asking past the end of the index must give an empty record rather than read outside the
    // table.
    EXPECT_EQ(RuleIndexFor(kRuleIndexCount).firstRule, 0);  // past the table: no rules
    EXPECT_EQ(RuleIndexFor(14999).unaryUnprimed + RuleIndexFor(14999).binaryUnprimed, 0);

    // Keys are twice a category code, as the `rule` lambda in the next test builds them, so
    // halving a key recovers the daughter's category.
    RuleKeys const keys = DaughterKeysOfRules();
    for (unsigned rule = 1; rule < kRuleListCount; ++rule) {
        SCOPED_TRACE(rule);
        RuleRecord const& r = kRuleList[rule];
        ASSERT_NE(keys.left[rule], RuleKeys::kNone) << "no index run places the rule";
        ASSERT_GT(r.pureRule, 0);
        ASSERT_LT(r.pureRule, kPureRuleCount);
        // A rule may have no program; only a nonzero length requires a program pointer.
        if (r.programLength != 0) {
            ASSERT_NE(RuleProgram(r), nullptr);
        }
        // Every test and setting is of the set its slot holds.
        unsigned const left = keys.left[rule] / 2;
        // Each of the three slots is checked three ways: settings against the rule's own category,
        // left tests against the left daughter's, right tests against the right daughter's.
        for (unsigned slot = 0; slot < 3; ++slot) {
            struct {
                uint16_t index;
                unsigned category;
            } const records[] = {
                {r.settings[slot], r.category}, {r.leftTests[slot], left}, {r.rightTests[slot], keys.right[rule] / 2}};
            for (auto const& record : records) {
                // A zero index means the slot has no test or setting.
                if (record.index == 0) continue;
                uint16_t const* bits = FeatureBitRecord(record.index);
                ASSERT_NE(bits, nullptr);
                // The low byte of a record's first word names the feature set it is written in,
                // and it must be the set that category holds in that slot.
                EXPECT_EQ(bits[0] & 0xFF, SetOf(record.category, slot)) << "slot " << slot;
            }
        }
    }
    // Runs ascend, end, and cover the binary rules of their key exactly.
    for (unsigned category = 0; category < kRuleIndexCount; ++category) {
        RuleIndexRecord const& index = RuleIndexFor(category);
        uint16_t const binary[2] = {index.binaryUnprimed, index.binaryPrimed};
        for (unsigned primed = 0; primed < 2; ++primed) {
            unsigned count = 0;
            unsigned previous = 0;
            // A run starts at `rightRuns[primed]` and ends at the first pair whose `rightKey` is
            // `kRunEnd`.
            unsigned pair = index.rightRuns[primed];
            for (; kRuleRHeap[pair].rightKey != RuleRHeapPair::kRunEnd; ++pair) {
                ASSERT_LT(pair + 1, kRuleRHeapCount);
                // `previous` holds the last key plus one, so the first key always passes and every
                // later key must be strictly larger; keys 4 then 4 fail, because 5 > 5 is false.
                EXPECT_GT(kRuleRHeap[pair].rightKey + 1u, previous);
                previous = kRuleRHeap[pair].rightKey + 1u;
                count += kRuleRHeap[pair].count;
            }
            // The counts over a run must add up to that category's binary rule count for the same
            // primedness, so no rule is lost or counted twice.
            EXPECT_EQ(count, binary[primed]) << category;
        }
    }
}

// Both attachments of a prepositional phrase are in the grammar, so "I saw
// the man with the telescope." keeps two analyses.
TEST(GrammarTables, HoldTheRulesTheFirstSentencesNeed) {
    RuleKeys const keys = DaughterKeysOfRules();
    std::set<std::string> rules;
    for (unsigned rule = 1; rule < kRuleListCount; ++rule) {
        std::string text = std::to_string(kRuleList[rule].category) + " <- " + std::to_string(keys.left[rule]);
        // Unary rules have no right key and are written with one daughter only.
        if (keys.right[rule] != RuleKeys::kNone) text += " " + std::to_string(keys.right[rule]);
        rules.insert(text);
    }
    // A null `right` builds the text of a unary rule.
    auto const rule = [](char const* result, char const* left, char const* right) {
        std::string text = std::to_string(Code(result)) + " <- " + std::to_string(Code(left) * 2);
        if (right != nullptr) text += " " + std::to_string(Code(right) * 2);
        return text;
    };
    for (std::string const& wanted :
         {rule("VP", "VP", "PP"), rule("NP", "NP", "PP"), rule("VP", "VT01", "NP"), rule("S", "SDECL", "PERIOD"),
          rule("S", "SQ", "INTERROG"), rule("S", "QWH", "INTERROG"), rule("SIMP", "VP", nullptr),
          rule("NP", "NP", "NPCONJ"), rule("NP", "PRN", nullptr)})
        EXPECT_EQ(rules.count(wanted), 1u) << wanted;
}

TEST(GrammarTables, TextOperandsReadBack) {
    std::set<std::string> texts;
    for (unsigned rule = 1; rule < kRuleListCount; ++rule) {
        uint16_t const* program = RuleProgram(kRuleList[rule]);
        for (unsigned i = 0; program != nullptr && i < kRuleList[rule].programLength; ++i) {
            // The opcode is the five bits starting at bit 7 of a program word.
            unsigned const opcode = (program[i] >> 7) & 31;
            // Opcode 12's next word is an index into the heap text and is consumed here. Opcode
            // 1's two operand words are skipped so they aren't read as opcodes.
            if (opcode == 12)
                texts.insert(RuleHeapText(program[++i]));
            else if (opcode == 1)
                i += 2;
        }
    }
    // The set must equal these three texts exactly, so any text operand added to or removed from
    // the grammar fails this test.
    EXPECT_EQ(texts, (std::set<std::string>{"N product", "N time", "N townname personname product"}));
}

}  // namespace
