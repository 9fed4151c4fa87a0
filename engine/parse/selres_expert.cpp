// The selectional-restriction and distance experts: a dictionary leaf takes
// its reading's semantics; a node a rule built runs the rule's semantic
// operations on its daughters' sets.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "engine/foundation/free_features_database.h"
#include "engine/parse/analysis_settings.h"
#include "engine/parse/expert_context.h"
#include "engine/parse/grammar_tables.h"
#include "engine/parse/parser_features.h"
#include "engine/parse/semantic_atoms.h"
#include "engine/parse/semantic_expert.h"
#include "engine/parse/semantic_match.h"
#include "engine/parse/sentence.h"

namespace {

// Rule operation codes: class (bits 7-11), kind (bits 12-14), target slot
// (bits 5-6), source slot (bits 0-1).
unsigned ClassOf(uint16_t code) { return (code >> 7) & 31u; }
// Worked example for code 0x2345: kind (0x2345>>12)&7 = 2 (kTakeLeft), class (0x2345>>7)&31 = 6,
// slot (0x2345>>5)&3 = 2, and source 0x2345&3 = 1.
unsigned KindOf(uint16_t code) { return (code >> 12) & 7u; }
unsigned SlotOf(uint16_t code) { return (code >> 5) & 3u; }
unsigned SourceOf(uint16_t code) { return code & 3u; }

// kMatch compares one set of each daughter through SemMatch. The three Take kinds copy a set into
// the node's slot, and kEvaluate runs SemEval on the node's own sets. Any other kind is skipped.
enum Kind : unsigned { kMatch = 1, kTakeLeft = 2, kTakeRight = 3, kTakeResult = 4, kEvaluate = 5 };
// Classes up to kLastFeatureClass are feature operations: DoSemantFOPs steps over them and their
// operands and does nothing else. kFeatureNumber takes two operand words, kText takes one, and
// every other class takes none.
enum SemanticClass : unsigned {
    kFeatureNumber = 1,  // a feature operation with two operand words
    kLastFeatureClass = 3,
    kSelres = 4,
    kSlotMatch = 5,
    kFill = 6,
    kCoord = 7,
    kAnd = 8,
    kDist = 9,
    kSame = 10,
    kPlace = 11,
    kText = 12,  // one operand word
    kStative = 13,
};

// A slot match counts 70% of its selres score. A kSame mismatch subtracts 4000, a stative set
// costs 1.5, and a place atom earns 0.001 or, when absent, loses 0.01.
constexpr float kSlotMatchShare = 0.7f;
constexpr float kSameMismatch = -4000.0f;
constexpr float kStativePenalty = -1.5f;
constexpr float kPlaceBonus = 0.001f;
constexpr float kPlaceMissing = -0.01f;
constexpr float kIdenticalPreps = 5.0f;
// A preposition's name is cut to 11 characters before it is stored as a set's second name.
// kFilledSlot is the first name given to a filled object that has none of its own.
constexpr unsigned kPrepositionNameLength = 11;
constexpr char kFilledSlot[] = "xdummy";

// A null daughter yields kNullSemantics, so an operation on a missing side still has a set to
// compare.
SemanticRecord const& SetOf(ALLP_TOP const* top, unsigned slot) {
    return top != nullptr ? top->view.semantics[slot] : kNullSemantics;
}

// The free feature a view's first feature slot holds, read from its cell.
std::string FreeFeatureOfView(EXPERT_VIEW const& view, Sentence const& sentence) {
    ParseChart const& chart = sentence.Chart();
    // Returns "" when the view has no feature offset, the chart is not built, or the span is
    // reversed or reaches past the last word.
    if (view.featureOffset == 0 || !chart.Exists() || view.start > view.end || view.end >= chart.WordCount()) return "";
    std::vector<uint16_t> const& heap = chart.Cell(view.start, view.end).featureHeap;
    // featureOffset counts bytes into the cell's 16-bit heap, hence the halving. For example,
    // offset 6 reads heap[3] as the header and heap[4] as the feature value.
    std::size_t const word = view.featureOffset / 2u;
    // The header's top four bits must name a free feature set, and a value word must follow it;
    // otherwise the result is "".
    if (word + 1 >= heap.size() || (heap[word] >> 12) != kFreeFeatureSet) return "";
    return gFreeFeatures_E_SourceDBase().GetName(static_cast<FreeFeatures_E_Source>(heap[word + 1]));
}

}  // namespace

