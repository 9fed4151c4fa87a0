// Filling one cell: its dictionary readings, the binary rules over every
// pair of smaller cells that make up its span, the closure under the unary
// rules, and the cell's part-of-speech setting.
#include <algorithm>

#include "engine/parse/grammar_tables.h"
#include "engine/parse/parser.h"
#include "engine/parse/pos_setting.h"
#include "engine/parse/sentence.h"

namespace {

// Categories from here on are dictionary, glue and temporary nodes: they
// take no unary rules and are never pruned.
constexpr unsigned kFirstUnprunedCategory = 15000;
// Keys are 16 bits and 0xFFFF ends a run of the rule tables.
constexpr unsigned kLargestKeyedCategory = 32766;
// Flags that keep analyses of one key apart, and that pass up to parents.
constexpr uint8_t kDistinguishingFlags = ParseChartEntry::kPreferred | ParseChartEntry::kAlwaysUse;

// Doubles the category and adds 1 when primed: category 100 gives key 200 unprimed and 201 primed,
// and the largest keyed category, 32766, gives at most 65533, below the 0xFFFF run end.
uint16_t KeyOf(unsigned category, bool primed) { return static_cast<uint16_t>(category * 2 + (primed ? 1 : 0)); }

}  // namespace

// Turns each dictionary reading already in the cell into a depth-0 analysis under its fine
// part-of-speech key, scored by the dictionary experts for the span d..e; entries of any other
// kind are passed over.
void Parser::DictEntriesToConsp(PCHART_CELL& cell, unsigned d, unsigned e) {
    ParseChart const& chart = fSentence->Chart();
    // Scores are worked out only when the sentence has a prune list; with length 0 every analysis
    // carries 0.
    bool const scoring = fSentence->PruneListLength() != 0;
    // Copied first: the cell keeps its readings until its analyses are written.
    std::vector<ParseChartEntry> const readings = cell.entries;
    for (ParseChartEntry const& reading : readings) {
        if (reading.kind != ParseChartEntry::kDictionaryReading) continue;
        FinePOS_EX const& finePOS = chart.FinePOSOf(reading);
        unsigned const category = finePOS.GetFinePOS();
        // A larger category could not be doubled into a 16-bit key, so the reading is dropped.
        if (category > kLargestKeyedCategory) continue;
        Member member;
        member.entry = reading;
        member.entry.category = static_cast<uint16_t>(category);
        member.entry.score = scoring ? DictScore(finePOS, d, e) : 0.0f;
        // The set-POS match is found once here and handed on, so AddPEntry need not test it again.
        bool const matched = fSetPOSCell && SetPOSMatch(fCell->settingCode, static_cast<uint16_t>(category));
        AddPEntry(KeyOf(category, reading.Has(ParseChartEntry::kPrimed)), member,
                  TransferFeaturesFromDict(static_cast<uint16_t>(category), finePOS), false, matched, 0);
    }
}

// Orders analyses by their preferred and always-use flags, then by features; 0 means both belong
// to one fine entry, so analyses differing only in these flags stay apart.
int Parser::FineCompare(uint8_t flags, FeatureVector const& features, FineEntry const& fine) const {
    int const mine = flags & kDistinguishingFlags;
    int const theirs = fine.representative.flags & kDistinguishingFlags;
    if (mine != theirs) return mine < theirs ? -1 : 1;
    return CompareFeatures(features, fine.features);
}

Parser::FineEntry const Parser::kZERO_FINE_ENTRY{};
Parser::Consp const Parser::kZERO_CONSP_ENTRY{};

