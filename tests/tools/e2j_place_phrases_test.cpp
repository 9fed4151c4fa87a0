// e2j translate on where a thing is or a doing happens, by the place's
// preposition and the verb: beside, next to, across, around a corner and on
// a wall, each with the exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// Beside a place ("by the sea") is のそば, never によって; living, staying,
// sitting or standing there is being there (に), as be is.
TEST(E2jPlacePhrases, BesideAPlaceWhereOneIs) {
    StyledTranslation const cases[] = {
        {"She lives by the sea.", "彼女は海のそばに住んでいる。", "彼女は海のそばに住んでいます。"},
        {"He was standing by the door.", "彼はドアのそばに立っていた。", "彼はドアのそばに立っていました。"},
        {"She sat next to me.", "彼女は私の隣に座った。", "彼女は私の隣に座りました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Across a street or a river is its other side (の向こうに), around a
// corner just past it (角を曲がったところに), and a thing on a wall is fixed
// to it (壁に), not on its top.
TEST(E2jPlacePhrases, AcrossAroundAndOnSayWhereAThingIs) {
    StyledTranslation const cases[] = {
        {"The school is across the street.", "学校は通りの向こうにある。", "学校は通りの向こうにあります。"},
        {"The bank is across the river.", "銀行は川の向こうにある。", "銀行は川の向こうにあります。"},
        {"The shop is around the corner.", "店は角を曲がったところにある。", "店は角を曲がったところにあります。"},
        {"There is a clock on the wall.", "壁に時計がある。", "壁に時計があります。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
