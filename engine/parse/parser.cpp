// The order of parsing: the sentence's triangles (its parse-as-unit
// stretches first, then the whole), the steps of one cell, quick
// translation, and CParse.
#include "engine/parse/parser.h"

#include <algorithm>
#include <new>

#include "engine/parse/chart_to_graph.h"
#include "engine/parse/comma_penalty.h"
#include "engine/parse/expert_context.h"
#include "engine/parse/grammar_ids.h"
#include "engine/parse/hit_limit_exception.h"
#include "engine/parse/sentence.h"
#include "engine/parse/sentence_segmenter.h"

// The scoring experts are bound to the same sentence the parser works on.
Parser::Parser(Sentence* sentence) : fSentence(sentence), fScoring(*sentence) {}
Parser::~Parser() = default;

uint16_t Parser::CParse() {
    // The clock restarts here, so the time limit that ParseCell checks counts from the start of
    // this parse.
    fSentence->ResetClock();
    ParseChart& chart = fSentence->Chart();
    // An unbuilt or empty chart gives up before any work; this also keeps Parse from computing n -
    // 1 for zero words.
    if (!chart.Exists() || chart.WordCount() == 0) return kNoUsableAnalysis;
    try {
        PreloadCommaPenaltyInfo(fSentence);
        // Long sentences are cut into stretches parsed as units first.
        SentenceSegmenter(fSentence).SegmentSentence();
        if (fSentence->Flags() & Sentence::kSkipParsing)
            DoQuickTrans();
        else
            Parse();
        ExpertContext experts(*fSentence);
        ChartToGraph(*fSentence).MakeAllPGraph(&experts);
    } catch (std::bad_alloc const&) {
        FreeConsp();
        throw HitLimitException();
    }
    // The cells keep their analyses: the parse view of e2j and the tests
    // read them; FreeDynamicData frees them with the rest.
    if (fSentence->GraphTops() == nullptr || fSentence->TotalAnalysisCount() < 0.5f) return kNoUsableAnalysis;
    // A non-zero parser state (a glue graph standing in) or quick translation counts as partial
    // even when the graph has analyses.
    if (fSentence->ParserState() != 0 || (fSentence->Flags() & Sentence::kSkipParsing)) return kQuickOrPartial;
    return kParsed;
}

bool Parser::CellHasAnalysis(PCHART_CELL const& cell, uint16_t category) {
    for (PCHART_CELL::IndexRecord const& record : cell.index) {
        // Unprimed analyses of a category sit under key category * 2 (category 7: key 14); the
        // primed key 15 is not counted, nor is a key with no entries.
        if (record.key == category * 2u && record.count != 0) return true;
    }
    return false;
}

void Parser::Parse() {
    fSentence->ParserEntryCount() = 0;
    ParseChart& chart = fSentence->Chart();
    unsigned const n = static_cast<unsigned>(chart.WordCount());
    // A binary analysis keeps its split in a byte below the two kinds.
    if (n > fLimits.sentenceWords) throw HitLimitException();
    // For example, 50 words give 200 * 50 = 10,000, raised to the least of 30,000; 200 words give
    // 40,000.
    fEntryBudget = fLimits.entriesPerWord == 0 ? 0 : std::max(fLimits.leastEntries, fLimits.entriesPerWord * n);
    fOverBudget = false;
    // The top row is left to the final triangle; with d outermost, smaller parse-as-unit stretches
    // are parsed before the units that contain them.
    for (unsigned d = 0; d + 1 < n; ++d) {
        for (unsigned e = d; e < n; ++e) {
            if (chart.Cell(d, e).Has(PCHART_CELL::kParseAsUnit)) DoTriangle(d, e);
        }
    }
    // The whole sentence is parsed last, over the units already finished.
    DoTriangle(n - 1, n - 1);
}

void Parser::DoTriangle(unsigned apexD, unsigned apexE) {
    ParseChart& chart = fSentence->Chart();
    for (unsigned d = 0; d <= apexD; ++d) {
        // These are the cells inside the apex's span, bottom row first: apex (2, 5) covers words
        // 3..5 and visits (0, 3..5), (1, 4..5), then (2, 5).
        for (unsigned e = apexE - apexD + d; e <= apexE; ++e) {
            PCHART_CELL const& cell = chart.Cell(d, e);
            if (cell.Has(PCHART_CELL::kClosed)) continue;
            // An inner unit's apex stays open but was already parsed by its own triangle, so only
            // the apex of this triangle is parsed again.
            if (d < apexD && cell.Has(PCHART_CELL::kParseAsUnit)) continue;  // parsed by its own triangle
            ParseCell(d, e);
        }
    }
    // What lies below the apex is finished: later triangles use it only
    // through the apex.
    for (unsigned d = 0; d < apexD; ++d) {
        // The apex itself stays open, so larger spans can still combine it.
        for (unsigned e = apexE - apexD + d; e <= apexE; ++e) chart.Cell(d, e).flags |= PCHART_CELL::kClosed;
    }
}

