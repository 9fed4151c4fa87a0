/*
 * Flags binary chart analyses that join two phrases with a comma between them, unless punctuation
 * or the end of the sentence comes right after the analysis. PreloadCommaPenaltyInfo must run
 * first: it fills the sentence's punctuation and comma bits from the one-word cells.
 * GiveCommaPenalty reads those bits, and for entries of the listed rules TreeSatisfiesCommaPenalty
 * looks two levels down for a comma that either opens the right daughter or closes the left one.
 * It then checks the category table and the exact features of the phrase after the comma.
 */
#include "engine/parse/comma_penalty.h"

#include <algorithm>

#include "engine/parse/grammar_ids.h"
#include "engine/parse/grammar_tables.h"
#include "engine/parse/graph_tables.h"
#include "engine/parse/parser_features.h"
#include "engine/parse/sentence.h"

namespace {

constexpr unsigned kFirstGlueCategory = kFirstTemporaryCategory;

// std::binary_search gives correct answers only while kCommaPenaltyPunct is sorted in ascending
// order.
bool IsPunctuation(uint16_t pos) {
    return std::binary_search(kCommaPenaltyPunct, kCommaPenaltyPunct + kCommaPenaltyPunctCount, pos);
}

// For binary entries, kind holds the split point, not a reading kind, so any value below
// kDictionaryReading means the entry has two daughters.
bool IsBinary(ParseChartEntry const& entry) { return entry.kind < ParseChartEntry::kDictionaryReading; }

// One part of an analysis: an entry and its cell.
struct Part {
    ParseChartEntry const* entry = nullptr;
    unsigned d = 0, e = 0;
};

// An empty Part, with a null entry, stands for any cell or index outside the chart, so callers
// test only the entry pointer.
Part EntryAt(ParseChart const& chart, unsigned d, unsigned e, unsigned index) {
    if (d > e || e >= chart.WordCount()) return {};
    std::vector<ParseChartEntry> const& entries = chart.Cell(d, e).entries;
    return index < entries.size() ? Part{&entries[index], d, e} : Part{};
}

// The daughters of a binary analysis of cell (d, e).
std::pair<Part, Part> Daughters(ParseChart const& chart, Part const& parent) {
    // The split must be less than d; otherwise the right daughter would cover the whole parent.
    // Example: parent (d=3, e=5) covers words 2 to 5; with split 1 the left daughter is cell (1,
    // 3), words 2 to 3, and the right is cell (1, 5), words 4 to 5.
    if (parent.entry == nullptr || !IsBinary(*parent.entry) || parent.entry->kind >= parent.d) return {};
    unsigned const split = parent.entry->kind;
    return {EntryAt(chart, parent.d - split - 1, parent.e - split - 1, parent.entry->a),
            EntryAt(chart, split, parent.e, parent.entry->b)};
}

bool IsCommaWord(Sentence& sentence, Part const& part) {
    std::vector<bool> const& commas = sentence.CommaBits();
    // Only a one-word cell (d == 0) whose word is marked as a comma counts, so a phrase that
    // merely begins with a comma does not.
    return part.entry != nullptr && part.d == 0 && part.e < commas.size() && commas[part.e];
}

bool CategoriesTakePenalty(ParseChartEntry const& entry, ParseChartEntry const& y) {
    bool const primed = entry.Has(ParseChartEntry::kPrimed);
    for (unsigned i = 0; i < kCommaPenaltyCatCount; ++i) {
        CommaPenaltyCatRow const& row = kCommaPenaltyCats[i];
        if (row.right != y.category) continue;
        // A primed entry also matches the row's primedParent; both forms require the row's right
        // category to equal the category of the phrase after the comma.
        if ((primed && entry.category == row.primedParent) || entry.category == row.parent) return true;
    }
    return false;
}

bool PenaltyApplies(ParseChart const& chart, ParseChartEntry const& entry, Part const& x, Part const& y) {
    // A left part in a glue category (numbered from the first temporary category up) never takes
    // the penalty.
    if (x.entry == nullptr || y.entry == nullptr || x.entry->category >= kFirstGlueCategory) return false;
    if (!CategoriesTakePenalty(entry, *y.entry)) return false;
    FeatureVector const features = CellFeaturesAt(chart.Cell(y.d, y.e), y.entry->featureOffset);
    return FeatureMatch_Exact(kCommaPenaltyFeatures, features);
}

}  // namespace

void PreloadCommaPenaltyInfo(Sentence* sentence) {
    ParseChart const& chart = sentence->Chart();
    std::size_t const n = chart.Exists() ? chart.WordCount() : 0;
    std::vector<bool>& punctuation = sentence->PunctuationBits();
    std::vector<bool>& commas = sentence->CommaBits();
    // There is one more punctuation slot than there are words, so that GiveCommaPenalty can test
    // word e + 1 at the sentence's last word.
    punctuation.assign(n + 1, false);
    commas.assign(n, false);
    punctuation[n] = true;  // the end of the sentence counts as punctuation
    for (std::size_t w = 0; w < n; ++w) {
        for (ParseChartEntry const& entry : chart.Cell(0, w).entries) {
            // Only dictionary readings whose fine part-of-speech index is inside the chart's table
            // are read; other entries in the one-word cells are ignored.
            if (entry.kind != ParseChartEntry::kDictionaryReading || entry.a >= chart.FinePOSCount()) continue;
            uint16_t const pos = chart.FinePOSOf(entry).GetFinePOS();
            if (IsPunctuation(pos)) punctuation[w] = true;
            if (pos == grammar::kCOMMA) commas[w] = true;
        }
    }
}

bool TreeSatisfiesCommaPenalty(Sentence& sentence, ParseChartEntry const& entry, unsigned d, unsigned e) {
    ParseChart const& chart = sentence.Chart();
    auto const [left, right] = Daughters(chart, Part{&entry, d, e});
    if (left.entry == nullptr || right.entry == nullptr) return false;
    // X (, Y): the comma opens the right daughter.
    auto const [comma1, y1] = Daughters(chart, right);
    // The X (, Y) shape is tried first; if it matches, the (X ,) Y shape is not looked at.
    if (IsCommaWord(sentence, comma1) && PenaltyApplies(chart, entry, left, y1)) return true;
    // (X ,) Y: the comma closes the left daughter.
    auto const [x2, comma2] = Daughters(chart, left);
    return IsCommaWord(sentence, comma2) && PenaltyApplies(chart, entry, x2, right);
}

void GiveCommaPenalty(Sentence& sentence, ParseChartEntry& entry, unsigned d, unsigned e) {
    if (!IsBinary(entry) || entry.rule >= kRuleListCount || !kCommaPenaltyRules[entry.rule]) return;
    std::vector<bool> const& punctuation = sentence.PunctuationBits();
    // Followed by punctuation (or the end of the sentence): a list, surely.
    if (e + 1 >= punctuation.size() || punctuation[e + 1]) return;
    if (TreeSatisfiesCommaPenalty(sentence, entry, d, e)) entry.flags |= ParseChartEntry::kCommaPenalty;
}
