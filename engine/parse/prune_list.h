#pragma once
// The ranked list a cell's new or improved analyses wait in while the binary
// rules fill the cell; afterwards only the best, within a score band that
// narrows down the list, are taken back.
#include <cstddef>
#include <cstdint>
#include <vector>

class PruneList {
public:
    // The list can never hold more than this many analyses.
    static constexpr std::size_t kMaxSlots = 101;

    struct Slot {
        float score = 0;
        uint32_t fine = 0;  // the analysis group waiting here
    };

    // Ranks `fine` after the last slot at least as good, in a list of at most
    // `length` slots (and kMaxSlots); a place past that length is no place.
    // With `replace` (the analysis improved) its own earlier slot at or after
    // that place is taken out first, so that one analysis never holds two
    // slots and pushes another out.  When the list is full the last slot goes.
    void Add(uint32_t fine, float score, bool replace, std::size_t length);

    // The analyses that survive, best first: slots in order while their score
    // is within a band that starts `difference` below the best and narrows
    // by difference / length a slot (every slot when either is 0).  The list
    // is empty afterwards.
    std::vector<uint32_t> TakeSurvivors(float difference, std::size_t length);

    void Clear() { fSlots.clear(); }
    std::vector<Slot> const& Slots() const { return fSlots; }

private:
    std::vector<Slot> fSlots;
};
