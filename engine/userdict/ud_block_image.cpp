/*
 * Mirrors a dictionary's block area in memory. It holds an adopted vector read at load, plus
 * fixed-size chunks for bytes past it, which Reach allocates on demand. Wrote copies each write
 * into the image, Release frees chunks the file already holds, and Holds, Block and Piece read
 * from it. fBytes is the held length, and 0 means dropped.
 */
#include "engine/userdict/ud_block_image.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/userdict/ud_file_io.h"

std::vector<unsigned char> ReadUDBlockArea(int fd, uint32_t blockAreaOffset, uint32_t blockCount) {
    // Zero-filled, so block 0, which is never read here, stays zero.
    std::vector<unsigned char> area(std::size_t{blockCount} * kUDBlockSize);
    if (blockCount > 1) {
        // Starts one block in, at both the file offset and the buffer: with 3 blocks it reads 128
        // bytes from blockAreaOffset + 64.
        UDReadAt(fd, uint64_t{blockAreaOffset} + kUDBlockSize, area.data() + kUDBlockSize, area.size() - kUDBlockSize);
    }
    return area;
}

void UDBlockImage::Adopt(std::vector<unsigned char> area) {
    // Cuts a trailing partial block: 200 bytes become 192.
    area.resize(area.size() / kUDBlockSize * kUDBlockSize);
    fAdopted = std::move(area);
    fChunks.clear();
    fReleasedChunks = 0;
    // An empty area leaves fBytes 0, which counts as dropped.
    fBytes = fAdopted.size();
}

void UDBlockImage::Drop() {
    fAdopted = {};
    fChunks.clear();
    fChunks.shrink_to_fit();
    fReleasedChunks = 0;
    fBytes = 0;
}

void UDBlockImage::Release(uint64_t offset) {
    // The adopted area is never released; only chunks past it are.
    if (fBytes == 0 || offset <= fAdopted.size()) return;
    // Only chunks wholly below offset count: 2.5 chunks past the adopted area releases 2.
    std::size_t const chunks = std::min<std::size_t>((offset - fAdopted.size()) / kUDBlockImageChunk, fChunks.size());
    for (std::size_t chunk = fReleasedChunks; chunk < chunks; ++chunk) fChunks[chunk].reset();
    // A lower offset never takes back a release.
    fReleasedChunks = std::max(fReleasedChunks, chunks);
}

unsigned char* UDBlockImage::At(std::size_t offset) const {
    // The caller must ask only for held bytes; At allocates nothing.
    if (offset < fAdopted.size()) return const_cast<unsigned char*>(fAdopted.data()) + offset;
    std::size_t const past = offset - fAdopted.size();
    return fChunks[past / kUDBlockImageChunk].get() + past % kUDBlockImageChunk;
}

unsigned char* UDBlockImage::Reach(std::size_t offset, std::size_t* contiguous) {
    if (offset < fAdopted.size()) {
        *contiguous = fAdopted.size() - offset;
        return fAdopted.data() + offset;
    }
    std::size_t const past = offset - fAdopted.size();
    std::size_t const chunk = past / kUDBlockImageChunk;
    if (chunk >= fChunks.size()) fChunks.resize(chunk + 1);
    // Chunks are allocated on first reach, so a write needs only the chunks it touches.
    if (fChunks[chunk] == nullptr) fChunks[chunk] = std::make_unique<unsigned char[]>(kUDBlockImageChunk);
    *contiguous = kUDBlockImageChunk - past % kUDBlockImageChunk;
    return fChunks[chunk].get() + past % kUDBlockImageChunk;
}

void UDBlockImage::Wrote(uint64_t offset, void const* bytes, std::size_t size) {
    // A dropped image ignores writes until the next Adopt.
    if (fBytes == 0) return;
    // offset equal to fBytes continues the image and is kept.
    if (offset > fBytes) {
        // The blocks between are not known.
        Drop();
        return;
    }
    auto const* from = static_cast<unsigned char const*>(bytes);
    for (std::size_t done = 0; done < size;) {
        std::size_t const at = static_cast<std::size_t>(offset) + done;
        if (IsReleased(at)) {
            // The file has these bytes; the image no longer holds them.
            std::size_t const chunkEnd =
                fAdopted.size() + ((at - fAdopted.size()) / kUDBlockImageChunk + 1) * kUDBlockImageChunk;
            done += std::min(chunkEnd - at, size - done);
            continue;
        }
        std::size_t contiguous = 0;
        // Reach hands out at most up to the end of the adopted area or chunk, so a write spanning
        // both is copied in pieces.
        unsigned char* to = Reach(at, &contiguous);
        std::size_t const piece = std::min(contiguous, size - done);
        std::memcpy(to, from + done, piece);
        done += piece;
    }
    // Bytes past the last whole block are never read: a partial block at the
    // end is not counted as held.
    fBytes = std::max<std::size_t>(fBytes, static_cast<std::size_t>(offset) + size);
}

std::size_t UDBlockImage::Piece(uint64_t offset, std::size_t size, unsigned char const** bytes) const {
    std::size_t const at = static_cast<std::size_t>(offset);
    *bytes = At(at);
    std::size_t const contiguous =
        at < fAdopted.size() ? fAdopted.size() - at : kUDBlockImageChunk - (at - fAdopted.size()) % kUDBlockImageChunk;
    return std::min(contiguous, size);
}
