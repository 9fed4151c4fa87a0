// e2j on the copyright notices that head licences and READMEs: the sign, the
// years and the holder parse whole and keep their order in Japanese.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

TEST(E2jNotices, CopyrightLinesKeepSignYearsAndHolder) {
    StyledTranslation const cases[] = {
        {"Copyright (C) 1991, 1999 Free Software Foundation, Inc.",
         "著作権（C）１９９１、１９９９フリーソフトウェア財団、 Inc 。",
         "著作権（C）１９９１、１９９９フリーソフトウェア財団、 Inc 。"},
        {"Copyright (C) 2000,2001,2002  Free Software Foundation, Inc.",
         "著作権（C）２０００、２００１、２００２フリーソフトウェア財団、 Inc 。",
         "著作権（C）２０００、２００１、２００２フリーソフトウェア財団、 Inc 。"},
        {"Copyright (c) 2001-2002, 2006 The Regents of the University of California.",
         "著作権（C）２００１-２００２、２００６ California の大学の Regents 。",
         "著作権（C）２００１-２００２、２００６ California の大学の Regents 。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "C" stays the language's name and "copyright" a noun elsewhere.
TEST(E2jNotices, TheWordsOfTheSignKeepTheirOtherReadings) {
    StyledTranslation const cases[] = {
        {"The program is written in C.", "プログラムは C で書かれている。", "プログラムは C で書かれています。"},
        {"The copyright of the program is held by the authors.", "プログラムの著作権は作者によって持たれる。",
         "プログラムの著作権は作者によって持たれます。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
