/*
 * Implements the narrow and wide string helpers on a few templates shared by both widths:
 * substring cuts, case mapping, trimming and collapsing of white space, and taking tokens and
 * words out of text. Narrow text is Shift-JIS, so narrow white space is ASCII only, and narrow
 * case mapping walks the bytes from the start to tell trail bytes apart. Wide text uses a fixed
 * Unicode white-space set, so no result depends on the process's locale.
 */
#include "engine/foundation/string_utils.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Wide white space, fixed rather than taken from the locale so that results
// do not depend on the process's locale.
bool IsWideWhite(wchar_t c) {
    // Besides the listed code points, the default branch counts ASCII white space and the range
    // U+2000 to U+200A.
    switch (c) {
        case L'\x0085':  // next line
        case L'\x00A0':  // no-break space
        case L'\x1680':
        case L'\x2028':  // line separator
        case L'\x2029':  // paragraph separator
        case L'\x202F':  // narrow no-break space
        case L'\x205F':
        case L'\x3000':  // full-width space
            return true;
        default:
            return IsASCIIWhite(c) || (c >= L'\x2000' && c <= L'\x200A');
    }
}

// The full-width space 0x81 0x40 is two non-white bytes here, so narrow trimming and collapsing
// leave it in place.
bool IsNarrowWhite(char c) { return IsASCIIWhite(c); }

template <typename String>
String LeftOf(String const& s, unsigned long n) {
    // n counts code units, which are bytes on narrow text, not characters.
    return n >= s.size() ? s : s.substr(0, n);
}

template <typename String>
String RightOf(String const& s, unsigned long n) {
    return n >= s.size() ? s : s.substr(s.size() - n);
}

template <typename String>
String MidFrom(String const& s, unsigned long start) {
    return start >= s.size() ? String() : s.substr(start);
}

template <typename String>
String MidCount(String const& s, unsigned long start, unsigned long count) {
    // Unlike MidFrom, a start at or past the end gives the whole string; within range substr
    // clamps count to what remains, so Mid("abc", 1, 10) is "bc".
    return start >= s.size() ? s : s.substr(start, count);
}

template <typename Map>
void MapFrom(std::wstring* s, unsigned long from, Map map) {
    for (unsigned long i = from; i < s->size(); ++i) (*s)[i] = map((*s)[i]);
}

// Trail bytes of double-byte characters are left alone: mapping 0x83 0x41
// ("ア") as if it held the letter "A" would make it another character.
template <typename Map>
void MapFrom(std::string* s, unsigned long from, Map map) {
    // The walk always begins at index 0, even when from is later, because only a walk from the
    // start knows whether the byte at from is a trail byte. inTrail is taken from the byte before
    // mapping; mapping changes only ASCII letters, which are never lead bytes.
    bool inTrail = false;
    for (unsigned long i = 0; i < s->size(); ++i) {
        char const c = (*s)[i];
        if (!inTrail && i >= from) (*s)[i] = map(c);
        inTrail = !inTrail && IsSJISLeadByte(c);
    }
}

template <typename String, typename IsWhite>
String TrimLeft(String const& s, IsWhite isWhite) {
    // find_if_not gives the first non-white unit, or end when the string is empty or all white,
    // which makes the copy empty.
    return String(std::find_if_not(s.begin(), s.end(), isWhite), s.end());
}

template <typename String, typename IsWhite>
String TrimRight(String const& s, IsWhite isWhite) {
    // The reverse scan stops on the last non-white unit, and base() points just past it: "ab  "
    // keeps "ab". An all-white string reaches rend, whose base is begin, so the copy is empty.
    return String(s.begin(), std::find_if_not(s.rbegin(), s.rend(), isWhite).base());
}

template <typename String, typename IsWhite>
String CollapseWhite(String const& s, IsWhite isWhite) {
    // inRun records whether the previous unit was white, so only the first unit of each run adds
    // the single space: "\ta  b\n" becomes " a b ".
    String collapsed;
    bool inRun = false;
    for (auto c : s) {
        bool const white = isWhite(c);
        if (!white) {
            collapsed += c;
        } else if (!inRun) {
            collapsed += ' ';
        }
        inRun = white;
    }
    return collapsed;
}

char const* SkipWhite(char const* p) {
    while (IsASCIIWhite(*p)) ++p;
    return p;
}

}  // namespace

