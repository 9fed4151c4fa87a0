// e2j translate on phrases of time and amount said of the doing: the end of
// a time as a deadline or a limit, times that come round, and an amount a
// verb without an object goes up, down or on by.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "the end of next year" is that year's end, 来年末, and "by" or "until"
// it is said of the doing (までに, まで), before the verb; "the end of the
// day" as a deadline is 今日中に.
TEST(E2jTimePhrases, TheEndOfATimeIsADeadlineOrALimit) {
    StyledTranslation const cases[] = {
        {"Please send the invoice by the end of this week.", "今週末までに請求書を送ってください。",
         "今週末までに請求書を送ってください。"},
        {"We must finish the project by the end of next year.", "私達は来年末までにプロジェクトを終えなければならない。",
         "私達は来年末までにプロジェクトを終えなければなりません。"},
        {"Please pay the fee by the end of the month.", "月末までに料金を払ってください。", "月末までに料金を払ってください。"},
        {"The museum will be closed until the end of May.", "博物館は５月末まで閉まっている。",
         "博物館は５月末まで閉まっています。"},
        {"Please finish the work by the end of the day.", "今日中に仕事を終えてください。", "今日中に仕事を終えてください。"},
    };
    ExpectPlainAndPolite(cases);
}

// A day a thing is planned for is when it happens (に), and "until" a day
// stays まで beside a verb of staying, which takes に for its place.
TEST(E2jTimePhrases, ADayAfterForOrUntil) {
    StyledTranslation const cases[] = {
        {"The party is planned for Saturday.", "パーティーは土曜日に計画される。", "パーティーは土曜日に計画されます。"},
        {"I will stay here until Monday.", "私は月曜日までここにいる。", "私は月曜日までここにいます。"},
    };
    ExpectPlainAndPolite(cases);
}

// "every evening", "every winter", "every weekend": a time that comes round
// is 毎 and the time, before the verb.
TEST(E2jTimePhrases, EveryTimeThatComesRound) {
    StyledTranslation const cases[] = {
        {"She plays the piano every evening.", "彼女は毎晩ピアノを弾く。", "彼女は毎晩ピアノを弾きます。"},
        {"We go skiing every winter.", "私達は毎年冬スキーに行く。", "私達は毎年冬スキーに行きます。"},
        {"He calls his mother every weekend.", "彼は毎週末彼の母を呼ぶ。", "彼は毎週末彼の母を呼びます。"},
    };
    ExpectPlainAndPolite(cases);
}

// A verb without an object takes an amount before it, without a particle;
// a number after a noun still names it.
TEST(E2jTimePhrases, AnAmountOfTheDoing) {
    StyledTranslation const cases[] = {
        {"Prices rose 5 percent.", "値段は５パーセント上がった。", "値段は５パーセント上がりました。"},
        {"The water level rose 3 meters.", "水位は３メートル上がった。", "水位は３メートル上がりました。"},
        {"We waited twenty minutes.", "私達は二十分待った。", "私達は二十分待ちました。"},
        {"Please wait ten seconds.", "十秒待ってください。", "十秒待ってください。"},
        {"This is the Python 3 version of the package.", "これはパッケージの Python ３バージョンだ。",
         "これはパッケージの Python ３バージョンです。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
