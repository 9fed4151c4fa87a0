// Arbitrary bytes through the folding of characters Shift-JIS lacks: every
// step must stay inside the text, ASCII must come out as it went in, and a
// folded text must fold to itself.
#include <cstdint>
#include <string>

#include "tools/e2j/shift_jis_folding.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

bool IsASCII(std::string const& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const text(reinterpret_cast<char const*>(data), size);
    std::string const folded = FoldForShiftJIS(text);
    if (IsASCII(text)) Check(folded == text);
    Check(FoldForShiftJIS(folded) == folded);
    return 0;
}
