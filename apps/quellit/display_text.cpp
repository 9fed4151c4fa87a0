/*
 * Turns the companions' CP932 bytes into UTF-8 for the window, and builds the count line from a
 * localized format. The format is checked before snprintf sees it, so a bad translation falls back
 * to a built-in format.
 */
#include "apps/quellit/display_text.h"

#include <cstdio>

#include "platform/text_recode.h"

namespace quellit {

namespace {

constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

}  // namespace

std::string DecodeForDisplay(std::string const& shiftJIS) {
    return RecodeLossy("UTF-8", "CP932", shiftJIS, kReplacementCharacter);
}

bool IsSingleIntegerFormat(std::string const& format) {
    int conversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // A lone '%' at the end rejects the format.
        if (i + 1 >= format.size()) return false;
        char const next = format[i + 1];
        if (next == '%') {
            ++i;
            continue;
        }
        // Anything else after '%' rejects it, including flags or width: "%5d" and "%s" fail.
        // "Entry %d of %%" passes with one conversion; "%d %d" counts two and fails.
        if (next != 'd' && next != 'i') return false;
        ++conversions;
        ++i;
    }
    return conversions == 1;
}

std::string FormatCountLine(std::string const& format, int32_t count, char const* builtIn) {
    char const* const chosen = IsSingleIntegerFormat(format) ? format.c_str() : builtIn;
    // First pass measures; size excludes the NUL. "Entry item %d." with 42 gives 14, so the buffer
    // is 15 and is trimmed back to 14.
    int const size = std::snprintf(nullptr, 0, chosen, static_cast<int>(count));
    if (size < 0) return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), chosen, static_cast<int>(count));
    text.resize(static_cast<std::size_t>(size));
    return text;
}

}  // namespace quellit
