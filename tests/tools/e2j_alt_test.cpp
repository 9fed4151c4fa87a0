// e2j alt over the core lexicon: the alternative translations of the first
// sentence over a selected stretch, best first, through the facade's
// alternate road.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

TEST(E2jAlt, EachAnalysisOfTheSelectionGivesOneLineBestFirst) {
    std::string const telescope = "'I saw the man with the telescope.'";
    std::string const both = "私は望遠鏡を持った男を見た。\n私は望遠鏡で男を見た。\n";
    struct {
        std::string arguments;
        std::string output;
    } const cases[] = {
        {"alt --style 0 --select 14:32 " + telescope, both},
        {"alt --style 0 " + telescope, both},  // the whole sentence
        {"alt --style 0 --max 1 --select 14:32 " + telescope, "私は望遠鏡を持った男を見た。\n"},
        {"alt --style 0 --max 0 --select 14:32 " + telescope, ""},
        {"alt --style 0 --select 20:5 " + telescope, both},  // reversed: from 20 to the end
        // One analysis: its one translation; the second sentence is never
        // translated.
        {"alt --style 0 'I eat apples. I saw the man.'", "私はりんごを食べる。\n"},
        {"alt --select 500:900 'I saw the man.'", "私は男を見ました。\n"},
        {"alt ''", ""},
    };
    for (auto const& c : cases) {
        CommandOutcome const outcome = E2jStdout(c.arguments);
        EXPECT_EQ(outcome.exitCode, 0) << c.arguments;
        EXPECT_EQ(outcome.output, c.output) << c.arguments;
    }
}

// The walk a host program takes: the translation, then each step in order.
TEST(E2jAlt, PinUnpinDropAllAndShowExtentWalkTheRoadAsAHostDoes) {
    std::string const telescope = " 'I saw the man with the telescope.'";
    std::string const header = "# I saw the man with the telescope.\n";
    std::string const first = "translation: 私は望遠鏡を持った男を見た。\n";
    std::string const choices = "choices 2\nchoice 0: 私は望遠鏡を持った男を見た。\nchoice 1: 私は望遠鏡で男を見た。\n";
    struct {
        std::string arguments;
        std::string output;
    } const cases[] = {
        // The Japanese of a selection answers right after the translation.
        {"alt --style 0 --select 14:32 --show-extent" + telescope,
         header + first + "select 14:32: ok\nextent 2:32 japanese 4:24 望遠鏡を持った男を見\npins 0\n"},
        {"alt --style 0 --show-extent" + telescope, header + first + "extent 101 japanese 31\npins 0\n"},
        {"alt --style 0 --select 14:32 --pin 1 --show-extent" + telescope,
         header + first + "select 14:32: ok\n" + choices +
             "pin 1: ok\ntranslation: 私は望遠鏡で男を見た。\nextent 101 japanese 31\npins 1\n"
             "pin 2:32 japanese 4:18 望遠鏡で男を見\n"},
        // Unpinning restores the best analysis; a stretch no pin covers is 91.
        {"alt --style 0 --select 14:32 --pin 1 --unpin 0:1 --unpin 14:32 --show-extent" + telescope,
         header + first + "select 14:32: ok\n" + choices + "pin 1: ok\ntranslation: 私は望遠鏡で男を見た。\n" +
             "unpin 0:1: 91\ntranslation: 私は望遠鏡で男を見た。\n" + "unpin 14:32: ok\n" + first +
             "extent 101 japanese 31\npins 0\n"},
        {"alt --style 0 --select 14:32 --pin 1 --drop-all --show-extent" + telescope,
         header + first + "select 14:32: ok\n" + choices + "pin 1: ok\ntranslation: 私は望遠鏡で男を見た。\n" +
             "drop-all: 1 pins\n" + first + "extent 101 japanese 31\npins 0\n"},
        // A choice that is not there abandons the choices.
        {"alt --style 0 --select 14:32 --pin 5 --show-extent" + telescope,
         header + first + "select 14:32: ok\n" + choices + "pin 5: no such choice (ok)\n" + first +
             "extent 101 japanese 31\npins 0\n"},
    };
    for (auto const& c : cases) {
        CommandOutcome const outcome = E2jStdout(c.arguments);
        EXPECT_EQ(outcome.exitCode, 0) << c.arguments;
        EXPECT_EQ(outcome.output, c.output) << c.arguments;
    }
}

TEST(E2jAlt, BadArgumentsAreUsageErrors) {
    for (char const* arguments : {"alt --select 3", "alt --select a:b", "alt --max 21 x", "alt --max", "alt --bogus",
                                  "alt --pin", "alt --pin 20 x", "alt --unpin 3", "alt --unpin"})
        EXPECT_EQ(E2jStdout(arguments).exitCode, 2) << arguments;
}

}  // namespace