void Parser::ParseCell(unsigned d, unsigned e) {
    ParseChart& chart = fSentence->Chart();
    PCHART_CELL& cell = chart.Cell(d, e);
    // The clock is checked once per cell; running out throws.
    if (fSentence->TimeLimitExceeded()) throw HitLimitException();
    fCell = &cell;
    fD = d;
    fE = e;
    // A cell carrying a part-of-speech setting is never pruned and skips EnableSurvivingBinary.
    fSetPOSCell = cell.settingCode != 0;
    try {
        DictEntriesToConsp(cell, d, e);
        fPruning = fSentence->PruneListLength() != 0 && !fSetPOSCell;
        fPruneList.Clear();
        for (unsigned k = 0; k < d && !fOverBudget; ++k) {
            // Split k pairs the left part e-d..e-k-1 with the right part e-k..e: for (2, 5), k = 0
            // gives (1, 4) + (0, 5), and k = 1 gives (0, 3) + (1, 5).
            PCHART_CELL const& left = chart.Cell(d - k - 1, e - k - 1);
            PCHART_CELL const& right = chart.Cell(k, e);
            if (!left.Has(PCHART_CELL::kClosed) && !right.Has(PCHART_CELL::kClosed)) BinaryCombo(k, left, right);
        }
        fPruning = false;
        if (!fSetPOSCell) EnableSurvivingBinary();
        UnaryForCell();
        // When FinishSetPOS reports a change, the unary rules are applied again.
        if (fSetPOSCell && FinishSetPOS()) UnaryForCell();
        WritePENTRYs(cell);
        FreeConsp();
    } catch (...) {
        FreeConsp();
        throw;
    }
}

// Covers the words left to right with the longest spans that have readings,
// keeping each one's best reading; nothing is combined.
void Parser::DoQuickTrans() {
    fSentence->SetFlags(fSentence->Flags() | Sentence::kQuickSynthesis);
    ParseChart& chart = fSentence->Chart();
    unsigned const n = static_cast<unsigned>(chart.WordCount());
    auto const emptyCell = [](PCHART_CELL& cell) {
        cell.entries.clear();
        cell.featureHeap.clear();
        cell.index.assign(1, PCHART_CELL::IndexRecord{});
        cell.parsed = true;
    };
    unsigned coveredTo = 0;  // words before it are covered
    for (unsigned w = 0; w < n; ++w) {
        bool kept = w < coveredTo;
        // The longest span starting at w is tried first (d = n-1-w down to 0); once one is kept,
        // the shorter cells at w are emptied.
        for (unsigned d = n - 1 - w + 1; d-- > 0;) {
            PCHART_CELL& cell = chart.Cell(d, w + d);
            int best = -1;
            float bestScore = 0;
            if (!kept) {
                for (std::size_t i = 0; i < cell.entries.size(); ++i) {
                    ParseChartEntry const& entry = cell.entries[i];
                    if (entry.kind != ParseChartEntry::kDictionaryReading) continue;
                    float const score = DictScore(chart.FinePOSOf(entry), d, w + d);
                    // Only dictionary readings compete; a tie keeps the earlier reading.
                    if (best < 0 || score > bestScore) {
                        best = static_cast<int>(i);
                        bestScore = score;
                    }
                }
            }
            if (best < 0) {
                emptyCell(cell);
                continue;
            }
            // A copy is taken because emptyCell clears the vector it came from.
            ParseChartEntry entry = cell.entries[static_cast<std::size_t>(best)];
            entry.category = static_cast<uint16_t>(chart.FinePOSOf(entry).GetFinePOS());
            entry.flags &= ParseChartEntry::kPrimed | ParseChartEntry::kCommaPenalty | ParseChartEntry::kPreferred |
                           ParseChartEntry::kAlwaysUse;
            entry.featureOffset = 0;
            entry.score = bestScore;
            emptyCell(cell);
            cell.entries.push_back(entry);
            PCHART_CELL::IndexRecord record;
            // A primed reading adds one to the key: category 12 primed gives key 25.
            record.key = static_cast<uint16_t>(entry.category * 2 + (entry.Has(ParseChartEntry::kPrimed) ? 1 : 0));
            record.count = 1;
            record.flags = PCHART_CELL::IndexRecord::kUsable;
            // The record goes before the end record that emptyCell left, keeping the index
            // terminated.
            cell.index.insert(cell.index.begin(), record);
            kept = true;
            coveredTo = w + d + 1;
        }
    }
}

uint16_t CParse(Sentence* sentence) {
    Parser parser(sentence);
    return parser.CParse();
}
