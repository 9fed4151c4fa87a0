/*
 * Keeps each token's wide text by serial in one of two places: fixed-size chunks of a table
 * indexed by the serial's high bits, each chunk with its own text pool, or an ordered map for
 * serials too far ahead of the insert count. Insert chooses the place through DenseChunk, which
 * may make a chunk and pull that chunk's map entries into it. Every reader goes through Lookup,
 * which checks the chunk first. Forget clears slots in ascending runs and drops a whole chunk,
 * freeing its pool, once its last slot is forgotten.
 */
#include "engine/foundation/token_string_database.h"

#include <cwchar>
#include <stdexcept>

void TokenStringDatabase::Insert(Token token, wchar_t const* text, unsigned long n) {
    // Both checks come before anything is made or stored, so a throw leaves the store unchanged;
    // the length cap also keeps n + 1 from wrapping.
    if (n > kMaxTextLength) throw std::length_error("token text too long");
    if (text == nullptr && n > 0) throw std::invalid_argument("null token text");
    uint32_t const serial = TokenSerialOf(token);
    Chunk* const chunk = DenseChunk(serial);
    // The copy comes from the chunk's pool when the serial has a chunk, so dropping the chunk
    // frees it; otherwise it comes from the shared sparse pool.
    wchar_t* const copy = (chunk != nullptr ? chunk->texts : fSparseTexts).GetPointer(n + 1);
    if (n > 0) std::wmemcpy(copy, text, n);
    copy[n] = 0;
    (chunk != nullptr ? chunk->slots[serial & (kChunkSize - 1)] : fSparse[serial]) = Text{copy, n};
    // Replacements count too, and each insert widens the range in which DenseChunk makes chunks.
    ++fInserts;
}

TokenStringDatabase::Chunk* TokenStringDatabase::ChunkOf(uint32_t serial) const {
    std::size_t const chunk = serial >> kChunkBits;
    // Null both for a chunk index past the table and for a chunk already dropped by Forget.
    return chunk < fChunks.size() ? fChunks[chunk].get() : nullptr;
}

TokenStringDatabase::Chunk* TokenStringDatabase::DenseChunk(uint32_t serial) {
    if (Chunk* const made = ChunkOf(serial)) return made;
    // With no inserts yet, serial 1 makes chunk 0, while serial 10000 (at least 0 * 2 + 4096) goes
    // to fSparse.
    if (serial >= 2 * fInserts + kDenseSlack) return nullptr;
    std::size_t const chunk = serial >> kChunkBits;
    if (chunk >= fChunks.size()) fChunks.resize(chunk + 1);
    fChunks[chunk] = std::make_unique<Chunk>();
    Chunk& made = *fChunks[chunk];
    // Serial 0 is never handed out, so chunk 0 starts with slot 0 counted as forgotten, and
    // forgetting from serial 1 onward can reach the end of the chunk.
    if (chunk == 0) made.forgotten = 1;
    // Texts kept aside before the chunk existed move into it (their storage
    // stays in the pool they were given).
    uint32_t const first = static_cast<uint32_t>(chunk << kChunkBits);
    // lower_bound gives keys of at least first, so the unsigned difference cannot wrap.
    for (auto kept = fSparse.lower_bound(first); kept != fSparse.end() && kept->first - first < kChunkSize;
         kept = fSparse.erase(kept))
        made.slots[kept->first - first] = kept->second;
    return &made;
}

void TokenStringDatabase::Insert(Token token, wchar_t const* text) {
    Insert(token, text, text == nullptr ? 0 : std::wcslen(text));
}

void TokenStringDatabase::Insert(Token token, std::wstring const& text) { Insert(token, text.data(), text.size()); }

TokenStringDatabase::Text const* TokenStringDatabase::Lookup(Token token) const {
    uint32_t const serial = TokenSerialOf(token);
    if (Chunk const* const chunk = ChunkOf(serial)) {
        Text const& entry = chunk->slots[serial & (kChunkSize - 1)];
        // Once a serial's chunk exists, fSparse is not consulted, because DenseChunk moved that
        // chunk's sparse entries into it when it made the chunk.
        return entry.characters == nullptr ? nullptr : &entry;
    }
    if (fSparse.empty()) return nullptr;
    auto const found = fSparse.find(serial);
    return found == fSparse.end() ? nullptr : &found->second;
}

bool TokenStringDatabase::Find(Token token, wchar_t const** text) const {
    Text const* const stored = Lookup(token);
    *text = stored == nullptr ? nullptr : stored->characters;
    return stored != nullptr;
}

bool TokenStringDatabase::Find(Token token, std::wstring* text) const {
    Text const* const stored = Lookup(token);
    if (stored == nullptr) return false;
    // Copies by the stored length rather than up to the first NUL.
    text->assign(stored->characters, stored->length);
    return true;
}

bool TokenStringDatabase::FindMatching(Token token, wchar_t const* text, bool* equal) const {
    Text const* const stored = Lookup(token);
    if (stored == nullptr) return false;
    if (equal != nullptr)
        *equal = text != nullptr && std::wcslen(text) == stored->length &&
                 std::wmemcmp(text, stored->characters, stored->length) == 0;
    return true;
}

bool TokenStringDatabase::FindLength(Token token, unsigned long* n) const {
    Text const* const stored = Lookup(token);
    if (stored == nullptr) return false;
    *n = stored->length;
    return true;
}

void TokenStringDatabase::Erase(unsigned int serial) {
    if (Chunk* const chunk = ChunkOf(serial))
        chunk->slots[serial & (kChunkSize - 1)] = Text{nullptr, 0};
    else
        fSparse.erase(serial);
}

std::size_t TokenStringDatabase::ChunksInUse() const {
    std::size_t count = 0;
    for (auto const& chunk : fChunks) count += chunk != nullptr ? 1 : 0;
    return count;
}

void TokenStringDatabase::Forget(uint32_t first, uint32_t end) {
    if (first >= end) return;
    // Only the map entries go; their storage stays in fSparseTexts.
    fSparse.erase(fSparse.lower_bound(first), fSparse.lower_bound(end));
    for (std::size_t chunk = first >> kChunkBits; chunk < fChunks.size() && (chunk << kChunkBits) < end; ++chunk) {
        if (!fChunks[chunk]) continue;
        Chunk& entries = *fChunks[chunk];
        uint32_t const base = static_cast<uint32_t>(chunk << kChunkBits);
        // from and to are the range's bounds within this chunk. For Forget(100, 5000), chunk 0
        // gets 100 to 4096, and chunk 1 (base 4096) gets 0 to 904.
        uint32_t const from = first > base ? first - base : 0;
        uint32_t const to = end - base < kChunkSize ? end - base : kChunkSize;
        // When every slot below from is already forgotten and the range reaches the chunk's end,
        // the whole chunk is dropped together with its pool.
        if (from <= entries.forgotten && to == kChunkSize) {
            fChunks[chunk].reset();
            continue;
        }
        for (uint32_t i = from; i < to; ++i) entries.slots[i] = Text{nullptr, 0};
        // forgotten advances only when the range touches it: with forgotten at 100, Forget(200,
        // 300) clears slots but leaves 100 until the gap is forgotten.
        if (from <= entries.forgotten && to > entries.forgotten) entries.forgotten = to;
    }
}