std::string PrepositionOfView(EXPERT_VIEW const* view, Sentence const& sentence) {
    // A null view stands for no preposition.
    if (view == nullptr) return "";
    std::string name = FreeFeatureOfView(*view, sentence);
    // Our dictionaries name a preposition's particle in its first feature
    // string instead.
    if (name.empty() && (view->flags & EXPERT_VIEW::kDictionaryLeaf) && !view->paraphrase.IsNull()) {
        std::string const first = view->paraphrase.Get().GetFinePOS().GetFeatureSets(0);
        // A feature string is taken as the particle only when it starts with a lowercase letter;
        // otherwise the name stays empty.
        if (!first.empty() && std::islower(static_cast<unsigned char>(first[0]))) name = first;
    }
    return name;
}

float IdenticalPreps(EXPERT_VIEW const* a, EXPERT_VIEW const* b, Sentence const& sentence) {
    std::string const first = PrepositionOfView(a, sentence);
    // Both names must be non-empty and equal, so two views without a preposition score 0, not 5.
    return !first.empty() && first == PrepositionOfView(b, sentence) ? kIdenticalPreps : 0.0f;
}

void SemViewToOne(EXPERT_VIEW* view, uint16_t slot, SemanticRecord const& set) {
    // A slot index the view has no set for is ignored.
    if (slot < EXPERT_VIEW::kSemanticSetCount) view->semantics[slot] = set;
}

void SetLeafSemantics(EXPERT_VIEW* view) {
    // A leaf without a reading keeps its sets unchanged.
    if (view->paraphrase.IsNull()) return;
    POSAndParaphrase const& reading = view->paraphrase.Get();
    // Uses the peeked semantics when they are available and otherwise fetches them. Either way,
    // every dictionary record is copied into the view.
    Dict_Semantics_E_Source const* peeked = reading.GetParaphrase().PeekSemantics();
    Semantics_E_Source const semantics(peeked != nullptr ? *peeked : reading.GetParaphrase().GetSemantics());
    for (unsigned i = 0; i < Dict_Semantics_E_Source::kRecordCount; ++i) view->semantics[i] = semantics.records[i];
    SemanticRecord& first = view->semantics[0];
    // Only a noun-like first set is renamed; the other sets keep the dictionary's names.
    if (!first.IsNounLike()) return;
    // A noun names its slot by its headword's last word.
    std::string const headword = reading.GetFinePOS().GetBaseForm().GetEntry().GetSrcText();
    std::size_t const blank = headword.find_last_of(' ');
    // Takes the word after the last blank. For example, "ice cream" gives "cream", and a one-word
    // headword stays whole.
    std::string const word = blank == std::string::npos ? headword : headword.substr(blank + 1);
    bool const hadName = first.NameLength(0) != 0;
    // The name is cut to 10 characters, or 11 when the word starts with '!'. hadName is read
    // before this overwrite.
    SetSemanticName(&first, 0, std::string_view(word).substr(0, !word.empty() && word[0] == '!' ? 11 : 10));
    // Only when the set had no first name before is its second name set empty; a set that already
    // had one keeps its second name.
    if (!hadName) SetSemanticName(&first, 1, "");
}