// Files one analysis under its key, joining the fine entry with equal flags and features or
// starting a new one; Added reports whether the fine is new, revived from pruning by a unary
// analysis, or now has a higher best score, which is what sends it back through the unary rules.
Parser::Added Parser::AddPEntry(uint16_t key, Member const& given, FeatureVector const& features, bool unary,
                                bool matchedSet, uint32_t depth) {
    // Every call counts toward the sentence's limits and may throw HitLimitException before
    // anything is changed.
    CountEntry();
    Member member = given;
    // The category is taken from the key so the two agree: key 201 gives category 100.
    member.entry.category = static_cast<uint16_t>(key / 2);
    Consp& consp = fConsp.try_emplace(key, kZERO_CONSP_ENTRY).first->second;
    // Each key's fine list is kept in FineCompare order, so a binary search finds the equal fine
    // or where a new one goes; the flags added below are not among those FineCompare reads.
    auto const position = std::lower_bound(
        consp.fines.begin(), consp.fines.end(), member,
        [&](uint32_t id, Member const& m) { return FineCompare(m.entry.flags, features, fFines[id]) > 0; });
    bool const setMatch = fSetPOSCell && (matchedSet || SetPOSMatch(fCell->settingCode, key / 2));
    // In a set-POS cell a non-matching analysis starts disabled; FinishSetPOS re-enables it if it
    // lies under a matching one.
    if (fSetPOSCell) {
        if (setMatch)
            member.entry.flags |= ParseChartEntry::kMatchesSetPOS;
        else
            member.entry.flags |= ParseChartEntry::kDisabled;
    }

    if (position == consp.fines.end() || FineCompare(member.entry.flags, features, fFines[*position]) != 0) {
        // A new feature-distinct analysis of the key.
        uint32_t const id = static_cast<uint32_t>(fFines.size());
        FineEntry fine = kZERO_FINE_ENTRY;
        fine.key = key;
        fine.features = features;
        fine.representative = member.entry;
        fine.members.push_back(member);
        fine.depth = depth;
        if (fSetPOSCell) fine.state = setMatch ? FineEntry::kMatchedSet : FineEntry::kPruned;
        fFines.push_back(std::move(fine));
        consp.fines.insert(position, id);
        // A new fine waits in the prune list when pruning is on and its category can be pruned.
        AddToPruneList(id, false);
        return {id, true};
    }

    uint32_t const id = *position;
    Added added{id, false};
    FineEntry& fine = fFines[id];
    // Outside set-POS cells a unary analysis reaching a pruned fine lifts the pruning and asks for
    // the fine's unary rules to be run.
    if (unary && !fSetPOSCell && (fine.state & FineEntry::kPruned)) {
        fine.state = static_cast<uint8_t>(fine.state & ~FineEntry::kPruned);
        added.signalled = true;
    }
    // One matching analysis makes its whole fine matched and unpruned.
    if (fSetPOSCell && setMatch) {
        fine.state = static_cast<uint8_t>((fine.state & ~FineEntry::kPruned) | FineEntry::kMatchedSet);
    }
    auto const identical = [&](Member const& m) {
        return m.entry.kind == member.entry.kind && m.entry.rule == member.entry.rule &&
               m.daughterFine == member.daughterFine && m.entry.a == member.entry.a && m.entry.b == member.entry.b;
    };
    // Only a unary analysis replaces an identical member, so rerunning a daughter whose score rose
    // updates its parent member instead of duplicating it; binary members are always appended.
    auto const same = unary ? std::find_if(fine.members.begin(), fine.members.end(), identical) : fine.members.end();
    if (same != fine.members.end())
        *same = member;
    else
        fine.members.push_back(member);
    // The representative holds the best member score; a rise moves the fine's prune-list slot and
    // keeps the deepest unary depth.
    if (member.entry.score > fine.representative.score) {
        fine.representative.score = member.entry.score;
        fine.depth = std::max(fine.depth, depth);
        AddToPruneList(id, true);
        added.signalled = true;
    }
    return added;
}

