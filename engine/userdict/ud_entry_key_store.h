#pragma once
// The sort keys of entries (English, POS string and translation, each ended
// by a NUL) by entry ID, packed one after another in large chunks: a key costs
// its bytes and four bytes of its ID's slot, not an allocation of its own.
// A key put again or forgotten leaves its old bytes unused until the unused
// bytes outweigh the used ones; then the keys are packed anew.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class UDEntryKeyStore {
public:
    // Keeps the key of `id`: the three strings, each taken up to its first
    // NUL.  A key already kept for `id` is replaced.
    void Put(uint32_t id, char const* english, char const* pos, char const* translation);
    // The packed key of `id` (English, NUL, POS string, NUL, translation,
    // NUL), or null.  Good until the next Put, Forget or Clear.
    char const* Get(uint32_t id) const;
    void Forget(uint32_t id);
    void Clear();

private:
    static constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
    // Slot value: 0 for no key, else the key's place + 1.
    char* At(uint32_t place) const { return fChunks[place / kChunkBytes].get() + place % kChunkBytes; }
    uint32_t Append(char const* const (&fields)[3], std::size_t const (&lengths)[3]);
    void Repack();

    std::vector<uint32_t> fSlots;
    std::vector<std::unique_ptr<char[]>> fChunks;
    std::size_t fEnd = 0;          // bytes used of the chunks, gaps at chunk ends included
    std::size_t fUnusedBytes = 0;  // of keys replaced or forgotten, and gaps
};
