#pragma once
// The groups of a 3.5 user dictionary in order: by their leader's English in
// the engine's English dictionary order (StringCompare_E_Source, ASCII case
// folded), groups that compare equal in the order they were inserted.
//
// A conversion inserts tens of thousands of groups and asks for no position
// meanwhile, so inserting only appends: the groups inserted since are sorted
// in at the next request for a position (Settle).  Each group costs its
// English, packed, a few words by leader ID and a slot of a hash table by
// exact spelling, which is all the duplicate test of an add needs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class UD35GroupOrder {
public:
    // The position after the last group.  Leader IDs are never 0.
    static constexpr uint32_t kEnd = 0;

    uint32_t Count() const { return fCount; }
    bool Contains(uint32_t leader) const { return leader < fTextOf.size() && fTextOf[leader] != kNone; }

    void Clear();
    // A leader inserted again is moved to its new English.
    void Insert(std::string const& english, uint32_t leader);
    void Erase(uint32_t leader);

    // The leaders whose English is exactly `english`, byte for byte, in group
    // order.
    std::vector<uint32_t> LeadersSpelled(std::string const& english) const;

    // Stepping: kEnd after the last group; the first group and kEnd stay
    // where they are (GoBack at the start, GoForward at the end); Before of
    // kEnd is the last group.  A leader that is no group any more throws
    // std::invalid_argument.
    uint32_t First();
    uint32_t After(uint32_t leader);
    uint32_t Before(uint32_t leader);

    // kEnd for an index at or past the count.
    uint32_t LeaderAt(uint32_t index);
    // Count() for kEnd.
    uint32_t IndexOf(uint32_t leader);

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr uint32_t kInAdded = UINT32_MAX - 1;  // a position: not sorted in yet
    static constexpr uint32_t kTomb = UINT32_MAX;         // a hash slot whose group was erased

    struct Slot {
        uint32_t hash = 0;
        uint32_t leader = 0;  // 0: never used
    };

    char const* TextOf(uint32_t leader) const { return fText.data() + fTextOf[leader]; }
    bool Less(uint32_t a, uint32_t b) const;
    // Sorts the groups inserted since into the ordered ones and drops the
    // erased ones.
    void Settle();
    uint32_t PositionOf(uint32_t leader);
    void AddSlot(uint32_t leader);
    void Rehash(std::size_t capacity);
    static uint32_t Hash(char const* text);

    std::vector<char> fText;          // every English inserted, NUL-ended
    std::vector<uint32_t> fTextOf;    // by leader: where its English is, or kNone
    std::vector<uint32_t> fOrdered;   // leaders in group order as last settled; 0 for one erased since
    std::vector<uint32_t> fAdded;     // leaders inserted since, in insertion order; 0 for one erased since
    std::vector<uint32_t> fPosition;  // by leader: its index in fOrdered, kInAdded, or kNone
    std::vector<Slot> fSlots;         // open addressing, a power of two long
    std::size_t fSlotsUsed = 0;       // tombs included
    uint32_t fCount = 0;
    bool fErasedSince = false;
};
