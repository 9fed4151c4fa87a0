// e2j translate on the questions of an English course: what time, how
// often, how long, how long something takes, and which or what before the
// noun asked about, each with the exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "What time" asks when a thing happens (何時に), or with be what the time
// is (何時だ); "how often" is どのくらいの頻度で and "how long" どのくらい,
// never "how" and an adverb of its own.
TEST(E2jQuestions, WhatTimeHowOftenAndHowLongAskOneThing) {
    StyledTranslation const cases[] = {
        {"What time does the bus leave?", "バスは何時に出発するか？", "バスは何時に出発しますか？"},
        {"What time is the meeting?", "会議は何時か？", "会議は何時ですか？"},
        {"What time is it?", "何時か？", "何時ですか？"},
        {"How often do you go to the library?", "あなたはどのくらいの頻度で図書館に行くか？",
         "あなたはどのくらいの頻度で図書館に行きますか？"},
        {"How long did you stay in Kyoto?", "あなたはどのくらい京都に滞在したか？",
         "あなたはどのくらい京都に滞在しましたか？"},
    };
    ExpectPlainAndPolite(cases);
}

// The time a doing takes: "it" goes, the doing takes のに and the verb is
// かかる; "how long" stands just before it, and the one whose time it took
// is には.
TEST(E2jQuestions, TheTimeADoingTakesIsSaidWithKakaru) {
    StyledTranslation const cases[] = {
        {"How long does it take to get to the airport?", "空港に着くのにどのくらいかかるか？",
         "空港に着くのにどのくらいかかりますか？"},
        {"How long does it take?", "どのくらいかかるか？", "どのくらいかかりますか？"},
        {"It takes ten minutes to walk to the station.", "駅に歩くのに十分かかる。", "駅に歩くのに十分かかります。"},
        {"It took three hours to clean the room.", "部屋を掃除するのに三時間かかった。",
         "部屋を掃除するのに三時間かかりました。"},
        {"It took me three hours to clean the room.", "部屋を掃除するのに三時間私にはかかった。",
         "部屋を掃除するのに三時間私にはかかりました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "Which" before a noun is どの, "what" どんな; opening a question the phrase
// is the object the verb lacks (を), and an adverb after the verb goes
// before it ("like best" 一番好む).
TEST(E2jQuestions, WhichOrWhatBeforeANounAsksAboutTheObject) {
    StyledTranslation const cases[] = {
        {"Which book did you buy?", "どの本をあなたは買ったか？", "どの本をあなたは買いましたか？"},
        {"What sport do you like?", "どんなスポーツをあなたは好むか？", "どんなスポーツをあなたは好みますか？"},
        {"What music do you listen to?", "どんな音楽をあなたは聞くか？", "どんな音楽をあなたは聞きますか？"},
        {"Which fruit do you like best?", "どの果物を一番あなたは好むか？", "どの果物を一番あなたは好みますか？"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
