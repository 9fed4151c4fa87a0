// e2j learn: a choice among a word's alternatives recorded in a learning
// statistics file over the core lexicon, which offers bank as 銀行 (the
// translation's own), 堤防 and 土手, in that order.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/compiled/learning_stats_text.h"
#include "engine/userdict/ud_create.h"
#include "run_command.h"
#include "support/scratch_folder.h"

namespace {

// Runs the e2j learn subcommand on the fixed sentence 'The bank is big.', with stderr merged into
// the output so that tests can search the messages.
CommandOutcome Learn(std::string const& arguments) {
    return RunCommand(TOOLS_DIR "/e2j learn " + arguments + " 'The bank is big.' 2>&1");
}

TEST(E2jLearn, AChoiceIsCountedOnceTwiceOrThriceAsTheStrengthSays) {
    ScratchFolder folder("e2j_learn");
    // Facade strengths 1, 2 and 3 count a choice 1, 2 and 3 times: from no
    // value, 1 - 0.9975^k.
    for (int strength : {1, 2, 3}) {
        std::string const stats = folder / ("stats" + std::to_string(strength) + ".txt");
        CommandOutcome const outcome =
            Learn("--strength " + std::to_string(strength) + " --stats " + stats + " --choose bank:2");
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        std::vector<LearningStatsLine> const lines = ParseLearningStatsText(ReadWholeFile(stats));
        ASSERT_EQ(lines.size(), 1u) << strength;
        // Each file starts empty, so the value is 1 - 0.9975^k: strength 1 gives 0.0025, strength
        // 2 gives 0.00499375, and strength 3 gives about 0.0074813.
        EXPECT_NEAR(lines[0].value, 1.0 - std::pow(0.9975, strength), 1e-6) << strength;
    }
    // Another choice is another reading.
    std::string const other = folder / "other.txt";
    // No --strength is given here, so this run uses the tool's default; only the key is compared,
    // not the value.
    ASSERT_EQ(Learn("--stats " + other + " --choose bank:1").exitCode, 0);
    std::vector<LearningStatsLine> const chosen = ParseLearningStatsText(ReadWholeFile(folder / "stats1.txt"));
    std::vector<LearningStatsLine> const otherChosen = ParseLearningStatsText(ReadWholeFile(other));
    ASSERT_EQ(chosen.size(), 1u);
    ASSERT_EQ(otherChosen.size(), 1u);
    // Different alternatives of the same word are stored under different keys, so choosing one
    // never overwrites the line of another.
    EXPECT_NE(otherChosen[0].key.GetKeyString(), chosen[0].key.GetKeyString());
}

TEST(E2jLearn, AChoiceOutsideTheListIsRefusedAndOfADisabledReadingChangesNothing) {
    ScratchFolder folder("e2j_learn_nothing");
    std::string const stats = folder / "stats.txt";
    // bank:2 succeeds while bank:3 is refused with "has 3 alternatives", so choices count from 0
    // and 3 is one past the end, like 99.
    for (char const* choice : {"bank:99", "bank:3"}) {
        CommandOutcome const outcome = Learn("--strength 3 --stats " + stats + " --choose " + choice);
        EXPECT_EQ(outcome.exitCode, 1) << choice << outcome.output;
        EXPECT_NE(outcome.output.find("'bank' has 3 alternatives"), std::string::npos) << outcome.output;
        EXPECT_NE(access(stats.c_str(), F_OK), 0) << choice << ": no file is made";
    }
    ASSERT_EQ(Learn("--strength 3 --stats " + stats + " --choose bank:2").exitCode, 0);
    std::string const learnt = ReadWholeFile(stats);
    // After a line exists, an out-of-range choice still fails, and the file keeps the exact bytes
    // written by the previous run.
    EXPECT_EQ(Learn("--strength 3 --stats " + stats + " --choose bank:3").exitCode, 1);
    EXPECT_EQ(ReadWholeFile(stats), learnt);

    // The reading disabled by hand stays disabled: -1.0, never -0.995.
    std::string disabled = learnt;
    // Everything after the last tab is the value field of the only line, so this overwrites that
    // value with -1.000000 and keeps the key.
    std::size_t const value = disabled.rfind('\t') + 1;
    disabled.replace(value, disabled.size() - value, "-1.000000\n");
    WriteWholeFile(stats, disabled);
    EXPECT_EQ(Learn("--strength 3 --stats " + stats + " --choose bank:2").exitCode, 0);
    EXPECT_EQ(ReadWholeFile(stats), disabled);
}

// A file that is not learning statistics, or that cannot be written, is
// refused before anything is translated, with exit 1 and a message naming
// it, and is left byte for byte as it was.
TEST(E2jLearn, AFileThatCannotTakeTheChoiceIsRefusedAndLeftAsItIs) {
    ScratchFolder folder("e2j_learn_refused");
    std::string const line = "bank\t[<\t0\t0.500000\n";
    std::string binary;
    for (int i = 0; i < 100000; ++i) binary += static_cast<char>((i * 7919 + i / 13) % 256);
    std::string userDictionary;
    {
        std::string const path = folder / "user.ud";
        int const fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        // CreateUDFile writes a fresh user dictionary to the descriptor; its bytes are then read
        // back as a file in another format that must be refused.
        CreateUDFile(fd);
        close(fd);
        userDictionary = ReadWholeFile(path);
    }
    struct Case {
        char const* name;
        std::string bytes;
        mode_t mode;
        char const* said;
    };
    Case const cases[] = {
        {"README.md", "# Notes\n\nThe bank is big.\n", 0644, "line 1 and 2 more do not read as learning statistics"},
        {"user.ud", userDictionary, 0644, "not read as learning statistics"},
        {"binary", binary, 0644, "not read as learning statistics"},
        {"flipped-value.txt", line + "bank\t[<\t1\t0.5O0000\n", 0644, "line 2 does not read"},
        {"flipped-key.txt", line + "ban\x81\t[<\t1\t0.500000\n", 0644, "line 2 does not read"},
        {"utf8-key.txt", line + "\xe3\x81\x82\t[<\t1\t0.500000\n", 0644, "line 2 does not read"},
        {"read-only.txt", line, 0444, "the file is not writable"},
    };
    for (Case const& c : cases) {
        std::string const path = folder / c.name;
        WriteWholeFile(path, c.bytes);
        // The mode is set after writing; 0444 makes the read-only case, and 0644 leaves the other
        // cases writable, so only their content is at fault.
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        CommandOutcome const outcome = Learn("--stats " + path + " --choose bank:2");
        EXPECT_EQ(outcome.exitCode, 1) << c.name << outcome.output;
        EXPECT_NE(outcome.output.find("'" + path + "': "), std::string::npos) << c.name << outcome.output;
        EXPECT_NE(outcome.output.find(c.said), std::string::npos) << c.name << outcome.output;
        // A refused file must not be truncated or rewritten, even partly.
        EXPECT_EQ(ReadWholeFile(path), c.bytes) << c.name;
    }

    std::string const fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A directory and a FIFO are both refused; timeout stops the run if opening the FIFO blocks
    // waiting for a writer, and the absence of "core" shows the tool did not crash.
    for (std::string const& path : {folder.Path(), fifo}) {
        CommandOutcome const outcome =
            RunCommand("timeout 60 " TOOLS_DIR "/e2j learn --stats " + path + " --choose bank:2 'The bank is big.' 2>&1");
        EXPECT_EQ(outcome.exitCode, 1) << path << outcome.output;
        EXPECT_EQ(outcome.output.find("core"), std::string::npos) << outcome.output;
        EXPECT_NE(outcome.output.find("'" + path + "': "), std::string::npos) << outcome.output;
    }
}

// Every line read is written back: lines ended CR LF are read and saved
// with LF; a link's target is replaced whole, the link left a link.
TEST(E2jLearn, EveryLineReadIsWrittenBackAndALinksTargetIsReplacedWhole) {
    ScratchFolder folder("e2j_learn_kept");
    std::string const target = folder / "target.txt";
    std::string const link = folder / "link.txt";
    // The target holds two lines ending in CR LF, one of them with a value of -1.000000; learning
    // bank adds a third line.
    WriteWholeFile(target, "walk\t[<\t1\t0.250000\r\n\xe8\xb5\xb0\t[<\t1\t-1.000000\r\n");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    // The link's target is a relative path, resolved inside the scratch folder where the link is.
    ASSERT_EQ(symlink("target.txt", link.c_str()), 0);
    CommandOutcome const outcome = Learn("--stats " + link + " --choose bank:2");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    struct stat status {};
    // lstat looks at the link itself, which must still be a symbolic link, while stat follows it
    // to check that the target kept mode 0640.
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    std::string const saved = ReadWholeFile(target);
    EXPECT_NE(saved.find("walk\t[<\t1\t0.250000\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\xe8\xb5\xb0\t[<\t1\t-1.000000\n"), std::string::npos) << saved;
    EXPECT_EQ(ParseLearningStatsText(saved).size(), 3u) << saved;
    EXPECT_EQ(saved.find('\r'), std::string::npos) << saved;
}

TEST(E2jLearn, AWordTheLastSentenceLacksOrABadChoiceIsAnError) {
    ScratchFolder folder("e2j_learn_errors");
    std::string const stats = folder / "stats.txt";
    // river does not occur in the sentence, so the choice names no word and the run fails with
    // exit 1 rather than 2.
    EXPECT_EQ(Learn("--stats " + stats + " --choose river:0").exitCode, 1);
    // A missing --stats or --choose, a choice without an index, a negative index, and strength 4
    // are each rejected as usage errors with exit 2.
    for (char const* arguments : {"--choose bank:2", "--stats x", "--stats x --choose bank",
                                  "--stats x --choose bank:-1", "--strength 4 --stats x --choose bank:2"})
        EXPECT_EQ(Learn(arguments).exitCode, 2) << arguments;
}

}  // namespace