// Applies the binary rules at one split: each usable left key's run of right keys in the rule
// tables is merged with the right cell's index, and each shared key pair goes to DoConspMatches. A
// category's rules run unary unprimed, binary unprimed, unary primed, binary primed, so with
// firstRule 40 and counts 2, 5, 1 unprimed binary rules start at 42 and primed ones at 48.
void Parser::BinaryCombo(unsigned split, PCHART_CELL const& left, PCHART_CELL const& right) {
    if (left.index.empty() || right.index.empty()) return;
    // Where each key's entries begin, summed as the keys are passed: this
    // runs for every split of every cell, so it allocates nothing.
    uint32_t leftStart = 0;
    // The start advances in the loop's increment, so keys skipped by continue still move it past
    // their entries.
    for (std::size_t l = 0; l < left.index.size() && left.index[l].key != PCHART_CELL::IndexRecord::kEnd;
         leftStart += left.index[l].count, ++l) {
        PCHART_CELL::IndexRecord const& leftKey = left.index[l];
        // A key none of whose entries met the cell's setting is not used as a daughter.
        if (!(leftKey.flags & PCHART_CELL::IndexRecord::kUsable)) continue;
        RuleIndexRecord const& rules = RuleIndexFor(leftKey.key / 2u);
        bool const primed = (leftKey.key & 1) != 0;
        if ((primed ? rules.binaryPrimed : rules.binaryUnprimed) == 0) continue;
        unsigned rule =
            rules.firstRule + rules.unaryUnprimed + (primed ? unsigned{rules.binaryUnprimed} + rules.unaryPrimed : 0u);
        // Each run record names a right key and how many consecutive rules take it, numbered on
        // from the current rule.
        unsigned pair = rules.rightRuns[primed ? 1 : 0];
        std::size_t r = 0;
        uint32_t rightStart = 0;
        // Both lists ascend by right key: merge them.
        while (pair < kRuleRHeapCount && kRuleRHeap[pair].rightKey != RuleRHeapPair::kRunEnd &&
               r < right.index.size() && right.index[r].key != PCHART_CELL::IndexRecord::kEnd) {
            RuleRHeapPair const& run = kRuleRHeap[pair];
            PCHART_CELL::IndexRecord const& rightKey = right.index[r];
            // A rule key absent from the right cell: its rules are counted off so the rule number
            // stays in step.
            if (run.rightKey < rightKey.key) {
                rule += run.count;
                ++pair;
            } else if (run.rightKey > rightKey.key) {
                rightStart += rightKey.count;
                ++r;
            } else {
                if (rightKey.flags & PCHART_CELL::IndexRecord::kUsable)
                    DoConspMatches(split, rule, run.count, left, leftKey, leftStart, right, rightKey, rightStart);
                rule += run.count;
                ++pair;
                rightStart += rightKey.count;
                ++r;
            }
        }
    }
}

// The group heads of one key of a written cell, with their features.
std::vector<Parser::Head> Parser::HeadsOf(PCHART_CELL const& cell, PCHART_CELL::IndexRecord const& key,
                                          uint32_t start) {
    std::vector<Head> heads;
    // Reads the key's entries from start, as summed by the caller, stopping at the cell's end
    // whatever the count says.
    for (uint32_t i = start; i < start + key.count && i < cell.entries.size(); ++i) {
        if (cell.entries[i].Has(ParseChartEntry::kDisabled)) continue;  // only group heads are daughters
        heads.push_back(Head{i, CellFeaturesAt(cell, cell.entries[i].featureOffset)});
    }
    return heads;
}

