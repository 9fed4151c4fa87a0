#include "engine/compiled/compiled_headword_index.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/foundation/file_errors.h"
#include "engine/foundation/sjis_chars.h"
#include "engine/foundation/string_compare.h"

namespace {

// Bytes of a headword packed into one integer of the ordered table.
constexpr std::size_t kPackedBytes = 8;
// At most this share of the cells is taken: the probes of a lookup stay
// within a cache line or two, and fingerprints spare them the file.
constexpr std::size_t kMaxLoadPercent = 80;
// How far ahead of filling it a cell is fetched while the index is built.
constexpr std::size_t kPrefetchRuns = 16;
// Every this many packed prefixes one goes into the sampled table.
constexpr uint32_t kSampleStep = 16;
constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

// Dictionary order's folding of n bytes into out: ASCII capital letters
// lower-cased, except the trail byte of a double-byte character, which stays
// as it is.  Two texts compare in dictionary order as their foldings compare
// byte by byte (unsigned), a proper prefix first.
void Fold(char const* in, std::size_t n, unsigned char* out) {
    bool inTrail = false;
    for (std::size_t i = 0; i < n; ++i) {
        auto c = static_cast<unsigned char>(in[i]);
        if (!inTrail) c = ASCIIToLower(c);
        inTrail = !inTrail && IsSJISLeadByte(c);
        out[i] = c;
    }
}

// The first kPackedBytes of a folding, big-endian and padded with zeros, so
// that the integers order as the texts' first bytes do (a headword has no
// NUL, so a shorter one sorts first).
uint64_t Pack(unsigned char const* folded, std::size_t n) {
    uint64_t packed = 0;
    for (std::size_t i = 0; i < kPackedBytes; ++i) packed = (packed << 8) | (i < n ? folded[i] : 0);
    return packed;
}

uint64_t Hash(unsigned char const* folded, std::size_t n) {
    uint64_t hash = n * kMultiplier;
    for (std::size_t i = 0; i < n; i += kPackedBytes) {
        uint64_t word = 0;
        std::memcpy(&word, folded + i, std::min(kPackedBytes, n - i));
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    return hash;
}

uint32_t Fingerprint(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }

}  // namespace

int CompareHeadwordPrefix(std::string_view headword, char const* key, std::size_t length) {
    std::size_t const compared = std::min(headword.size(), length);
    return StringCompare_E_Source(headword.data(), headword.data() + compared, key, key + length);
}

bool HeadwordEquals(std::string_view headword, char const* key, std::size_t length) {
    return StringCompare_E_Source(headword.data(), headword.data() + headword.size(), key, key + length) == 0;
}

// ---- Building ------------------------------------------------------------------------

CompiledHeadwordIndex::CompiledHeadwordIndex(CompiledFileAccess const& file, uint32_t stringTable, uint32_t count)
    : fFile(file), fStringTable(stringTable), fCount(count) {}

std::unique_ptr<CompiledHeadwordIndex> CompiledHeadwordIndex::Build(CompiledFileAccess const& file,
                                                                    uint32_t stringTable, uint32_t entryTable,
                                                                    uint32_t count) {
    try {
        std::unique_ptr<CompiledHeadwordIndex> index(new CompiledHeadwordIndex(file, stringTable, count));
        index->fPrefixes.resize(count);
        index->fRunStarts.assign((std::size_t{count} + 63) / 64, 0);
        std::size_t cells = 16;
        // Sized for a run a slot, the most there can be.
        while (cells * kMaxLoadPercent < std::size_t{count} * 100) cells *= 2;
        index->fCells.assign(cells, Cell{0, kEmptyCell, 0, 0});
        index->fMask = cells - 1;

        // Each cell is fetched kPrefetchRuns runs before it is filled: filling
        // them in table order would wait on memory for nearly every one.
        struct Pending {
            uint64_t hash;
            Cell cell;
        };
        Pending pending[kPrefetchRuns];
        std::size_t runs = 0;
        // Every headword is read whole (as far as a read of a string goes), so
        // no later read of a shorter stretch of one can fail.
        char buffers[2][CompiledFileAccess::kStringReadSize];
        unsigned char folded[CompiledFileAccess::kStringReadSize];
        std::string_view previous;
        for (uint32_t slot = 0; slot < count; ++slot) {
            uint32_t const headwordOffset = file.ReadUInt32(stringTable + 4 * uint64_t{slot});
            std::string_view const headword =
                file.StringView(headwordOffset, buffers[slot % 2], CompiledFileAccess::kStringReadSize);
            // The first headword begins a run; every other one must not sort
            // below the one before it.
            int const order = slot == 0 ? -1
                                        : StringCompare_E_Source(previous.data(), previous.data() + previous.size(),
                                                                 headword.data(), headword.data() + headword.size());
            if (order > 0) return nullptr;
            previous = headword;
            Fold(headword.data(), headword.size(), folded);
            index->fPrefixes[slot] = Pack(folded, headword.size());
            if (order == 0) continue;

            index->fRunStarts[slot / 64] |= uint64_t{1} << (slot % 64);
            uint64_t const hash = Hash(folded, headword.size());
            __builtin_prefetch(&index->fCells[hash & index->fMask], 1);
            Pending& next = pending[runs % kPrefetchRuns];
            if (runs >= kPrefetchRuns) index->Insert(next.hash, next.cell);
            next = Pending{
                hash, Cell{Fingerprint(hash), slot, headwordOffset, file.ReadUInt32(entryTable + 4 * uint64_t{slot})}};
            ++runs;
        }
        for (std::size_t run = runs - std::min(runs, kPrefetchRuns); run < runs; ++run)
            index->Insert(pending[run % kPrefetchRuns].hash, pending[run % kPrefetchRuns].cell);

        for (uint32_t slot = 0; slot < count; slot += kSampleStep)
            index->fSampledPrefixes.push_back(index->fPrefixes[slot]);
        return index;
    } catch (FileException const&) {
        return nullptr;
    } catch (std::bad_alloc const&) {
        return nullptr;
    }
}

void CompiledHeadwordIndex::Insert(uint64_t hash, Cell cell) {
    uint64_t at = hash & fMask;
    while (fCells[at].slot != kEmptyCell) at = (at + 1) & fMask;
    fCells[at] = cell;
}

// ---- Searching ------------------------------------------------------------------------

std::string_view CompiledHeadwordIndex::HeadwordView(uint32_t slot, char* buffer, std::size_t limit) const {
    return fFile.StringView(fFile.ReadUInt32(fStringTable + 4 * uint64_t{slot}), buffer, limit);
}

uint32_t CompiledHeadwordIndex::RunEnd(uint32_t first) const {
    uint32_t slot = first + 1;
    while (slot < fCount) {
        uint64_t const starts = fRunStarts[slot / 64] >> (slot % 64);
        if (starts != 0) return slot + static_cast<uint32_t>(__builtin_ctzll(starts));
        slot = (slot / 64 + 1) * 64;
    }
    return fCount;
}

bool CompiledHeadwordIndex::FindEqual(char const* key, std::size_t length, CompiledHeadwordRun* run) const {
    // No headword read is longer.
    if (length > CompiledFileAccess::kStringReadSize) return false;
    unsigned char folded[CompiledFileAccess::kStringReadSize];
    Fold(key, length, folded);
    uint64_t const hash = Hash(folded, length);
    uint32_t const fingerprint = Fingerprint(hash);
    char buffer[CompiledFileAccess::kStringReadSize];
    for (uint64_t at = hash & fMask;; at = (at + 1) & fMask) {
        Cell const& cell = fCells[at];
        if (cell.slot == kEmptyCell) return false;
        if (cell.fingerprint != fingerprint) continue;
        // Matching needs no more of a headword than one byte past the key.
        if (HeadwordEquals(fFile.StringView(cell.headword, buffer, length + 1), key, length)) {
            *run = CompiledHeadwordRun{cell.slot, RunEnd(cell.slot), cell.entryID};
            return true;
        }
    }
}

uint32_t CompiledHeadwordIndex::PackedLowerBound(uint64_t packed) const {
    // The sample at or past the key ends the stretch of slots it lies in.
    auto const sampled =
        std::lower_bound(fSampledPrefixes.begin(), fSampledPrefixes.end(), packed) - fSampledPrefixes.begin();
    std::size_t const from = sampled == 0 ? 0 : (sampled - 1) * kSampleStep + 1;
    std::size_t const to = std::min<std::size_t>(fCount, sampled * kSampleStep);
    auto const begin = fPrefixes.begin();
    return static_cast<uint32_t>(std::lower_bound(begin + from, begin + to, packed) - begin);
}

uint32_t CompiledHeadwordIndex::LowerBound(char const* key, std::size_t length) const {
    unsigned char folded[kPackedBytes];
    std::size_t const packedLength = std::min(length, kPackedBytes);
    Fold(key, packedLength, folded);
    uint64_t const packed = Pack(folded, packedLength);
    uint32_t const low = PackedLowerBound(packed);
    // A key of at most eight bytes is ordered by its packed bytes alone,
    // unless it holds a NUL, which packing cannot tell from the end.
    if (length <= kPackedBytes && std::memchr(key, '\0', length) == nullptr) return low;

    // The headwords that share the key's packed bytes are ordered by the file:
    // find how far they go (galloping, as there are mostly few), then
    // binary-search them.
    uint32_t step = 1;
    uint32_t high = low;
    while (high < fCount && fPrefixes[high] == packed) {
        high = static_cast<uint32_t>(std::min<uint64_t>(fCount, uint64_t{high} + step));
        step *= 2;
    }
    auto const begin = fPrefixes.begin();
    uint32_t last = static_cast<uint32_t>(std::upper_bound(begin + low, begin + high, packed) - begin);
    uint32_t first = low;
    char buffer[CompiledFileAccess::kStringReadSize];
    while (first < last) {
        uint32_t const middle = first + (last - first) / 2;
        if (CompareHeadwordPrefix(HeadwordView(middle, buffer, length + 1), key, length) < 0)
            first = middle + 1;
        else
            last = middle;
    }
    return first;
}

bool CompiledHeadwordIndex::AnyBeginsWith(char const* key, std::size_t length) const {
    uint32_t const lowerBound = LowerBound(key, length);
    if (lowerBound == fCount) return false;
    // A headword that begins with the key has the key's first packed bytes;
    // for a short key without a NUL that is all it takes.
    std::size_t const packedLength = std::min(length, kPackedBytes);
    unsigned char folded[kPackedBytes];
    Fold(key, packedLength, folded);
    uint64_t const keptBytes = packedLength == 0 ? 0 : ~uint64_t{0} << (8 * (kPackedBytes - packedLength));
    if ((fPrefixes[lowerBound] & keptBytes) != Pack(folded, packedLength)) return false;
    if (length <= kPackedBytes && std::memchr(key, '\0', length) == nullptr) return true;
    char buffer[CompiledFileAccess::kStringReadSize];
    return CompareHeadwordPrefix(HeadwordView(lowerBound, buffer, length + 1), key, length) == 0;
}

std::size_t CompiledHeadwordIndex::MemoryBytes() const {
    return sizeof(*this) +
           (fPrefixes.capacity() + fSampledPrefixes.capacity() + fRunStarts.capacity()) * sizeof(uint64_t) +
           fCells.capacity() * sizeof(Cell);
}
