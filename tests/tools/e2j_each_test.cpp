// e2j --each: many texts in one run, each giving exactly what a run of its
// own gives, so that the sentence tables can lean on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2j_translations.h"
#include "support/scratch_folder.h"
#include "tools/e2j_golden.h"

namespace {

// The parse time differs from run to run; every other line must not.
std::string WithoutTimes(std::string text) {
    for (std::size_t at = 0; (at = text.find("\ntime ", at)) != std::string::npos;) {
        std::size_t const end = text.find('\n', at + 1);
        text.erase(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
        at += 6;
    }
    return text;
}

// Texts that could run into one another or be cut wrongly: an apostrophe
// (the shell's quote), a quotation and more sentences after it, a tab,
// several lines, a percent sign and a backslash, no text at all, and a
// sentence of two analyses.
std::vector<std::string> const kTexts = {
    "It's John's book, isn't it?",
    "He said \"I am here.\" She ran. The dog ran too.",
    "README\t\tThis file.",
    "The program needs these packages:\n  - a compiler\n  * the manual\n",
    "It costs 5% of the price \\ or less.",
    "",
    "I saw the man with the telescope.",
};

// Each stage the tests run over many texts at once, and its status.
TEST(E2jEach, EachTextGivesWhatARunOfItsOwnGives) {
    for (char const* stage : {"translate --style 0", "translate", "parse", "tree", "chart"}) {
        EachOutcome const together = E2jStdoutEach(stage, kTexts);
        ASSERT_EQ(together.outputs.size(), kTexts.size()) << stage;
        int highest = 0;
        for (std::size_t i = 0; i < kTexts.size(); ++i) {
            CommandOutcome const alone = E2jStdout(std::string(stage) + " " + ShellQuoted(kTexts[i]));
            EXPECT_EQ(WithoutTimes(together.outputs[i]), WithoutTimes(alone.output)) << stage << ": " << kTexts[i];
            highest = std::max(highest, alone.exitCode);
        }
        EXPECT_EQ(together.exitCode, highest) << stage;
    }
}

// The status is the highest a text gave: a run stopped after two sentences
// stops on a text of three and not on a text of one, and the texts after it
// are still translated.
TEST(E2jEach, StatusIsTheHighestATextGave) {
    struct Case {
        std::vector<std::string> texts;
        int status;
        std::vector<std::string> outputs;
    } const cases[] = {
        {{"It rains.", "I eat."}, 0, {"雨が降ります。", "私は食べます。"}},
        {{"It rains.", "It rains. He runs. I eat.", "I eat."}, 2, {"雨が降ります。", "", "私は食べます。"}},
        {{}, 0, {}},
    };
    for (Case const& c : cases) {
        ScratchFolder folder("e2j_each_status");
        std::string input, output;
        for (std::string const& text : c.texts) input += text + '\0';
        for (std::string const& text : c.outputs) output += text + '\0';
        WriteWholeFile(folder / "texts", input);
        CommandOutcome const outcome = E2jStdout("--each translate --stop-after 2 < " + folder / "texts");
        EXPECT_EQ(outcome.exitCode, c.status) << c.texts.size() << " texts";
        EXPECT_EQ(outcome.output, output) << c.texts.size() << " texts";
    }
}

// A text among the arguments would join every text of the input, and a
// subcommand that reads no text has nothing to run on each.
TEST(E2jEach, RefusesTextArgumentsAndSubcommandsWithoutText) {
    ScratchFolder folder("e2j_each_refused");
    WriteWholeFile(folder / "texts", std::string("It rains.\0", 10));
    struct Case {
        std::string arguments;
        char const* message;
    } const cases[] = {
        {"--each translate 'It pours.' < " + folder / "texts",
         "e2j: --each takes its texts on standard input, not 'It pours.'"},
        {"parse --each --speed 5 now < " + folder / "texts",
         "e2j: --each takes its texts on standard input, not 'now'"},
        {"--each grammar < " + folder / "texts", "e2j: --each: grammar takes no text"},
        {"--each facade --get-style < " + folder / "texts", "e2j: --each: facade takes no text"},
    };
    for (Case const& c : cases) {
        CommandOutcome const outcome = E2j(c.arguments);
        EXPECT_EQ(outcome.exitCode, 2) << c.arguments;
        EXPECT_EQ(outcome.output.rfind(std::string(c.message) + "\n", 0), 0u) << c.arguments << ":\n" << outcome.output;
    }
}

}  // namespace