// Tries each rule of one run on a left and right key: a cheap fuzzy test on each key's union of
// features comes first, and only then is every pair of group heads tested exactly and combined
// into a binary analysis recording the split, both daughters' entry indexes and the rule.
void Parser::DoConspMatches(unsigned split, unsigned firstRule, unsigned ruleCount, PCHART_CELL const& left,
                            PCHART_CELL::IndexRecord const& leftKey, uint32_t leftStart, PCHART_CELL const& right,
                            PCHART_CELL::IndexRecord const& rightKey, uint32_t rightStart) {
    FeatureVector const leftUnion = CellFeaturesAt(left, leftKey.unionOffset);
    FeatureVector const rightUnion = CellFeaturesAt(right, rightKey.unionOffset);
    bool const scoring = fSentence->PruneListLength() != 0;
    unsigned const startWord = fE - fD;
    std::vector<Head> leftHeads;
    std::vector<Head> rightHeads;
    for (unsigned number = firstRule; number < firstRule + ruleCount && number < kRuleListCount; ++number) {
        RuleRecord const& rule = kRuleList[number];
        // Rules so flagged apply only in cells marked as a capital sequence.
        if ((rule.flags & RuleRecord::kCapitalSequenceOnly) && !fCell->Has(PCHART_CELL::kCapitalSequence)) continue;
        if (rule.SmallestStartWord() > startWord) continue;
        if (!FeatureMatch_Fuzzy(rule.leftTests, leftUnion) || !FeatureMatch_Fuzzy(rule.rightTests, rightUnion))
            continue;
        // Heads are gathered only once some rule passes the fuzzy tests, so key pairs no rule fits
        // cost no scan.
        if (leftHeads.empty()) {
            leftHeads = HeadsOf(left, leftKey, leftStart);
            rightHeads = HeadsOf(right, rightKey, rightStart);
        }
        bool const primed = (rule.flags & RuleRecord::kResultPrimed) != 0;
        for (Head const& l : leftHeads) {
            if (!FeatureMatch_Exact(rule.leftTests, l.features)) continue;
            ParseChartEntry const& leftEntry = left.entries[l.index];
            for (Head const& r : rightHeads) {
                if (!FeatureMatch_Exact(rule.rightTests, r.features)) continue;
                FeatureVector result;
                if (!FeatureCopyAndMatch(rule, l.features, r.features, result)) continue;
                ParseChartEntry const& rightEntry = right.entries[r.index];
                Member member;
                member.entry.kind = static_cast<uint8_t>(split);
                member.entry.a = static_cast<uint16_t>(l.index);
                member.entry.b = static_cast<uint16_t>(r.index);
                member.entry.rule = static_cast<uint16_t>(number);
                // Always-use passes up from either daughter into the parent's distinguishing
                // flags.
                member.entry.flags =
                    static_cast<uint8_t>((primed ? ParseChartEntry::kPrimed : 0) |
                                         ((leftEntry.flags | rightEntry.flags) & ParseChartEntry::kAlwaysUse));
                // The rule's score is added to both daughters' scores.
                member.entry.score = scoring ? RuleScore(number, true) + leftEntry.score + rightEntry.score : 0.0f;
                AddPEntry(KeyOf(rule.category, primed), member, result, false, false, 0);
            }
        }
    }
}

// Closes the cell under the unary rules depth first: each fine popped has its unary rules tried,
// and any parent that is new, revived or better scored is pushed and handled before the rest;
// fInUnary is set only meanwhile.
void Parser::UnaryForCell() {
    fInUnary = true;
    std::vector<uint32_t> pending;
    // A stack: keys ascending, each key's fines in order, the first on top.
    for (auto const& [key, consp] : fConsp) {
        // Keys of categories 15000 and up start no unary chains.
        if (key / 2u >= kFirstUnprunedCategory) continue;
        pending.insert(pending.end(), consp.fines.begin(), consp.fines.end());
    }
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        uint32_t const fine = pending.back();
        pending.pop_back();
        UnaryOneFine(fine, pending);
    }
    fInUnary = false;
}

void Parser::UnaryOneFine(uint32_t id, std::vector<uint32_t>& pending) {
    // Copied without its members: adding analyses moves the fine entries.
    FineEntry daughter;
    {
        FineEntry const& fine = fFines[id];
        daughter.key = fine.key;
        daughter.features = fine.features;
        daughter.representative = fine.representative;
        daughter.state = fine.state;
        daughter.depth = fine.depth;
    }
    unsigned const category = daughter.key / 2u;
    if (category >= kFirstUnprunedCategory) return;
    bool const pruned = (daughter.state & FineEntry::kPruned) != 0;
    // Pruned fines yield no parents, except in a set-POS cell, where pruned marks a fine that
    // missed the setting whose parent may still match.
    if (pruned && !fSetPOSCell) return;
    RuleIndexRecord const& rules = RuleIndexFor(category);
    bool const daughterPrimed = (daughter.key & 1) != 0;
    // Primed unary rules follow the unprimed unary and binary rules: with firstRule 40 and counts
    // 2 and 5, they start at 47.
    unsigned const first =
        rules.firstRule + (daughterPrimed ? unsigned{rules.unaryUnprimed} + rules.binaryUnprimed : 0u);
    unsigned const count = daughterPrimed ? rules.unaryPrimed : rules.unaryUnprimed;
    bool const scoring = fSentence->PruneListLength() != 0;
    // A parent of a matched, unpruned daughter counts as matching too.
    bool const matched = fSetPOSCell && !pruned && (daughter.state & FineEntry::kMatchedSet);
    for (unsigned number = first; number < first + count && number < kRuleListCount; ++number) {
        RuleRecord const& rule = kRuleList[number];
        if ((rule.flags & RuleRecord::kCapitalSequenceOnly) && !fCell->Has(PCHART_CELL::kCapitalSequence)) continue;
        if (!FeatureMatch_Exact(rule.leftTests, daughter.features)) continue;
        FeatureVector result;
        if (!FeatureCopyAndMatch(rule, daughter.features, FeatureVector{}, result)) continue;
        // Throws before a chain grows past the unary depth limit.
        CheckUnaryDepth(daughter.depth + 1);
        bool const primed = (rule.flags & RuleRecord::kResultPrimed) != 0;
        Member member;
        member.entry.kind = ParseChartEntry::kUnaryEntry;
        // Records the daughter's key and fine id; WritePENTRYs later rewrites a to the daughter's
        // head entry and b to 0xFFFF.
        member.entry.a = daughter.key;
        member.entry.b = static_cast<uint16_t>(id);
        member.entry.rule = static_cast<uint16_t>(number);
        // The daughter's preferred and always-use flags pass up, keeping the parent apart from
        // analyses without them.
        member.entry.flags = static_cast<uint8_t>((primed ? ParseChartEntry::kPrimed : 0) |
                                                  (daughter.representative.flags & kDistinguishingFlags));
        member.entry.score = scoring ? RuleScore(number, false) + daughter.representative.score : 0.0f;
        member.daughterFine = id;
        Added const added = AddPEntry(KeyOf(rule.category, primed), member, result, true, matched, daughter.depth + 1);
        if (added.signalled) pending.push_back(added.fine);
    }
}

