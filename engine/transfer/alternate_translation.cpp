/*
 * Lets a user pick among alternative parses of a span of a parsed sentence and pin one of them.
 * Its state lives in the sentence's CHOICE_PLATFORM together with fChoiceCount. CUserToSysExtent
 * maps a user selection onto a system extent, and CConsiderPin scores the choices over it.
 * CSetCurrChoice or CPin then selects one, and CUnpin or CUnconsiderPin undo pins and rebuild the
 * current translation tree. Steps that rescore run inside RestoringScores, so a hit limit leaves
 * the graph rescored and the pin state cleared.
 */
#include "engine/transfer/alternate_translation.h"

#include <algorithm>
#include <vector>

#include "engine/parse/extent_finder.h"
#include "engine/parse/hit_limit_exception.h"
#include "engine/parse/kbest_scores.h"
#include "engine/parse/pin_scores.h"
#include "engine/parse/sentence.h"
#include "engine/transfer/japanese_extent.h"
#include "engine/transfer/japanese_extraction.h"
#include "engine/transfer/transfer_steps.h"

// Requires a sentence, graph tops and choice records; without them most public calls return
// kNothingToChoose, or kNoPinCovers for unpinning.
bool AlternateTranslate::HasGraph() const {
    return fSentence != nullptr && fSentence->GraphTops() != nullptr && fSentence->Choices().HasRecords();
}

uint16_t AlternateTranslate::CIsAmbiguous() const {
    if (!HasGraph()) return kNothingToChoose;
    // The sentence counts as ambiguous when a second result score exists, that is, when slot 1 is
    // not the end marker.
    return IsScoreEnd(fSentence->Choices().resultScores[1]) ? kNothingToChoose : kOK;
}

// Clearing japaneseExtentKnown together with the tree stops CGetExtentBounds from reporting bounds
// that belong to a freed tree.
void AlternateTranslate::FreeCurrentTree() {
    CHOICE_PLATFORM& platform = fSentence->Choices();
    FreeSubtree(platform.currentTree);
    platform.currentTree = nullptr;
    platform.japaneseExtentKnown = 0;
}

// Clears the pins and every piece of choice state, on the platform and in fChoiceCount alike, so
// later calls find no extent and no choices.
void AlternateTranslate::DropPinState() {
    CHOICE_PLATFORM& platform = fSentence->Choices();
    platform.pins.SetLength(0);
    platform.consideringPin = 0;
    platform.systemExtentSet = 0;
    platform.selectedParse = 0;
    platform.choiceCount = 0;
    fChoiceCount = 0;
}

// On HitLimitException, the scores are recomputed from the graph and all pins are dropped before
// rethrowing, so no half-applied rescoring survives.
template <class Work>
auto AlternateTranslate::RestoringScores(Work work) -> decltype(work()) {
    try {
        return work();
    } catch (HitLimitException const&) {
        ScoreGraph(fSentence);
        DropPinState();
        throw;
    }
}

