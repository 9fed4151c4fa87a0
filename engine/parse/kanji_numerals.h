#pragma once
// Numbers written in kanji, as the lexicon gives number words (五, 二十,
// 百万) and as a number spelt out in English words is written (六百, 二千五百,
// 五万).
#include <string>

// The value of a kanji numeral (五 5, 九十九 99, 百 100, 十億 1000000000),
// or -1 when the text is none.
long long KanjiNumeralValue(std::wstring const& text);

// A positive value below ten thousand trillions in kanji, the way it is
// read: 一 is left out before 十, 百 and 千 but kept before 万, 億 and 兆
// (百二十, 千, 一万, 四百万); empty for any other value.
std::wstring KanjiNumeral(long long value);
