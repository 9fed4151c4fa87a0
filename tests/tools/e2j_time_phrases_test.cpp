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

// "every ten minutes", "every few days": a span after "every" says how often,
// ごとに after the span (was 全ての十分, glued before the clause); "every"
// before one thing stays 全ての.  "all afternoon", "all week": the whole
// stretch (午後ずっと, 一週間ずっと), never 全ての午後; "so far" up to now.
TEST(E2jTimePhrases, HowOftenAndForHowLong) {
    StyledTranslation const cases[] = {
        {"Take this medicine every six hours.", "六時間ごとにこの薬を飲め。", "六時間ごとにこの薬を飲んでください。"},
        {"I go there every two weeks.", "私は二週間ごとにそこに行く。", "私は二週間ごとにそこに行きます。"},
        {"We meet every few days.", "私達は数日ごとに会う。", "私達は数日ごとに会います。"},
        {"Every student has a book.", "全ての学生は本を持っている。", "全ての学生は本を持っています。"},
        {"It snowed all afternoon.", "午後ずっと雪が降った。", "午後ずっと雪が降りました。"},
        {"She worked all week.", "彼女は一週間ずっと働いた。", "彼女は一週間ずっと働きました。"},
        {"The store is open all year.", "店は一年中開いている。", "店は一年中開いています。"},
        // "so far" is up to now (was だから、ファー).
        {"I have read three books so far.", "私はこれまでに本を三冊読んだ。", "私はこれまでに本を三冊読みました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "for a year", "for a moment", "for a couple of hours", "a while": a length
// of time is said of the doing, before its verb without a particle (一年間,
// 少しの間, 二、三時間, しばらく), never "for" of the noun before it (was
// 年のためのロンドン); "a few" before a unit of time is 数 (数日, 数分後に);
// how long one waits is no object of the waiting (三時間待った).
TEST(E2jTimePhrases, ALengthOfTimeIsSaidOfTheDoing) {
    StyledTranslation const cases[] = {
        {"She lived in London for a year.", "彼女は一年間ロンドンに住んでいた。", "彼女は一年間ロンドンに住んでいました。"},
        {"She worked in Osaka for a month.", "彼女は一か月大阪で働いた。", "彼女は一か月大阪で働きました。"},
        {"We studied in the library for a couple of hours.", "私達は二、三時間図書館で勉強した。",
         "私達は二、三時間図書館で勉強しました。"},
        {"He played the piano for half an hour.", "彼は三十分ピアノを弾いた。", "彼は三十分ピアノを弾きました。"},
        {"I stayed at my uncle's house for a few days.", "私は数日私の叔父の家にいた。", "私は数日私の叔父の家にいました。"},
        {"He waited for three hours at the station.", "彼は駅で三時間待った。", "彼は駅で三時間待ちました。"},
        {"The train will leave in a few minutes.", "電車は数分後に出発する。", "電車は数分後に出発します。"},
        {"It took a while to find the file.", "ファイルを見つけるのにしばらくかかった。",
         "ファイルを見つけるのにしばらくかかりました。"},
        {"The rain stopped after a while.", "雨はしばらくして止まった。", "雨はしばらくして止まりました。"},
        {"Could you wait a moment, please?", "少し待ってくれないか？", "少し待っていただけますか？"},
    };
    ExpectPlainAndPolite(cases);
}

// "from ten to six", "between eight and ten", "until nine": hour words in a
// range said of the doing, or alone after a preposition of time, are hours
// of the clock (十時から六時まで, 八時から十時の間に, 九時まで, was 十から六まで,
// 八と十の間); a range of a noun still counts (一から十までの数).
TEST(E2jTimePhrases, HourWordsInARangeAreHoursOfTheClock) {
    StyledTranslation const cases[] = {
        {"The library is open from ten to six.", "図書館は十時から六時まで開いている。",
         "図書館は十時から六時まで開いています。"},
        {"The plumber will come between eight and ten.", "水道屋は八時から十時の間に来る。",
         "水道屋は八時から十時の間に来ます。"},
        {"We stayed until nine.", "私達は九時までいた。", "私達は九時までいました。"},
        {"Please call me after six.", "六時の後で私に電話してください。", "六時の後で私に電話してください。"},
        {"Choose a number from one to ten.", "一から十までの数を選べ。", "一から十までの数を選んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "next Friday", "last Friday", "this Saturday" are days of the next, last
// or this week (来週の金曜日), a part of a day is the day's (日曜日の朝), and
// a day's clock time is one time, the day first (土曜日の午後６時に); said
// without a preposition such a day still says when the doing is (に).
TEST(E2jTimePhrases, DaysNamedByTheirWeekAndPartOfTheDay) {
    StyledTranslation const cases[] = {
        {"We will meet next Friday.", "私達は来週の金曜日に会う。", "私達は来週の金曜日に会います。"},
        {"The office opens next Tuesday morning.", "事務所は来週の火曜日の朝に開く。", "事務所は来週の火曜日の朝に開きます。"},
        {"The meeting was last Friday.", "会議は先週の金曜日だった。", "会議は先週の金曜日でした。"},
        {"The party is this Saturday.", "パーティーは今週の土曜日だ。", "パーティーは今週の土曜日です。"},
        {"We play tennis on Sunday mornings.", "私達は日曜日の朝にテニスをする。", "私達は日曜日の朝にテニスをします。"},
        {"The store closes at 6 p.m. on Saturday.", "店は土曜日の午後６時に閉まる。", "店は土曜日の午後６時に閉まります。"},
        {"The class starts on Monday at 9 a.m.", "授業は月曜日の午前９時に始まる。", "授業は月曜日の午前９時に始まります。"},
    };
    ExpectPlainAndPolite(cases);
}

// Spans from now or up to a time: "within two weeks" 二週間以内に, "in five
// days" (what will be) 五日後に, "about fifty years ago" 約五十年前, "before
// 1950" １９５０年より前に.
TEST(E2jTimePhrases, SpansFromNowAndBeforeAYear) {
    StyledTranslation const cases[] = {
        {"Please reply within two weeks.", "二週間以内に答えてください。", "二週間以内に答えてください。"},
        {"The package will arrive in five days.", "パッケージは五日後に着く。", "パッケージは五日後に着きます。"},
        {"He came to Japan about fifty years ago.", "彼は約五十年前日本に来た。", "彼は約五十年前日本に来ました。"},
        {"The trip takes about 3 hours.", "旅行は約３時間かかる。", "旅行は約３時間かかります。"},
        {"He was born before 1950.", "彼は１９５０年より前に生まれた。", "彼は１９５０年より前に生まれました。"},
    };
    ExpectPlainAndPolite(cases);
}

// An ordinal in digits standing for its whole noun phrase is a day of the
// month (１２日), on it に and by it までに; a range ends in まで, before its
// noun までの, and said with be it is what the subject is (までだ).
TEST(E2jTimePhrases, DaysOfTheMonthAndRanges) {
    StyledTranslation const cases[] = {
        {"The office was closed from the 10th to the 14th.", "事務所は１０日から１４日まで閉められた。",
         "事務所は１０日から１４日まで閉められました。"},
        {"The meeting is from the 3rd to the 7th.", "会議は３日から７日までだ。", "会議は３日から７日までです。"},
        {"We met on the 3rd.", "私達は３日に会った。", "私達は３日に会いました。"},
        {"Please pay by the 25th of each month.", "各月の２５日までに払ってください。", "各月の２５日までに払ってください。"},
        {"Choose a number from 1 to 10.", "１から１０までの数を選べ。", "１から１０までの数を選んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "almost" or "nearly" before a number is all but that many (ほぼ), and a
// perfect for a length of time has gone on through it and goes on (ている).
TEST(E2jTimePhrases, AlmostANumberAndAPerfectForALength) {
    StyledTranslation const cases[] = {
        {"I have known him for almost twenty years.", "私はほぼ二十年彼を知っている。", "私はほぼ二十年彼を知っています。"},
        {"He has taught English at this school for twenty years.", "彼は二十年この学校で英語を教えている。",
         "彼は二十年この学校で英語を教えています。"},
        {"Almost 500 people came.", "ほぼ５００人が来た。", "ほぼ５００人が来ました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A day of the week counted within its month is 第 and the count, its month
// first (月の第二土曜日); a span before or after a time is counted from it
// (パーティーの三日前に, 事故の二週間後に).
TEST(E2jTimePhrases, CountedWeekdaysAndSpansFromATime) {
    StyledTranslation const cases[] = {
        {"We meet on the second Saturday of the month.", "私達は月の第二土曜日に会う。", "私達は月の第二土曜日に会います。"},
        {"The store closes on the second Sunday.", "店は第二日曜日に閉まる。", "店は第二日曜日に閉まります。"},
        {"The class meets on the third Thursday of each month.", "授業は各月の第三木曜日に会う。",
         "授業は各月の第三木曜日に会います。"},
        {"The store is closed on the first Monday of the month.", "店は月の第一月曜日に閉まっている。",
         "店は月の第一月曜日に閉まっています。"},
        {"He left three days before the party.", "彼はパーティーの三日前に去った。", "彼はパーティーの三日前に去りました。"},
        {"She came back two weeks after the accident.", "彼女は事故の二週間後に戻った。", "彼女は事故の二週間後に戻りました。"},
        {"They moved to Osaka two years after the war.", "彼らは大阪に戦争の二年後に移動した。",
         "彼らは大阪に戦争の二年後に移動しました。"},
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
        {"We waited two weeks.", "私達は二週間待った。", "私達は二週間待ちました。"},
        {"Please wait ten seconds.", "十秒待ってください。", "十秒待ってください。"},
        {"This is the Python 3 version of the package.", "これはパッケージの Python ３バージョンだ。",
         "これはパッケージの Python ３バージョンです。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
