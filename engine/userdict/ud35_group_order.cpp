/*
 * Keeps a dictionary's groups ordered by their leader's English, with equal spellings in insertion
 * order. Insert only appends to fAdded, and Settle sorts those in at the next position request:
 * stepping, LeaderAt and IndexOf all settle first. Each leader's English is packed into fText and
 * found through fTextOf. fPosition holds the leader's index in fOrdered, kInAdded or kNone. Erase
 * zeroes the leader's list entry and leaves a tomb in the open-addressing table fSlots, and Settle
 * later compacts the lists.
 */
#include "engine/userdict/ud35_group_order.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "engine/foundation/string_compare.h"

namespace {

// Smallest table size; Rehash doubles up from it, so the size stays a power of two and size - 1
// works as a mask.
constexpr std::size_t kLeastSlots = 64;

template <typename T>
void Grow(std::vector<T>* byLeader, uint32_t leader, T fill) {
    if (leader >= byLeader->size()) byLeader->resize(std::max<std::size_t>(leader + 1, byLeader->size() * 3 / 2), fill);
}

}  // namespace

// Assigning a fresh object releases every vector, fText included.
void UD35GroupOrder::Clear() { *this = UD35GroupOrder(); }

uint32_t UD35GroupOrder::Hash(char const* text) {
    uint32_t hash = 2166136261u;
    // Bytes are read as unsigned so high bytes do not sign-extend, and hashing stops at the first
    // NUL, as the stored English does.
    for (auto const* c = reinterpret_cast<unsigned char const*>(text); *c != 0; ++c) hash = (hash ^ *c) * 16777619u;
    return hash;
}

// Equal spellings give false both ways, which stable_sort and merge in Settle need to keep
// insertion order.
bool UD35GroupOrder::Less(uint32_t a, uint32_t b) const {
    return StringCompare_E_Source(reinterpret_cast<unsigned char const*>(TextOf(a)),
                                  reinterpret_cast<unsigned char const*>(TextOf(b))) < 0;
}

void UD35GroupOrder::Insert(std::string const& english, uint32_t leader) {
    // 0 also marks an erased list entry and a never-used slot, so a leader 0 could not be told
    // apart from them.
    if (leader == kEnd) throw std::invalid_argument("a group leader is never block 0");
    // Erasing first makes a repeated insert a move: the old slot becomes a tomb and fCount nets
    // out. The old English stays in fText until Clear.
    Erase(leader);
    Grow(&fTextOf, leader, kNone);
    Grow(&fPosition, leader, kNone);
    fTextOf[leader] = static_cast<uint32_t>(fText.size());
    // The English as the maps keep it: up to its first NUL.
    fText.insert(fText.end(), english.c_str(), english.c_str() + std::strlen(english.c_str()) + 1);
    fAdded.push_back(leader);
    fPosition[leader] = kInAdded;
    ++fCount;
    // Must come after fTextOf and fAdded are set: AddSlot hashes TextOf(leader), and Rehash
    // expects this leader last in fAdded.
    AddSlot(leader);
}

void UD35GroupOrder::Erase(uint32_t leader) {
    // Covers unknown IDs, including those past fTextOf, and repeated erases.
    if (!Contains(leader)) return;
    uint32_t const hash = Hash(TextOf(leader));
    std::size_t const mask = fSlots.size() - 1;
    // The probe runs to a never-used slot, passing tombs, and matches on the leader alone.
    for (std::size_t at = hash & mask; fSlots[at].leader != 0; at = (at + 1) & mask) {
        if (fSlots[at].leader == leader) {
            // A tomb rather than 0, so leaders further along the same probe stay reachable.
            // fSlotsUsed keeps counting it until a rehash.
            fSlots[at].leader = kTomb;
            break;
        }
    }
    if (fPosition[leader] == kInAdded) {
        *std::find(fAdded.begin(), fAdded.end(), leader) = 0;
    } else {
        // Zeroed in place so the positions of the other leaders stay valid until Settle.
        fOrdered[fPosition[leader]] = 0;
    }
    fTextOf[leader] = kNone;
    fPosition[leader] = kNone;
    // Makes Settle compact even when nothing was added since.
    fErasedSince = true;
    --fCount;
}

// Slots of tombs are never taken again before a rehash, so the groups of one
// spelling meet along their probe in the order they were inserted.
void UD35GroupOrder::AddSlot(uint32_t leader) {
    // Keeps the table at most half full, tombs included. A rehash sizes it to four times the live
    // count, so 40 groups give 160, rounded to 256. An empty table also lands here.
    if ((fSlotsUsed + 1) * 2 > fSlots.size()) Rehash(std::max(kLeastSlots, std::size_t{fCount} * 4));
    uint32_t const hash = Hash(TextOf(leader));
    std::size_t const mask = fSlots.size() - 1;
    std::size_t at = hash & mask;
    while (fSlots[at].leader != 0) at = (at + 1) & mask;
    // The hash is stored so LeadersSpelled can skip strcmp on a mismatch.
    fSlots[at] = {hash, leader};
    ++fSlotsUsed;
}

