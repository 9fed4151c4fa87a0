#pragma once
// A translation source that hands out its text in chunks, as a host reading
// a long text does.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/pipeline/memory_translation.h"

// Hands out its text in chunks of the given lengths in bytes, the rest last,
// then "".
class ChunkSource : public MemoryTranslationSource {
public:
    ChunkSource(std::string text, std::vector<std::size_t> lengths)
        : fText(std::move(text)), fLengths(std::move(lengths)) {}
    bool ReadCharacters(std::string* out) override {
        std::size_t const length = fNext < fLengths.size() ? fLengths[fNext++] : fText.size() - fRead;
        *out = fText.substr(fRead, length);
        fRead += out->size();
        if (out->empty()) ++fEmptyReads;
        return true;
    }
    int fEmptyReads = 0;

private:
    std::string fText;
    std::vector<std::size_t> fLengths;
    std::size_t fNext = 0;
    std::size_t fRead = 0;
};
