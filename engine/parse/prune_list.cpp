/*
 * Keeps a cell's best fines as slots sorted by descending score, at most the given length and
 * kMaxSlots; TakeSurvivors hands back those within a widening band and empties the list.
 */
#include "engine/parse/prune_list.h"

#include <algorithm>

void PruneList::Add(uint32_t fine, float score, bool replace, std::size_t length) {
    length = std::min(length, kMaxSlots);
    // A new slot goes after every slot scoring at least as much; a place at or past length means
    // it would not be kept.
    auto const at = std::find_if(fSlots.begin(), fSlots.end(), [score](Slot const& slot) { return slot.score < score; });
    std::size_t const position = static_cast<std::size_t>(at - fSlots.begin());
    if (position >= length) return;
    if (replace) {
        auto const old = std::find_if(fSlots.begin() + static_cast<std::ptrdiff_t>(position), fSlots.end(),
                                      [fine](Slot const& slot) { return slot.fine == fine; });
        if (old != fSlots.end()) fSlots.erase(old);
    }
    if (fSlots.size() >= length) fSlots.pop_back();
    fSlots.insert(fSlots.begin() + static_cast<std::ptrdiff_t>(position), Slot{score, fine});
}

std::vector<uint32_t> PruneList::TakeSurvivors(float difference, std::size_t length) {
    std::vector<uint32_t> survivors;
    if (fSlots.empty()) return survivors;
    length = std::min(length, kMaxSlots);
    bool const banded = difference > 0 && length != 0;
    // The bar rises by difference/length per slot: top 10, difference 2, length 4 gives bars 8,
    // 8.5, 9, 9.5.
    float threshold = fSlots.front().score - difference;
    float const step = banded ? difference / static_cast<float>(length) : 0.0f;
    for (Slot const& slot : fSlots) {
        if (banded && slot.score < threshold) break;
        survivors.push_back(slot.fine);
        threshold += step;
    }
    fSlots.clear();
    return survivors;
}
