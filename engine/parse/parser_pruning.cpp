// The parser's side of a cell's prune list: which analyses wait in it, and
// taking the survivors back.
#include "engine/parse/parser.h"
#include "engine/parse/sentence.h"

namespace {

// Categories past this one are never pruned.
constexpr unsigned kLastPrunedCategory = 14999;

}  // namespace

void Parser::AddToPruneList(uint32_t id, bool replace) {
    FineEntry& fine = fFines[id];
    if (!fPruning || fine.key / 2u > kLastPrunedCategory) return;
    fine.state |= FineEntry::kPruned;
    fPruneList.Add(id, fine.representative.score, replace, fSentence->PruneListLength());
}

void Parser::EnableSurvivingBinary() {
    for (uint32_t id : fPruneList.TakeSurvivors(fSentence->PruneScoreDifference(), fSentence->PruneListLength())) {
        FineEntry& fine = fFines[id];
        fine.state = static_cast<uint8_t>(fine.state & ~FineEntry::kPruned);
    }
}
