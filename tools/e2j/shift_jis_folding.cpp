#include "tools/e2j/shift_jis_folding.h"

#include <cstddef>

#include "platform/text_recode.h"

namespace {

// U+00C0 to U+017F, a character each: its base letter; '.' where code page
// 932 has the character itself (the signs of multiplication and division);
// '#' where the fold is more than one letter (MultiLetterFold).
constexpr char kLatinBaseLetters[] =
    "AAAAAA#CEEEEIIIIDNOOOOO.OUUUUY##aaaaaa#ceeeeiiiidnooooo.ouuuuy#y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi##JjKkqLlLlLlLlLl"
    "NnNnNn#NnOoOoOo##RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(sizeof kLatinBaseLetters - 1 == 0x180 - 0xC0, "one letter for each of U+00C0 to U+017F");

char const* MultiLetterFold(char32_t c) {
    switch (c) {
        case 0xC6: return "AE";
        case 0xDE: return "TH";
        case 0xDF: return "ss";
        case 0xE6: return "ae";
        case 0xFE: return "th";
        case 0x132: return "IJ";
        case 0x133: return "ij";
        case 0x149: return "'n";
        case 0x152: return "OE";
        case 0x153: return "oe";
        default: return "";
    }
}

// The fold of a symbol, or nullptr to keep it.
char const* SymbolFold(char32_t c) {
    switch (c) {
        case 0x00A0: return " ";       // no-break space
        case 0x00AD: return "";        // soft hyphen
        case 0x00A9: return "(C)";
        case 0x00AE: return "(R)";
        case 0x2122: return "(TM)";
        case 0x0218: return "S";       // Romanian letters with a comma below
        case 0x0219: return "s";
        case 0x021A: return "T";
        case 0x021B: return "t";
        case 0x00AB: return "\"";      // guillemets: the quotes the reader of English text knows
        case 0x00BB: return "\"";
        case 0x2039: return "'";
        case 0x203A: return "'";
        case 0x2013: return "-";       // en dash
        case 0x2014: return "\u2015";  // em dash: the horizontal bar Japanese text uses
        case 0x2022: return "\u30FB";  // bullet: the middle dot
        case 0x2264: return "<=";
        case 0x2265: return ">=";
        case 0x200B: return "";        // zero-width space
        case 0xFE0E: return "";        // variation selectors
        case 0xFE0F: return "";
        default: return nullptr;
    }
}

// Appends the fold of `c` to `out`; false, appending nothing, to keep `c`.
bool AppendFold(char32_t c, std::string& out) {
    if (c >= 0xC0 && c < 0x180) {
        char const base = kLatinBaseLetters[c - 0xC0];
        if (base == '.') return false;
        if (base == '#')
            out += MultiLetterFold(c);
        else
            out += base;
        return true;
    }
    char const* fold = SymbolFold(c);
    if (fold == nullptr) return false;
    out += fold;
    return true;
}

// The code point of the well-formed sequence of `length` bytes at `p`.
char32_t Decode(unsigned char const* p, std::size_t length) {
    if (length == 2) return (char32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    if (length == 3) return (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    return (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) |
           (p[3] & 0x3F);
}

}  // namespace

std::string FoldForShiftJIS(std::string const& utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    auto const* bytes = reinterpret_cast<unsigned char const*>(utf8.data());
    std::size_t i = 0;
    // Whether the last byte out was kept as a byte of no character: a
    // character folded to nothing right after it is kept instead, or the
    // stray bytes on either side would join into a character the text never
    // held (C3, then a soft hyphen, then A9 would read as "é"), and folding
    // the folded text would change it again.
    bool afterStrayByte = false;
    while (i < utf8.size()) {
        std::size_t length = UTF8SequenceLength(bytes[i]);
        bool wellFormed = length > 1 && i + length <= utf8.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) wellFormed = (bytes[i + k] & 0xC0) == 0x80;
        if (!wellFormed) length = 1;
        std::size_t const before = folded.size();
        bool const kept = !wellFormed || !AppendFold(Decode(bytes + i, length), folded) ||
                          (afterStrayByte && folded.size() == before);
        if (kept) folded.append(utf8, i, length);
        afterStrayByte = !wellFormed && bytes[i] >= 0x80;
        i += length;
    }
    return folded;
}