// In source units the selection is clamped to the words' span; for example, with words from 0 to
// 20, a selection of 5..30 becomes 5..20. kJapaneseUnits measures against the current tree
// instead, and kExact is handed to the finder.
uint16_t AlternateTranslate::CUserToSysExtent(uint16_t start, uint16_t end, uint16_t flags) {
    if (!HasGraph()) return kNothingToChoose;
    CHOICE_PLATFORM& platform = fSentence->Choices();
    bool const japanese = (flags & kJapaneseUnits) != 0;
    ExtentFinder finder(fSentence, (flags & kExact) != 0);
    EXTENT selection{start, end};
    if (japanese) {
        // Japanese units need a translation to measure against.
        PARSED_NODE* tree = platform.currentTree;
        // Both ends are capped at the end of the tree's first extent, so a selection past the
        // translation is cut short.
        if (tree == nullptr || !KnownExtent(tree->firstExtent)) return kNothingToChoose;
        selection.start = std::min(selection.start, tree->firstExtent.end);
        selection.end = std::min(selection.end, tree->firstExtent.end);
    } else {
        std::vector<PreparsedWord> const& words = fSentence->Words();
        if (words.empty()) return kNothingToChoose;
        uint16_t const first = words.front().fStart, last = words.back().fEnd;
        selection.start = std::clamp(selection.start, first, last);
        selection.end = std::clamp(selection.end, first, last);
    }
    // A reversed selection such as 9..4 is swapped to 4..9.
    if (selection.start > selection.end) std::swap(selection.start, selection.end);
    // A covering pin widens the selection to that pin, which is measured in source units. For that
    // reason a pinned Japanese selection is searched in the source graph.
    bool const pinned = BiggestDomPin(&selection, japanese) >= 0;
    if (japanese && !pinned) {
        finder.FindForJapanese(platform.currentTree, selection, fChoiceCount);
    } else {
        finder.FindForSource(fSentence->GraphTops(), selection, fChoiceCount);
    }
    if (!finder.Found()) return kNothingToChoose;
    platform.systemExtent = finder.FoundExtent();
    platform.systemExtentSet = 1;
    // The Japanese bounds are refreshed only when a current tree exists to measure them against.
    if (platform.currentTree != nullptr) GetJExtentBounds(*fSentence, &platform);
    return kOK;
}

// Widens *extent to the widest pin that covers it and returns that pin's index, or -1 when no pin
// covers it. Ties keep the earlier pin; for example, with pins 2..8 and 0..10 covering 3..5, index
// 1 is returned. In Japanese units, the first pin whose Japanese image covers the extent replaces
// it first, and the search then continues in source units.
int AlternateTranslate::BiggestDomPin(EXTENT* extent, bool japanese) const {
    CHOICE_PLATFORM& platform = fSentence->Choices();
    Array<EXTENT> const& pins = platform.pins;
    if (japanese) {
        bool replaced = false;
        for (EXTENT const& pin : pins) {
            EXTENT const j = SeekJForE(platform.currentTree, pin, *fSentence);
            if (!KnownExtent(j) || !Covers(j, *extent)) continue;
            *extent = pin;
            replaced = true;
            break;
        }
        if (!replaced) return -1;
    }
    int widest = -1;
    for (uint32_t i = 0; i < pins.Length(); ++i) {
        if (!Covers(pins[i], *extent)) continue;
        if (widest < 0 || pins[i].end - pins[i].start > pins[widest].end - pins[widest].start)
            widest = static_cast<int>(i);
    }
    if (widest >= 0) *extent = pins[widest];
    return widest;
}

// Needs a system extent from CUserToSysExtent. consideringPin is set even when the call returns
// kNothingToChoose. When there are no best tops, 0 choices are recorded.
uint16_t AlternateTranslate::CConsiderPin(uint16_t* count) {
    *count = 0;
    CHOICE_PLATFORM& platform = fSentence->Choices();
    platform.consideringPin = 1;
    if (!HasGraph() || !platform.systemExtentSet) return kNothingToChoose;
    EXTENT const extent = platform.systemExtent;
    uint16_t const found = RestoringScores([&] {
        std::vector<BestTop> const best = GetBestTopScores(fSentence, extent);
        if (best.empty()) return uint16_t{0};
        return ConsiderChoices(fSentence, extent, best);
    });
    fChoiceCount = found;
    *count = found;
    return found == 0 ? kNothingToChoose : kOK;
}

uint16_t AlternateTranslate::CSetCurrChoice(uint16_t choice) {
    CHOICE_PLATFORM& platform = fSentence->Choices();
    // A choice past those built would be read from slots nothing wrote.
    if (!HasGraph() || !platform.choicesBuilt || choice >= fChoiceCount) return kNothingToChoose;
    // The current tree is freed so that it no longer shows the previous choice.
    FreeCurrentTree();
    platform.selectedParse = choice;
    return kOK;
}

