/*
 * Stores a packed key per entry ID in 64 KiB chunks. Put forgets the old key, may repack, appends
 * the new bytes and records place + 1 in fSlots. Get resolves that through At, and Forget only
 * marks the bytes unused. Repack copies the live keys into a fresh store.
 */
#include "engine/userdict/ud_entry_key_store.h"

#include <cstring>
#include <stdexcept>

namespace {

// Three NUL-ended fields: "go\0v\0ir\0" gives 3 + 2 + 3 = 8.
std::size_t PackedLength(char const* packed) {
    std::size_t length = 0;
    for (int field = 0; field < 3; ++field) length += std::strlen(packed + length) + 1;
    return length;
}

}  // namespace

void UDEntryKeyStore::Put(uint32_t id, char const* english, char const* pos, char const* translation) {
    char const* const fields[] = {english, pos, translation};
    std::size_t const lengths[] = {std::strlen(english) + 1, std::strlen(pos) + 1, std::strlen(translation) + 1};
    Forget(id);
    // Repacks when the unused bytes pass both one chunk and half of fEnd: 120,000 of 200,000
    // qualifies. This is done before Append, so the new key lands in the packed store.
    if (fUnusedBytes > kChunkBytes && fUnusedBytes > fEnd / 2) Repack();
    uint32_t const place = Append(fields, lengths);
    if (id >= fSlots.size()) fSlots.resize(std::size_t{id} + 1, 0);
    // The + 1 lets 0 mean no key, while place 0 stays usable.
    fSlots[id] = place + 1;
}

char const* UDEntryKeyStore::Get(uint32_t id) const {
    if (id >= fSlots.size() || fSlots[id] == 0) return nullptr;
    return At(fSlots[id] - 1);
}

void UDEntryKeyStore::Forget(uint32_t id) {
    char const* const old = Get(id);
    if (old == nullptr) return;
    // Bytes are only counted here; they are freed by Repack or Clear.
    fUnusedBytes += PackedLength(old);
    fSlots[id] = 0;
}

void UDEntryKeyStore::Clear() {
    // Fresh vectors release the memory that clear() would keep.
    fSlots = std::vector<uint32_t>();
    fChunks = std::vector<std::unique_ptr<char[]>>();
    fEnd = 0;
    fUnusedBytes = 0;
}

// A key never straddles two chunks: one that does not fit in what is left of
// the last chunk starts a new one (a key is at most some 1,300 bytes).
uint32_t UDEntryKeyStore::Append(char const* const (&fields)[3], std::size_t const (&lengths)[3]) {
    std::size_t const total = lengths[0] + lengths[1] + lengths[2];
    if (total > kChunkBytes) throw std::length_error("an entry key longer than a chunk");
    // With no chunks this is 0, so the first key allocates a chunk.
    std::size_t const left = fChunks.size() * kChunkBytes - fEnd;
    if (total > left) {
        // The tail left in the last chunk is skipped and counted as unused.
        fUnusedBytes += left;
        fEnd = fChunks.size() * kChunkBytes;
        fChunks.push_back(std::make_unique<char[]>(kChunkBytes));
    }
    // Places are stored as uint32_t.
    if (fEnd + total > UINT32_MAX) throw std::length_error("entry keys past 4 GiB");
    auto const place = static_cast<uint32_t>(fEnd);
    char* to = At(place);
    for (int field = 0; field < 3; ++field) {
        // Copies length - 1 bytes and writes the NUL itself, so each field ends at its first NUL.
        std::memcpy(to, fields[field], lengths[field] - 1);
        to[lengths[field] - 1] = '\0';
        to += lengths[field];
    }
    fEnd += total;
    return place;
}

void UDEntryKeyStore::Repack() {
    UDEntryKeyStore packed;
    packed.fSlots.assign(fSlots.size(), 0);
    // IDs are walked in order, so keys are laid out by ID, with gaps only at chunk ends.
    for (uint32_t id = 0; id < fSlots.size(); ++id) {
        char const* key = Get(id);
        if (key == nullptr) continue;
        char const* pos = key + std::strlen(key) + 1;
        char const* translation = pos + std::strlen(pos) + 1;
        char const* const fields[] = {key, pos, translation};
        std::size_t const lengths[] = {std::strlen(key) + 1, std::strlen(pos) + 1, std::strlen(translation) + 1};
        packed.fSlots[id] = packed.Append(fields, lengths) + 1;
    }
    *this = std::move(packed);
}