std::string Left(std::string const& s, unsigned long n) { return LeftOf(s, n); }
std::wstring Left(std::wstring const& s, unsigned long n) { return LeftOf(s, n); }
std::string Right(std::string const& s, unsigned long n) { return RightOf(s, n); }
std::wstring Right(std::wstring const& s, unsigned long n) { return RightOf(s, n); }

std::string Mid(std::string const& s, unsigned long start) { return MidFrom(s, start); }
std::wstring Mid(std::wstring const& s, unsigned long start) { return MidFrom(s, start); }
std::string Mid(std::string const& s, unsigned long start, unsigned long count) { return MidCount(s, start, count); }
std::wstring Mid(std::wstring const& s, unsigned long start, unsigned long count) { return MidCount(s, start, count); }

void ToLower(std::string* s, unsigned long from) { MapFrom(s, from, ASCIIToLower<char>); }
void ToLower(std::wstring* s, unsigned long from) { MapFrom(s, from, ASCIIToLower<wchar_t>); }

std::string LowerCased(std::string s) {
    ToLower(&s, 0);
    return s;
}

bool IsOneOf(std::string const& word, std::initializer_list<char const*> list) {
    return std::any_of(list.begin(), list.end(), [&](char const* item) { return word == item; });
}
void ToUpper(std::string* s, unsigned long from) { MapFrom(s, from, ASCIIToUpper<char>); }
void ToUpper(std::wstring* s, unsigned long from) { MapFrom(s, from, ASCIIToUpper<wchar_t>); }

// Only index 0 of the whole string is upper-cased, so when from > 0 every mapped character is
// lowered.
void ToTopUpperOtherLower(std::wstring* s, unsigned long from) {
    for (unsigned long i = from; i < s->size(); ++i) {
        (*s)[i] = i == 0 ? ASCIIToUpper((*s)[i]) : ASCIIToLower((*s)[i]);
    }
}

std::string TrimWhitespaceFromLeft(std::string const& s) { return TrimLeft(s, IsNarrowWhite); }
std::wstring TrimWhitespaceFromLeft(std::wstring const& s) { return TrimLeft(s, IsWideWhite); }
std::string TrimWhitespaceFromRight(std::string const& s) { return TrimRight(s, IsNarrowWhite); }
std::wstring TrimWhitespaceFromRight(std::wstring const& s) { return TrimRight(s, IsWideWhite); }

std::string NormalizeInternalWhitespace(std::string const& s) { return CollapseWhite(s, IsNarrowWhite); }
std::wstring NormalizeInternalWhitespace(std::wstring const& s) { return CollapseWhite(s, IsWideWhite); }

std::string GetNextToken(char const** p) {
    char const* start = SkipWhite(*p);
    // On empty or all-white text, start and end meet at the NUL: the token is empty and *p is left
    // on the NUL.
    char const* end = start;
    while (*end != '\0' && !IsASCIIWhite(*end)) ++end;
    *p = end;
    return std::string(start, end);
}

std::string GetNextTokenQ(char const** p) {
    char const* start = SkipWhite(*p);
    char const quote = *start;
    // A token that does not open with a quote falls back to GetNextToken, which skips the same
    // white space again from *p.
    if (quote != '"' && quote != '\'') return GetNextToken(p);
    ++start;
    char const* end = std::strchr(start, quote);
    // Without a closing quote the token runs to the NUL, and *p is left there.
    if (end == nullptr) end = start + std::strlen(start);
    *p = end;
    return std::string(start, end);
}

std::string GetLastWord(std::string* rest, std::string s) {
    // Walks s backwards, first past trailing white space and then past the word, and the base()
    // positions bound the word. For "ab cd  " the word is "cd" and rest is "ab ", which keeps the
    // space before the word.
    auto const wordEnd = AdvanceOverSpace(s.rbegin(), s.rend());
    auto const wordStart = AdvanceOverNONSpace(wordEnd, s.rend());
    std::string word(wordStart.base(), wordEnd.base());
    if (rest != nullptr) rest->assign(s.begin(), wordStart.base());
    return word;
}

std::string GetNthWordFromEnd(std::string s, unsigned long n) {
    for (;;) {
        std::string rest;
        std::string word = GetLastWord(&rest, s);
        // rest still ends in white space, which the next GetLastWord skips. Each round shortens s,
        // and an empty word ends the loop once the words run out.
        if (n == 0 || word.empty()) return word;
        --n;
        s = std::move(rest);
    }
}

StringSetWithNiceInitializer::StringSetWithNiceInitializer(wchar_t const* const* items) {
    // A null array pointer gives an empty set.
    for (; items != nullptr && *items != nullptr; ++items) insert(*items);
}
