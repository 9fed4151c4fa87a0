/*
 * Converts between positive integers and kanji numerals. Parsing reads digits, units inside a
 * four-digit group and the group units, and returns -1 for any text it rejects. Writing returns
 * empty text for values outside 1 to kLargest - 1, and leaves out the digit one before a unit
 * within a group.
 */
#include "engine/parse/kanji_numerals.h"

#include <cwchar>

namespace {

// A digit's value is its position here plus one. There is no zero digit.
constexpr wchar_t kDigits[] = L"一二三四五六七八九";

struct Unit {
    wchar_t kanji;
    long long value;
};
// Units within a group of four digits, and the groups' own units.
constexpr Unit kSmallUnits[] = {{L'千', 1000}, {L'百', 100}, {L'十', 10}};
constexpr Unit kGroupUnits[] = {{L'兆', 1000000000000LL}, {L'億', 100000000LL}, {L'万', 10000LL}};
constexpr long long kGroup = 10000;
constexpr long long kLargest = 10000LL * 1000000000000LL;

// NUL is checked first because wcschr would find the string's terminator.
int DigitValue(wchar_t c) {
    wchar_t const* at = c != 0 ? std::wcschr(kDigits, c) : nullptr;
    return at != nullptr ? static_cast<int>(at - kDigits) + 1 : 0;
}

template <std::size_t N>
long long UnitValue(Unit const (&units)[N], wchar_t c) {
    for (Unit const& unit : units)
        if (unit.kanji == c) return unit.value;
    return 0;
}

// A group below ten thousand: 一 before its unit is left out.
std::wstring GroupNumeral(long long value) {
    std::wstring text;
    for (Unit const& unit : kSmallUnits) {
        long long const count = value / unit.value;
        if (count == 0) continue;
        if (count > 1) text += kDigits[count - 1];
        text += unit.kanji;
        value %= unit.value;
    }
    if (value > 0) text += kDigits[value - 1];
    return text;
}

}  // namespace

// For 二千三百万五, 2000 and 300 make a group of 2300, 万 moves 23,000,000 into total, and 五 adds 5 at
// the end. Two digits in a row, units that do not descend, a group unit over an empty group, and
// empty text are all rejected.
long long KanjiNumeralValue(std::wstring const& text) {
    long long total = 0;
    long long group = 0;
    int digit = 0;
    long long lastSmall = kGroup;
    long long lastGroup = kLargest;
    for (wchar_t const c : text) {
        if (int const d = DigitValue(c)) {
            if (digit != 0) return -1;
            digit = d;
        } else if (long long const small = UnitValue(kSmallUnits, c)) {
            if (small >= lastSmall) return -1;
            group += (digit != 0 ? digit : 1) * small;
            lastSmall = small;
            digit = 0;
        } else if (long long const big = UnitValue(kGroupUnits, c)) {
            group += digit;
            if (group == 0 || big >= lastGroup) return -1;
            total += group * big;
            lastGroup = big;
            // A new group may use 千 again.
            lastSmall = kGroup;
            group = 0;
            digit = 0;
        } else {
            return -1;
        }
    }
    total += group + digit;
    return total > 0 ? total : -1;
}

// For 10,001, the group count 1 is written as 一 before 万, then the remainder 1 is added, giving
// 一万一.
std::wstring KanjiNumeral(long long value) {
    if (value <= 0 || value >= kLargest) return L"";
    std::wstring text;
    for (Unit const& unit : kGroupUnits) {
        long long const count = value / unit.value;
        if (count == 0) continue;
        text += GroupNumeral(count);
        text += unit.kanji;
        value %= unit.value;
    }
    return text + GroupNumeral(value);
}