// Rehashing walks the groups in group order, which keeps the order among the
// groups of one spelling.  The leader being inserted is last in fAdded and
// has no slot yet: AddSlot gives it one.
void UD35GroupOrder::Rehash(std::size_t capacity) {
    // Rounds capacity up to a power of two no smaller than 64: 160 goes 64, 128, 256.
    std::size_t size = kLeastSlots;
    while (size < capacity) size *= 2;
    // Starting from empty slots drops every tomb.
    fSlots.assign(size, Slot{});
    fSlotsUsed = 0;
    std::size_t const mask = size - 1;
    auto place = [&](uint32_t leader) {
        uint32_t const hash = Hash(TextOf(leader));
        std::size_t at = hash & mask;
        while (fSlots[at].leader != 0) at = (at + 1) & mask;
        fSlots[at] = {hash, leader};
        ++fSlotsUsed;
    };
    for (uint32_t leader : fOrdered) {
        if (leader != 0) place(leader);
    }
    for (std::size_t i = 0; i + 1 < fAdded.size(); ++i) {
        if (fAdded[i] != 0) place(fAdded[i]);
    }
}

std::vector<uint32_t> UD35GroupOrder::LeadersSpelled(std::string const& english) const {
    std::vector<uint32_t> leaders;
    // Before the first insert there is no table, and size - 1 would not be a mask.
    if (fSlots.empty()) return leaders;
    char const* const text = english.c_str();
    uint32_t const hash = Hash(text);
    std::size_t const mask = fSlots.size() - 1;
    for (std::size_t at = hash & mask; fSlots[at].leader != 0; at = (at + 1) & mask) {
        Slot const& slot = fSlots[at];
        // The tomb test must come first: TextOf(kTomb) would index past fTextOf. The match is
        // exact bytes, unlike Less.
        if (slot.leader != kTomb && slot.hash == hash && std::strcmp(TextOf(slot.leader), text) == 0) {
            leaders.push_back(slot.leader);
        }
    }
    return leaders;
}

// The groups inserted since are sorted by English, keeping their insertion
// order among equals, and merged behind the ordered groups that compare
// equal to them, which were all inserted before them.
void UD35GroupOrder::Settle() {
    // Nothing was added or erased since the last settle, so positions are current.
    if (fAdded.empty() && !fErasedSince) return;
    auto const erased = [](uint32_t leader) { return leader == 0; };
    fOrdered.erase(std::remove_if(fOrdered.begin(), fOrdered.end(), erased), fOrdered.end());
    fAdded.erase(std::remove_if(fAdded.begin(), fAdded.end(), erased), fAdded.end());
    auto const less = [this](uint32_t a, uint32_t b) { return Less(a, b); };
    // Stable, so added groups of equal English keep their insertion order.
    std::stable_sort(fAdded.begin(), fAdded.end(), less);
    std::vector<uint32_t> merged;
    merged.reserve(fOrdered.size() + fAdded.size());
    std::merge(fOrdered.begin(), fOrdered.end(), fAdded.begin(), fAdded.end(), std::back_inserter(merged), less);
    fOrdered = std::move(merged);
    fAdded = std::vector<uint32_t>();
    // Compaction and merging shift indices, so every position is rebuilt, which takes time linear
    // in the group count.
    for (std::size_t i = 0; i < fOrdered.size(); ++i) fPosition[fOrdered[i]] = static_cast<uint32_t>(i);
    fErasedSince = false;
}

uint32_t UD35GroupOrder::PositionOf(uint32_t leader) {
    // Checked before Settle, so erased or unknown leaders throw rather than read a stale position.
    if (!Contains(leader))
        throw std::invalid_argument("the entry group at this position is no longer in the dictionary");
    Settle();
    return fPosition[leader];
}

uint32_t UD35GroupOrder::First() {
    Settle();
    return fOrdered.empty() ? kEnd : fOrdered.front();
}

uint32_t UD35GroupOrder::After(uint32_t leader) {
    if (leader == kEnd) return kEnd;
    // Widened before adding 1 so the index cannot wrap.
    std::size_t const next = std::size_t{PositionOf(leader)} + 1;
    return next < fOrdered.size() ? fOrdered[next] : kEnd;
}

uint32_t UD35GroupOrder::Before(uint32_t leader) {
    if (leader == kEnd) {
        Settle();
        return fOrdered.empty() ? kEnd : fOrdered.back();
    }
    uint32_t const position = PositionOf(leader);
    // The first group steps back to itself.
    return position == 0 ? leader : fOrdered[position - 1];
}

uint32_t UD35GroupOrder::LeaderAt(uint32_t index) {
    Settle();
    return index < fOrdered.size() ? fOrdered[index] : kEnd;
}

uint32_t UD35GroupOrder::IndexOf(uint32_t leader) {
    // After a settle, Count() equals the length of fOrdered, the index one past the last group.
    if (leader == kEnd) return Count();
    return PositionOf(leader);
}