// The outputs are zeroed first, so any failing call leaves them at 0..0.
uint16_t AlternateTranslate::CGetExtentBounds(uint16_t* start, uint16_t* end, uint16_t flags) const {
    *start = *end = 0;
    CHOICE_PLATFORM& platform = fSentence->Choices();
    if (flags & kJapaneseUnits) {
        if (!platform.japaneseExtentKnown) return kNoJapaneseExtent;
        *start = platform.japaneseExtent.start;
        *end = platform.japaneseExtent.end;
        return kOK;
    }
    if (!platform.systemExtentSet) return kNothingToChoose;
    *start = platform.systemExtent.start;
    *end = platform.systemExtent.end;
    return kOK;
}

// Passes PinChoice the slot the choice maps to, along with the number of choices. Afterwards the
// extent, the selection and the considering state are cleared, so a new CUserToSysExtent is needed
// before the next CConsiderPin.
uint16_t AlternateTranslate::CPin(uint16_t choice) {
    CHOICE_PLATFORM& platform = fSentence->Choices();
    if (!HasGraph() || !platform.choicesBuilt || !platform.systemExtentSet || choice >= fChoiceCount)
        return kNothingToChoose;
    FreeCurrentTree();
    platform.selectedParse = choice;
    EXTENT const extent = platform.systemExtent;
    uint16_t const k = fChoiceCount;
    RestoringScores([&] { PinChoice(fSentence, extent, platform.slotMap[choice], k); });
    platform.consideringPin = 0;
    platform.selectedParse = 0;
    platform.systemExtentSet = 0;
    return kOK;
}

// Removes the widest pin that covers the extent, then rescores the graph for the pins that remain.
uint16_t AlternateTranslate::Unpin(EXTENT extent, bool japanese) {
    CHOICE_PLATFORM& platform = fSentence->Choices();
    int const pin = BiggestDomPin(&extent, japanese);
    if (pin < 0) return kNoPinCovers;
    platform.pins.RemoveAt(static_cast<uint32_t>(pin));
    uint16_t const k = fChoiceCount;
    RestoringScores([&] { RescoreForPins(fSentence, platform.pins, k); });
    return kOK;
}

uint16_t AlternateTranslate::CUnpin(uint16_t start, uint16_t end, uint16_t flags) {
    if (!HasGraph()) return kNoPinCovers;
    uint16_t const status = Unpin(EXTENT{start, end}, (flags & kJapaneseUnits) != 0);
    // The tree is freed only when a pin was actually removed.
    if (status == kOK) FreeCurrentTree();
    return status;
}

// Ends consideration and builds a fresh current tree, which the platform then owns. If
// ExtractAndTrans returns nothing, no tree is set.
void AlternateTranslate::CUnconsiderPin() {
    if (!HasGraph()) return;
    CHOICE_PLATFORM& platform = fSentence->Choices();
    FreeCurrentTree();
    platform.selectedParse = 0;
    // The extent is saved before CPin, because CPin clears systemExtentSet.
    bool const extentSet = platform.systemExtentSet != 0;
    EXTENT const extent = platform.systemExtent;
    // Pinning the best choice and unpinning it again rescores every node.
    if (platform.choicesBuilt && extentSet && fChoiceCount > 0) CPin(0);
    platform.consideringPin = 0;
    platform.systemExtentSet = 0;
    // The system extent is in source units, so it is unpinned with japanese false.
    if (extentSet) Unpin(extent, false);
    ParsedTree tree = ExtractAndTrans(fSentence);
    if (!tree) return;
    ExtractTranslation(tree.get(), *fSentence);
    platform.currentTree = tree.release();
}

// Source-unit pins are returned as they are. In Japanese units, each pin is mapped through the
// current tree, and the result may include extents that are not known.
Array<EXTENT> AlternateTranslate::ShowPinningExtent(bool japanese) const {
    CHOICE_PLATFORM& platform = fSentence->Choices();
    if (!japanese || platform.pins.Length() == 0) return platform.pins;
    Array<EXTENT> extents;
    for (EXTENT const& pin : platform.pins) extents.Append(SeekJForE(platform.currentTree, pin, *fSentence));
    return extents;
}
