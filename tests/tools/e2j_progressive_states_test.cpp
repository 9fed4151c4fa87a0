// e2j translate on the progressive and the perfect progressive of verbs
// whose Japanese is a state or goes on: one いる, in the tense of now.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A verb already a state in Japanese stays that state in the progressive;
// staying in a town or a country is a stay there.
TEST(E2jProgressiveStates, AStateIsNoSecondState) {
    StyledTranslation const cases[] = {
        {"She is staying in Osaka.", "彼女は大阪に滞在している。", "彼女は大阪に滞在しています。"},
        {"They are staying in Germany.", "彼らはドイツに滞在している。", "彼らはドイツに滞在しています。"},
        {"She is staying at a hotel.", "彼女はホテルに泊まっている。", "彼女はホテルに泊まっています。"},
        {"I am living in Tokyo.", "私は東京に住んでいる。", "私は東京に住んでいます。"},
    };
    ExpectPlainAndPolite(cases);
}

// "has been doing" and "has known" go on now: ている, not ていた; "had" is
// past, with one いる.
TEST(E2jProgressiveStates, ThePerfectProgressiveGoesOn) {
    StyledTranslation const cases[] = {
        {"He has been working here since 2015.", "彼は２０１５年からここで働いている。",
         "彼は２０１５年からここで働いています。"},
        {"I have been studying English for three years.", "私は三年英語を勉強している。",
         "私は三年英語を勉強しています。"},
        {"He has not been working.", "彼は働いていない。", "彼は働いていません。"},
        {"He had been living in Kyoto.", "彼は京都に住んでいた。", "彼は京都に住んでいました。"},
        {"I have known him for ten years.", "私は十年彼を知っている。", "私は十年彼を知っています。"},
        {"He had known her.", "彼は彼女を知っていた。", "彼は彼女を知っていました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Having been somewhere is having gone there once: 行ったことがある.
TEST(E2jProgressiveStates, HavingBeenSomewhereIsAnExperience) {
    StyledTranslation const cases[] = {
        {"I have been to Kyoto.", "私は京都に行ったことがある。", "私は京都に行ったことがあります。"},
        {"I have never been to Europe.", "私はヨーロッパに行ったことがない。", "私はヨーロッパに行ったことがありません。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