// Applies the cell's part-of-speech setting. If any key matches, its fines and every fine under
// them through unary analyses are unpruned with all members enabled, and false is returned;
// otherwise all analyses are dropped, the setting's own readings replace them, and true is
// returned.
bool Parser::FinishSetPOS() {
    uint16_t const code = fCell->settingCode;
    // A literal-mark setting flags the cell not met even when analyses match.
    if (code & POS_SETTING::kLiteralMark) fCell->flags |= PCHART_CELL::kSetPOSNotMet;
    std::vector<uint32_t> enable;
    for (auto const& [key, consp] : fConsp) {
        if (!SetPOSMatch(code, key / 2u)) continue;
        enable.insert(enable.end(), consp.fines.begin(), consp.fines.end());
    }
    if (!enable.empty()) {
        // The analyses below a matching one are kept with it.
        std::vector<bool> seen(fFines.size(), false);
        while (!enable.empty()) {
            uint32_t const id = enable.back();
            enable.pop_back();
            if (seen[id]) continue;
            seen[id] = true;
            FineEntry& fine = fFines[id];
            fine.state = static_cast<uint8_t>(fine.state & ~FineEntry::kPruned);
            // Every member of an enabled fine is enabled, not only the matching ones.
            for (Member& member : fine.members) {
                member.entry.flags = static_cast<uint8_t>(member.entry.flags & ~ParseChartEntry::kDisabled);
                if (member.entry.kind == ParseChartEntry::kUnaryEntry) enable.push_back(member.daughterFine);
            }
        }
        return false;
    }
    // Nothing met the setting: the cell takes the setting's own readings.
    fCell->flags |= PCHART_CELL::kSetPOSNotMet;
    fConsp.clear();
    fFines.clear();
    ParseChart& chart = fSentence->Chart();
    bool const scoring = fSentence->PruneListLength() != 0;
    for (FinePOS_EX const& finePOS : fCell->setPOSReadings) {
        unsigned const category = finePOS.GetFinePOS();
        if (category > kLargestKeyedCategory) continue;
        Member member;
        member.entry.kind = ParseChartEntry::kDictionaryReading;
        chart.AssignFinePOSToEntry(member.entry, finePOS);
        if (finePOS.GetPrimed()) member.entry.flags |= ParseChartEntry::kPrimed;
        member.entry.score = scoring ? DictScore(finePOS, fD, fE) : 0.0f;
        // matchedSet is true, so each reading is marked as meeting the setting.
        AddPEntry(KeyOf(category, finePOS.GetPrimed()), member,
                  TransferFeaturesFromDict(static_cast<uint16_t>(category), finePOS), false, true, 0);
    }
    return true;
}
