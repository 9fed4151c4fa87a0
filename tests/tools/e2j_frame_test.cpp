// e2j options and e2j echo: the option codes and a run through the chain of
// pass-through stages, as a person sees them.
#include <gtest/gtest.h>

#include <string>

#include "tools/e2j_golden.h"

namespace {

TEST(E2jFrame, EchoShowsTheChainAndGivesTheTextBack) {
    struct {
        char const* command;
        std::string output;
    } const cases[] = {
        {"e2j --trace echo 'Hello world. Bye.'",
         "source>h3>LexTokenizer>MeasureUnitSplitter>h4>EnglishSentenceEndFinder>SentenceRetriever>h5>"
         "EtoJTranslator>DigitConverter>h6>terminal\nHello world. Bye."},
        {"printf '' | e2j echo", ""},
        {"printf 'Hi \\200there.' | e2j --sjis echo", "Hi ?there."},
        {"printf 'The \\214\\242 runs.\\n' | e2j --sjis echo", "The \x8C\xA2 runs.\n"},
        {"e2j echo '\xE7\x8A\xAC runs.'", "\xE7\x8A\xAC runs."},  // UTF-8 in and out
    };
    for (auto const& c : cases) {
        std::string command = c.command;
        command.replace(command.find("e2j "), 4, TOOLS_DIR "/e2j ");
        CommandOutcome const outcome = RunCommand(command + " 2>&1");
        EXPECT_EQ(outcome.exitCode, 0) << c.command;
        EXPECT_EQ(outcome.output, c.output) << c.command;
    }
}

// A character Shift-JIS lacks takes the nearest form it has: accented Latin
// letters their base letters, typographic signs their ASCII or Japanese
// spelling, anything else the geta mark; never a '?', which would end the
// sentence ("Thanks to Jos?" was a question of its own).
TEST(E2jFrame, CharactersShiftJisLacksTakeTheirNearestForm) {
    E2jGolden const cases[] = {
        {"echo 'Jos\xC3\xA9 \xC5\x81\xC3\xB3" "d\xC5\xBA Stra\xC3\x9F\x65 \xC3\x86sir'", "Jose Lodz Strasse AEsir"},
        {"echo '\xC2\xA9 2020, \xE2\x89\xA5 3 \xE2\x80\x93 4 \xE2\x80\x94 \xE2\x80\xA2 x\xC2\xA0y \xE2\x9C\x93'",
         "(C) 2020, >= 3 - 4 \xE2\x80\x95 \xE3\x83\xBB x y \xE3\x80\x93"},
        {"echo 'the \xC2\xAB" "debian/control\xC2\xBB file, \xE2\x80\xB9x\xE2\x80\xBA'", "the \"debian/control\" file, 'x'"},
        {"echo '3 \xC3\x97 4 \xC3\xB7 2'", "3 \xC3\x97 4 \xC3\xB7 2"},  // signs Shift-JIS has stay
        {"sentences 'Thanks to Jos\xC3\xA9 for it. Bye.'", "Thanks to Jose for it.\n Bye.\n"},
        {"echo 'cut \xC3'", "cut \xE3\x80\x93"},  // a sequence cut short is no character
        // A soft hyphen between two stray bytes is kept: dropped, it would
        // join them into a character the text never held (C3 A9, an e acute).
        {"echo 'a\xC3\xC2\xAD\xA9z'", "a\xE3\x80\x93\xE3\x80\x93\xE3\x80\x93z"},
    };
    ExpectE2jPrints(cases);
}

TEST(E2jFrame, OptionsPrintTheMappedCodes) {
    E2jGolden const cases[] = {
        {"options", "speed=50 they=41 polite=22 numeric=0 strength=20 proper=12 you=0\n"},
        {"options --speed 25 --they 2 --style 0 --numeric 0",
         "speed=30 they=43 polite=21 numeric=2 strength=20 proper=12 you=0\n"},
        {"--style 2 options --speed 60 --they 9 --strength 2 --proper 0 --you 1 --numeric 1",
         "speed=10 they=41 polite=23 numeric=1 strength=50 proper=11 you=1\n"},
    };
    ExpectE2jPrints(cases);
    for (char const* refused : {"options --speed", "options --speed fast", "options --colour 1", "echo --loud x"})
        EXPECT_EQ(E2j(refused).exitCode, 2) << refused;
}

}  // namespace
