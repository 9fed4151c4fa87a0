// e2j translate on numbers before nouns: the counter follows the kind of
// thing the lexicon says the noun is, a unit counts itself, and a number
// right after a noun names it.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jCounters, TheCounterFollowsTheKindOfThing) {
    StyledTranslation const cases[] = {
        {"She read two magazines.", "彼女は雑誌を二冊読んだ。", "彼女は雑誌を二冊読みました。"},
        {"We planted five trees.", "私達は木を五本植えた。", "私達は木を五本植えました。"},
        {"I bought two shirts.", "私はシャツを二枚買った。", "私はシャツを二枚買いました。"},
        {"We have three computers.", "私達はコンピュータを三台持っている。", "私達はコンピュータを三台持っています。"},
        {"I ate four apples.", "私はりんごを四つ食べた。", "私はりんごを四つ食べました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Lines, pages, percent and money are units, which take no counter.
TEST(E2jCounters, AUnitIsItsOwnCounter) {
    StyledTranslation const cases[] = {
        {"Copy the first 20 lines.", "最初の２０行をコピーしろ。", "最初の２０行をコピーしてください。"},
        {"Read the first 10 pages.", "最初の１０ページを読め。", "最初の１０ページを読んでください。"},
        {"It costs 500 yen.", "それは５００円かかる。", "それは５００円かかります。"},
        {"It costs approximately 500 yen.", "それは約５００円かかる。", "それは約５００円かかります。"},
        {"The file is 20 megabytes.", "ファイルは２０メガバイトだ。", "ファイルは２０メガバイトです。"},
    };
    ExpectPlainAndPolite(cases);
}

TEST(E2jCounters, ANumberAfterANounNamesIt) {
    StyledTranslation const cases[] = {
        {"Run Python 3 scripts.", "Python ３スクリプトを実行しろ。", "Python ３スクリプトを実行してください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Digits before a single thing name it, as a file's or a model's number
// does, and take no counter; before things counted they count them; the
// percent sign is a unit, its own counter; a plus after a version is that
// version on (３.８以降).
TEST(E2jCounters, DigitsBeforeASingleThingNameIt) {
    StyledTranslation const cases[] = {
        {"It requires Python 3.8+.", "それは Python ３.８以降を求める。", "それは Python ３.８以降を求めます。"},
        {"Open the 2048 log file.", "２０４８ログファイルを開けろ。", "２０４８ログファイルを開けてください。"},
        {"I have 30 files.", "私はファイルを３０個持っている。", "私はファイルを３０個持っています。"},
        {"The tax is 10% of the price.", "税金は値段の１０％だ。", "税金は値段の１０％です。"},
        {"About 30% of the users use it.", "ユーザーの約３０％がそれを使う。", "ユーザーの約３０％がそれを使います。"},
    };
    ExpectPlainAndPolite(cases);
}

// An hour alone after "at" is the hour, 時; "a.m." and "p.m." inside a
// sentence keep their last period and still say which half of the day.
TEST(E2jCounters, AnHourAfterAtIsAClockTime) {
    StyledTranslation const cases[] = {
        {"The store opens at 10.", "店は１０時に開く。", "店は１０時に開きます。"},
        {"The shop opens at nine.", "店は九時に開く。", "店は九時に開きます。"},
        {"The shop opens at 9 a.m. and closes at 6 p.m.", "店は午前９時に開いて、午後６時に閉まる。",
         "店は午前９時に開いて、午後６時に閉まります。"},
    };
    ExpectPlainAndPolite(cases);
}

// The part of the day leads its hour as one time (朝九時に), and the part
// of the hour said before the hour follows it (七時半, ９時十五分前).
TEST(E2jCounters, PartsOfTheDayAndOfTheHour) {
    StyledTranslation const cases[] = {
        {"The library opens at nine in the morning.", "図書館は朝九時に開く。", "図書館は朝九時に開きます。"},
        {"We have dinner at 7 in the evening.", "私達は夕方７時に晩ご飯を食べる。", "私達は夕方７時に晩ご飯を食べます。"},
        {"The movie starts at half past seven.", "映画は七時半に始まる。", "映画は七時半に始まります。"},
        {"The train leaves at a quarter to 9.", "電車は９時十五分前に出発する。", "電車は９時十五分前に出発します。"},
        {"I got up at a quarter past six.", "私は六時十五分に起きた。", "私は六時十五分に起きました。"},
    };
    ExpectPlainAndPolite(cases);
}

// An ordinal past the first is its number and 番目.
TEST(E2jCounters, OrdinalsAreTheNumberAndBanme) {
    StyledTranslation const cases[] = {
        {"This is the third version.", "これは三番目のバージョンだ。", "これは三番目のバージョンです。"},
        {"Read the tenth chapter.", "十番目の章を読め。", "十番目の章を読んでください。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