void SemanticExpert::DoSemantFOPs(EXPERT_VIEW* view, ALLP_TOP const* left, ALLP_TOP const* right, uint16_t rule,
                                  Sentence const& sentence) {
    // An out-of-range rule leaves the view and the scores unchanged.
    if (rule >= guNumRules) return;
    RuleRecord const& record = kRuleList[rule];
    uint16_t const* program = RuleProgram(record);
    // A rule without a program runs no operations.
    unsigned const length = program != nullptr ? record.programLength : 0;
    // result carries the set a kFill, kCoord or kAnd match builds to a later kTakeResult. consumed
    // is set at the match's target slot and checked at a kTakeLeft's source slot.
    SemanticRecord result;
    bool consumed[EXPERT_VIEW::kSemanticSetCount] = {};
    EXPERT_VIEW const* leftView = left != nullptr ? &left->view : nullptr;
    EXPERT_VIEW const* rightView = right != nullptr ? &right->view : nullptr;
    // i advances past each code word and its operands; for example, a kFeatureNumber code at i=0
    // moves i to 3. An operand that would lie past the end reads as 0.
    for (unsigned i = 0; i < length;) {
        uint16_t const code = program[i];
        unsigned const semanticClass = ClassOf(code);
        unsigned const operands = semanticClass == kFeatureNumber ? 2 : semanticClass == kText ? 1 : 0;
        uint16_t const operand = operands != 0 && i + 1 < length ? program[i + 1] : 0;
        i += 1 + operands;
        // Feature classes have already been stepped over here and have no effect on the semantic
        // sets.
        if (semanticClass <= kLastFeatureClass) continue;
        unsigned const slot = SlotOf(code);
        unsigned const source = SourceOf(code);
        switch (KindOf(code)) {
            case kMatch:
                // In a match, slot picks the left daughter's set and source picks the right
                // daughter's set.
                SemMatch(semanticClass, SetOf(left, slot), SetOf(right, source), leftView, rightView, &result,
                         &consumed[slot], sentence);
                break;
            case kTakeLeft:
                // A left set that a slot match has already consumed is not passed up to the node.
                if (!consumed[source]) SemViewToOne(view, static_cast<uint16_t>(slot), SetOf(left, source));
                break;
            case kTakeRight:
                SemViewToOne(view, static_cast<uint16_t>(slot), SetOf(right, source));
                break;
            case kTakeResult:
                SemViewToOne(view, static_cast<uint16_t>(slot), result);
                break;
            case kEvaluate:
                SemEval(semanticClass, operand, view);
                break;
            default:
                break;
        }
    }
}

void SemanticExpert::SemMatch(unsigned semanticClass, SemanticRecord const& l, SemanticRecord const& r,
                              EXPERT_VIEW const* leftView, EXPERT_VIEW const* rightView, SemanticRecord* result,
                              bool* consumed, Sentence const& sentence) {
    switch (semanticClass) {
        case kSelres:
            // Adds the full selres score of the left set against the right set.
            selresScore += SelResApply(l, r, false);
            break;
        case kSlotMatch:
            // Needs a noun-like right set whose second name equals the left set's non-empty second
            // name. The match then adds 70% of the first-slot-only score and marks the slot
            // consumed.
            if (r.IsNounLike() && l.NameLength(1) != 0 && SemanticName(l, 1) == SemanticName(r, 1)) {
                *consumed = true;
                selresScore += kSlotMatchShare * SelResApply(l, r, true);
            }
            break;
        case kFill: {
            // A preposition's object: the phrase is marked as a filled slot of
            // that preposition.
            selresScore += SelResApply(l, r, false);
            *result = r;
            // The filler keeps its own first name when it has one. Its second name becomes the
            // left view's preposition, cut to 11 characters, or empty when there is none.
            if (result->NameLength(0) == 0) SetSemanticName(result, 0, kFilledSlot);
            std::string const preposition = PrepositionOfView(leftView, sentence);
            SetSemanticName(result, 1, std::string_view(preposition).substr(0, kPrepositionNameLength));
            break;
        }
        case kCoord:
            // Adds to the distance score how alike the two sets are, plus 5 when both sides stand
            // for the same preposition, and keeps their common set in result.
            distanceScore += SemanticsAnd(result, l, r) + IdenticalPreps(leftView, rightView, sentence);
            break;
        case kAnd:
            // Builds the common set only; its score is dropped.
            SemanticsAnd(result, l, r);
            break;
        case kDist: {
            // Scores like kCoord, but the common set goes to a scratch record, so result is
            // untouched.
            SemanticRecord scratch;
            distanceScore += SemanticsAnd(&scratch, l, r) + IdenticalPreps(leftView, rightView, sentence);
            break;
        }
        case kSame:
            // Any difference between the two sets subtracts 4000 from selres.
            if (l != r) selresScore += kSameMismatch;
            break;
        default:
            break;
    }
}

