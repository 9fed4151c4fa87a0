#pragma once
// An index of a compiled dictionary's headword-order table, built in memory
// from the mapped file, so that a lookup costs a hash probe and one string
// comparison instead of a binary search comparing some seventeen headwords
// of the file.  The file format does not change: the index is made from the
// table the file already has.
//
// Two tables, both in dictionary order's folding (ASCII letters lower-cased,
// trail bytes of double-byte characters kept):
//   - an open-addressing hash table from a headword to its run of equal
//     headwords (the run's first slot, the first entry and the headword's
//     string, so that a hit reads nothing of the file but the headword it
//     compares), with the start of every run marked in a bit a slot, for
//     exact lookups and quick misses;
//   - the first eight folded bytes of every headword packed into an integer
//     whose order is dictionary order, in table order, with every 16th of
//     them in a short table of its own, for the lower bound of a key (the
//     longer-headword callback, prefix lookups) without reading the file but
//     for keys whose first eight bytes many headwords share.
// A table that is not in dictionary order, or one of whose headwords cannot
// be read, gets no index: its lookups keep searching the file as they did.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/compiled/compiled_file_access.h"

// The headword, cut to the key's length, against the key in dictionary
// order: negative when it sorts below the key.
int CompareHeadwordPrefix(std::string_view headword, char const* key, std::size_t length);
// Whether the whole headword equals the key in dictionary order.
bool HeadwordEquals(std::string_view headword, char const* key, std::size_t length);

// The headwords of the headword-order tables equal to a key: slots
// [first, end), and the entry at the first.
struct CompiledHeadwordRun {
    uint32_t first;
    uint32_t end;
    uint32_t firstEntryID;
};

class CompiledHeadwordIndex {
public:
    // The index of the count slots of the parallel headword-order string and
    // entry tables; null when the string table is out of dictionary order,
    // when one of its headwords cannot be read, or when memory runs out.
    static std::unique_ptr<CompiledHeadwordIndex> Build(CompiledFileAccess const& file, uint32_t stringTable,
                                                        uint32_t entryTable, uint32_t count);

    // The run of headwords equal to the key in dictionary order; false when
    // there is none.  Allocates nothing.
    bool FindEqual(char const* key, std::size_t length, CompiledHeadwordRun* run) const;
    // The first slot whose headword, cut to the key's length, is not below
    // the key; the slot count when none is.  Allocates nothing.
    uint32_t LowerBound(char const* key, std::size_t length) const;
    // Whether a headword begins with the key (the one at the lower bound does
    // if any does).  Allocates nothing.
    bool AnyBeginsWith(char const* key, std::size_t length) const;

    // What the index takes in memory.
    std::size_t MemoryBytes() const;

private:
    struct Cell {
        uint32_t fingerprint;
        uint32_t slot;  // kEmptyCell when free
        uint32_t headword;
        uint32_t entryID;
    };
    static constexpr uint32_t kEmptyCell = UINT32_MAX;

    CompiledHeadwordIndex(CompiledFileAccess const& file, uint32_t stringTable, uint32_t count);
    std::string_view HeadwordView(uint32_t slot, char* buffer, std::size_t limit) const;
    void Insert(uint64_t hash, Cell cell);
    bool IsRunStart(uint32_t slot) const { return (fRunStarts[slot / 64] >> (slot % 64)) & 1; }
    uint32_t RunEnd(uint32_t first) const;
    // The lower bound among the packed prefixes alone.
    uint32_t PackedLowerBound(uint64_t packed) const;

    CompiledFileAccess fFile;
    uint32_t fStringTable;
    uint32_t fCount;
    std::vector<uint64_t> fPrefixes;
    std::vector<uint64_t> fSampledPrefixes;
    std::vector<uint64_t> fRunStarts;
    std::vector<Cell> fCells;
    uint64_t fMask = 0;
};
