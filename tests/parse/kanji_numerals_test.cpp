// Numbers in kanji: the value of a numeral the lexicon gives a number word,
// and a number spelt out in English words written as it is read.
#include <gtest/gtest.h>

#include <string>

#include "engine/parse/kanji_numerals.h"

namespace {

struct Numeral {
    long long value;
    wchar_t const* kanji;
};

// 一 is left out before 十, 百 and 千 and kept before 万 and 億; a group of
// four digits is written whole before its unit.
constexpr Numeral kNumerals[] = {
    {7, L"七"},         {10, L"十"},          {19, L"十九"},          {20, L"二十"},
    {100, L"百"},       {120, L"百二十"},     {305, L"三百五"},       {1000, L"千"},
    {1500, L"千五百"},  {2500, L"二千五百"},  {10000, L"一万"},       {12000, L"一万二千"},
    {50000, L"五万"},   {1000000, L"百万"},   {4000000, L"四百万"},   {60000000, L"六千万"},
    {100000000, L"一億"}, {1000000000, L"十億"}, {1000000000000LL, L"一兆"},
};

TEST(KanjiNumerals, AValueIsWrittenAsItIsReadAndReadsBack) {
    for (Numeral const& numeral : kNumerals) {
        EXPECT_EQ(KanjiNumeral(numeral.value), numeral.kanji) << numeral.value;
        EXPECT_EQ(KanjiNumeralValue(numeral.kanji), numeral.value) << numeral.value;
    }
}

TEST(KanjiNumerals, WhatIsNoNumeralHasNoValue) {
    for (wchar_t const* text : {L"", L"約", L"何", L"二二", L"十十", L"十百", L"万億", L"万", L"五つ"})
        EXPECT_EQ(KanjiNumeralValue(text), -1) << std::wstring(text).size();
    EXPECT_EQ(KanjiNumeral(0), L"");
    EXPECT_EQ(KanjiNumeral(-3), L"");
}

}  // namespace