void SemanticExpert::SemEval(unsigned semanticClass, uint16_t operand, EXPERT_VIEW* view) {
    SemanticAtomTable const& table = SemanticAtomTable::Get();
    switch (semanticClass) {
        case kText: {
            // Replaces every set of the node with the semantics built from the rule heap text that
            // the operand indexes.
            Semantics_E_Source const semantics(RuleHeapText(operand).c_str());
            for (unsigned i = 0; i < EXPERT_VIEW::kSemanticSetCount; ++i) view->semantics[i] = semantics.records[i];
            break;
        }
        case kStative: {
            bool stative = false;
            // The penalty is applied once, however many sets carry a non-agent or stative atom.
            for (SemanticRecord const& set : view->semantics) {
                stative = stative || HasSemanticAtom(set, table.Atoms().vsfNonagent) ||
                          HasSemanticAtom(set, table.Atoms().asfStative);
            }
            if (stative) selresScore += kStativePenalty;
            break;
        }
        case kPlace:
            // Only the first set is checked for a place atom: +0.001 when one is found, -0.01
            // otherwise.
            selresScore += SFeatureMatch(view->semantics[0], static_cast<int16_t>(table.Atoms().place), true)
                               ? kPlaceBonus
                               : kPlaceMissing;
            break;
        default:
            break;
    }
}

float ExpertContext::SelResExpert(EXPERT_VIEW* view, ALLP_TOP const* left, ALLP_TOP const* right, uint16_t rule) {
    SemanticExpert& expert = fSemantics;
    // Both scores restart at 0 for each node, so the operations' additions belong to this view
    // alone.
    expert.selresScore = 0;
    expert.distanceScore = 0;
    // A dictionary leaf only receives its reading's sets and scores 0. An empty glue piece runs
    // nothing, and any other node runs the rule's program.
    if (view->flags & EXPERT_VIEW::kDictionaryLeaf)
        SetLeafSemantics(view);
    else if ((view->flags & EXPERT_VIEW::kEmptyGluePiece) == 0)
        expert.DoSemantFOPs(view, left, right, rule, GetSentence());
    // Lets DistanceExpert reuse this pass for the same view instead of running the operations
    // again.
    fSemanticsScoredView = view;
    float score = expert.selresScore;
    if (rule < guNumRules) {
        uint16_t const pure = kRuleList[rule].pureRule;
        // When the rule's pure rule carries kSelresDoubled, the selres score counts twice; for
        // example, 1.2 becomes 2.4. The distance score is not doubled.
        if (pure < kPureRuleCount && (kPureRules[pure].flags & PureRuleRecord::kSelresDoubled)) score *= 2;
    }
    // Prints a trace only for a nonzero score.
    if (gbTraceSelres && score != 0)
        std::printf("SELRES rule %u cell %u,%u: %.3f\n", rule, view->start, view->end, static_cast<double>(score));
    return score;
}

float ExpertContext::DistanceExpert(EXPERT_VIEW* view, ALLP_TOP const* left, ALLP_TOP const* right, uint16_t rule) {
    // Both scores come from one pass over the rule's operations; a node not
    // just scored for selres is scored now.
    if (fSemanticsScoredView != view) SelResExpert(view, left, right, rule);
    if (gbTraceDistance && fSemantics.distanceScore != 0)
        std::printf("DISTANCE rule %u cell %u,%u: %.3f\n", rule, view->start, view->end,
                    static_cast<double>(fSemantics.distanceScore));
    // Returned as the pass left it, without the selres doubling.
    return fSemantics.distanceScore;
}
