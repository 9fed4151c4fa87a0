/*
 * Checks the learning statistics file as the learning interface uses it. A path is opened through
 * the manager singleton's DoOpen, values are set, read and cleared on the shared object behind the
 * handle, and the handle goes back through DoRelease, which saves pending changes. A save writes
 * one line per value, sorted by key: headword, features and paraphrase keys, then the value with
 * six decimals, each field separated by a TAB. A file with any line that does not read is opened
 * read-only and its bytes are kept. Links resolve to one shared object per file. Failures to open
 * or save come back as FileException carrying an errno code.
 */
#include "engine/compiled/learning_stats_file.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "compiled/learning_test_support.h"
#include "engine/compiled/learning_stats_manager.h"
#include "engine/foundation/file_errors.h"
#include "engine/foundation/warning.h"

namespace {

using Helper = Dictionary_EX_70Compiled_LearningInterface_Helper;
using StatsFile = Helper::StatsFile;
using StatsFileManager = Helper::StatsFileManager;
using Key = Dict70CompiledLearningDataKey;
using learning_test::kNoun;

// The names in a folder, sorted.
std::vector<std::string> NamesIn(std::string const& folder) {
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list. Any name starting with a dot is skipped,
    // which drops "." and ".." along with hidden files.
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent const* entry = readdir(dir))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// "run" (N, paraphrase 1), "walk" (N, 2) and "apple" (N, 3), in the order
// their keys sort: apple, run, walk.
class LearningStatsFileTest : public ::testing::Test {
protected:
    // A handle held the way the learning interface holds one.
    std::unique_ptr<QJShared<StatsFile>> Open(std::string const& path) {
        // The handle lives on the heap so that Release can move it back to the manager; every
        // handle a test opens goes through Release.
        return std::make_unique<QJShared<StatsFile>>(StatsFileManager::Get()->DoOpen(path.c_str()));
    }
    static void Release(std::unique_ptr<QJShared<StatsFile>> handle) {
        // Handing the handle back also saves, as the tests that never call SaveToFile rely on.
        StatsFileManager::Get()->DoRelease(std::move(handle));
    }

    // Members initialize in declaration order, so the scratch folder must be declared before
    // fPath, which names a file inside it.
    learning_test::ScratchDir fDir;
    std::string const fPath = fDir.File("learning.stats");
    learning_test::Readings fReadings;
    learning_test::Readings::Reading const fRun = fReadings.MakeReading("run", kNoun, 1);
    learning_test::Readings::Reading const fWalk = fReadings.MakeReading("walk", kNoun, 2);
    learning_test::Readings::Reading const fApple = fReadings.MakeReading("apple", kNoun, 3);
};

TEST_F(LearningStatsFileTest, SavesOneLineAValueInKeyOrder) {
    auto file = Open(fPath);
    EXPECT_NE(access(fPath.c_str(), F_OK), 0) << "a missing file is made by the first save";
    (*file)->SetLearningValue(fWalk.finePOS, fWalk.paraphrase, -1.0f);
    (*file)->SetLearningValue(fRun.finePOS, fRun.paraphrase, 0.5f);
    (*file)->SetLearningValue(fApple.finePOS, fApple.paraphrase, 0.0025f);
    (*file)->SaveToFile();
    // The values were set walk, run, apple but come out sorted apple, run, walk; 0.0025f prints as
    // 0.002500 and -1.0f as -1.000000.
    EXPECT_EQ(ReadWholeFile(fPath), "apple\t[<\t3\t0.002500\nrun\t[<\t1\t0.500000\nwalk\t[<\t2\t-1.000000\n");
    Release(std::move(file));
}

TEST_F(LearningStatsFileTest, AShorterSaveLeavesNothingOfTheLongerOne) {
    auto file = Open(fPath);
    for (auto const& reading : {fRun, fWalk, fApple})
        (*file)->SetLearningValue(reading.finePOS, reading.paraphrase, 0.5f);
    (*file)->SaveToFile();
    (*file)->ClearLearningValue(fApple.finePOS, fApple.paraphrase);
    (*file)->ClearLearningValue(fWalk.finePOS, fWalk.paraphrase);
    // The entries are copied before Release, since the handle is gone afterwards and the reload is
    // compared with this copy.
    StatsFile::ValueMap const kept = (*file)->GetAllEntries();
    ASSERT_EQ(kept.size(), 1u);
    Release(std::move(file));  // saves

    // The reopened file must hold exactly the one entry left after the two clears, with the same
    // key and value.
    auto reloaded = Open(fPath);
    StatsFile::ValueMap const loaded = (*reloaded)->GetAllEntries();
    ASSERT_EQ(loaded.size(), kept.size());
    EXPECT_EQ(loaded.begin()->first.GetKeyString(), kept.begin()->first.GetKeyString());
    EXPECT_EQ(loaded.begin()->second, kept.begin()->second);

    (*reloaded)->DeleteAllEntries();
    (*reloaded)->SaveToFile();
    EXPECT_EQ(ReadWholeFile(fPath), "") << "cleared values must not come back";
    Release(std::move(reloaded));
}

TEST_F(LearningStatsFileTest, AValueForEveryFirstFeatureLetterSavesAndReloads) {
    std::vector<learning_test::Readings::Reading> readings;
    for (char const* letters : {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
        for (char const* letter = letters; *letter != '\0'; ++letter) {
            // Each reading differs only in this one-letter string, so the 52 keys share headword,
            // part of speech and paraphrase.
            char const set0[] = {*letter, '\0'};
            readings.push_back(fReadings.MakeReading("run", kNoun, 1, set0));
        }
    }
    auto file = Open(fPath);
    for (std::size_t i = 0; i < readings.size(); ++i)
        (*file)->SetLearningValue(readings[i].finePOS, readings[i].paraphrase, float(i) / 4);
    // No explicit save is made; the release writes the file.
    Release(std::move(file));

    auto reloaded = Open(fPath);
    // All 52 entries come back, so an upper-case letter and a lower-case letter make different
    // keys.
    EXPECT_EQ((*reloaded)->GetAllEntries().size(), readings.size());
    for (std::size_t i = 0; i < readings.size(); ++i) {
        float value = -1.0f;
        EXPECT_TRUE((*reloaded)->GetLearningValue(readings[i].finePOS, readings[i].paraphrase, &value)) << i;
        EXPECT_EQ(value, float(i) / 4) << i;
    }
    Release(std::move(reloaded));
}

TEST_F(LearningStatsFileTest, LoadsWellFormedLinesAndAnswersForTheirReadings) {
    // The first line ends in CR LF and the second value has no decimals; both forms are accepted
    // on reading.
    std::string const bytes = "run\t[<\t1\t0.500000\r\nwalk\t[<\t2\t-1\n";
    WriteWholeFile(fPath, bytes);
    auto file = Open(fPath);
    // If the file reads as read-only, the streamed reason shows why.
    EXPECT_FALSE((*file)->IsReadOnly()) << (*file)->ReadOnlyReason();
    float value = 7.0f;
    EXPECT_TRUE((*file)->GetLearningValue(fRun.finePOS, fRun.paraphrase, &value));
    EXPECT_EQ(value, 0.5f);
    EXPECT_TRUE((*file)->IsRecorded(fWalk.finePOS, fWalk.paraphrase));
    value = 7.0f;
    EXPECT_FALSE((*file)->GetLearningValue(fApple.finePOS, fApple.paraphrase, &value));
    EXPECT_EQ(value, 7.0f) << "untouched when nothing is recorded";
    EXPECT_EQ((*file)->GetAllEntries().size(), 2u);
    (*file)->SaveToFile();
    // A save with no change leaves the CR and the bare "-1" as they were, since nothing is
    // rewritten.
    EXPECT_EQ(ReadWholeFile(fPath), bytes) << "nothing changed, nothing written";
    (*file)->SetLearningValue(fApple.finePOS, fApple.paraphrase, 0.25f);
    Release(std::move(file));
    // Once something changed, the whole file is rewritten in the written form: the CR is gone, -1
    // becomes -1.000000 and apple sorts first.
    EXPECT_EQ(ReadWholeFile(fPath), "apple\t[<\t3\t0.250000\nrun\t[<\t1\t0.500000\nwalk\t[<\t2\t-1.000000\n");
}

// A file whose lines do not all read is never written: saving the lines that
// did read would lose the others, and a file named by mistake would be cut
// to a few lines of learning.
TEST_F(LearningStatsFileTest, AFileWithLinesThatDoNotReadIsLeftAsItIs) {
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) % 251);
    struct Case {
        char const* what;
        std::string bytes;
        // The expected 1-based numbers of the lines that did not read. For the README, all three
        // lines fail, the empty second line included; an empty list skips the check.
        std::vector<std::size_t> unread;
    };
    Case const cases[] = {
        {"a README", "# Notes\n\nSome text.\n", {1, 2, 3}},
        {"binary bytes", binary, {}},
        {"a user dictionary's header", std::string("UD35\0\0\x01\x02\tx\n", 11), {1}},
        {"a flipped byte in a value", "run\t[<\t1\t0.500000\nwalk\t[<\t2\t-1.0000p0\n", {2}},
        {"a flipped byte in a key", "run\t[<\t1\t0.500000\nwal\x81\t[<\t2\t-1.000000\n", {2}},
        {"a key in UTF-8", "run\t[<\t1\t0.500000\n\xe8\xb5\xb0\xe3\x82\x8b\t[<\t2\t0.25\n", {2}},
        {"a key given twice", "run\t[<\t1\t0.500000\nrun\t[<\t1\t0.25\n", {2}},
        {"a last line cut short", "run\t[<\t1\t0.500000\nwalk\t[<\t2\t-1.0", {2}},
    };
    for (Case const& c : cases) {
        WriteWholeFile(fPath, c.bytes);
        auto file = Open(fPath);
        // Each case is opened on the same path after its bytes are written.
        EXPECT_TRUE((*file)->IsReadOnly()) << c.what;
        EXPECT_NE((*file)->ReadOnlyReason().find("not read as learning statistics"), std::string::npos)
            << c.what << ": " << (*file)->ReadOnlyReason();
        if (!c.unread.empty()) {
            EXPECT_EQ((*file)->UnreadLines(), c.unread) << c.what;
        }
        (*file)->SetLearningValue(fApple.finePOS, fApple.paraphrase, 0.25f);
        (*file)->SaveToFile();
        Release(std::move(file));
        EXPECT_EQ(ReadWholeFile(fPath), c.bytes) << c.what;
    }
}

TEST_F(LearningStatsFileTest, ALinkStandsForItsTargetWhichASaveReplacesWhole) {
    std::string const target = fDir.File("target.stats");
    WriteWholeFile(target, "run\t[<\t1\t0.500000\n");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    // The link's target is relative, so it resolves against the link's own folder, the scratch
    // folder.
    ASSERT_EQ(symlink("target.stats", fPath.c_str()), 0);
    auto file = Open(fPath);
    (*file)->SetLearningValue(fWalk.finePOS, fWalk.paraphrase, 0.25f);
    Release(std::move(file));
    struct stat link {};
    ASSERT_EQ(lstat(fPath.c_str(), &link), 0);
    // lstat looks at the link itself, so this shows the save wrote through to the target and did
    // not replace the link with a file.
    EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link stays a link";
    EXPECT_EQ(ReadWholeFile(target), "run\t[<\t1\t0.500000\nwalk\t[<\t2\t0.250000\n");
    struct stat saved {};
    ASSERT_EQ(stat(target.c_str(), &saved), 0);
    // Only the permission bits are compared; the mask drops the file-type bits from st_mode.
    EXPECT_EQ(saved.st_mode & 07777, 0640u) << "the new file keeps the old one's mode";
    // The save writes a new file and renames it over the target, so any temporary name left over
    // would show up here.
    EXPECT_EQ(NamesIn(fDir.Path()), (std::vector<std::string>{"learning.stats", "target.stats"}))
        << "no file left behind";
}

TEST_F(LearningStatsFileTest, OneFileIsSharedWhateverThePathThatNamesIt) {
    std::string const link = fDir.File("link.stats");
    std::string const hardLink = fDir.File("hard.stats");
    std::string const otherCase = fDir.File("LEARNING.stats");
    // The file must exist before the links to it can be made.
    WriteWholeFile(fPath, "");
    auto file = Open(fPath);
    ASSERT_EQ(symlink(fPath.c_str(), link.c_str()), 0);
    ASSERT_EQ(::link(fPath.c_str(), hardLink.c_str()), 0);
    auto throughLink = Open(link);
    auto throughHardLink = Open(hardLink);
    // LEARNING.stats does not exist, and like any missing file in an existing folder it opens
    // without error.
    auto throughOtherCase = Open(otherCase);
    // GetRep gives the object the handle shares, so equal pointers mean one in-memory file.
    EXPECT_EQ(throughLink->GetRep(), file->GetRep());
    EXPECT_EQ(throughHardLink->GetRep(), file->GetRep());
    EXPECT_NE(throughOtherCase->GetRep(), file->GetRep()) << "paths differing in case name different files";
    // Every handle is released, including the three that share one object.
    for (auto* handle : {&file, &throughLink, &throughHardLink, &throughOtherCase}) Release(std::move(*handle));
}

TEST_F(LearningStatsFileTest, FilesThatCannotBeReadThrowWithoutWaiting) {
    std::string const fifo = fDir.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string const dangling = fDir.File("dangling");
    ASSERT_EQ(symlink("nothing here", dangling.c_str()), 0);
    struct {
        std::string path;
        int code;
    } const cases[] = {
        {fDir.File("missing/learning.stats"), ENOENT}, {fDir.File(""), EISDIR}, {"", ENOENT}, {fifo, ENXIO},
        {"/dev/zero", ENXIO}, {dangling, ENOENT},
    };
    for (auto const& c : cases) {
        try {
            Open(c.path);
            // Getting here means Open returned instead of throwing.
            ADD_FAILURE() << c.path << " opened";
        } catch (FileException const& e) {
            EXPECT_EQ(e.Code(), c.code) << c.path;
        }
    }
}

// Runs check in a child process without write access to files (root may
// write anywhere) and expects it to exit with 0; other codes name the check
// that failed.
void ExpectAsUnprivileged(int (*check)(std::string const&, learning_test::Readings::Reading const&),
                          std::string const& path, learning_test::Readings::Reading const& reading) {
    // The check runs in a death-test child, so a crash or a wrong exit code fails only this
    // expectation. The check's return value becomes the exit status, and 99 keeps a failed setuid
    // apart from the check's own codes.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(99);
            _exit(check(path, reading));
        },
        ::testing::ExitedWithCode(0), "");
}

// Returns 1 if the open throws, 2 if the file is writable, 3 if the stored 0.5 is not found, and 4
// if any of the three changes took effect in memory.
int CheckReadOnly(std::string const& path, learning_test::Readings::Reading const& run) {
    std::unique_ptr<QJShared<StatsFile>> file;
    try {
        file = std::make_unique<QJShared<StatsFile>>(StatsFileManager::Get()->DoOpen(path.c_str()));
    } catch (FileException const&) {
        return 1;
    }
    StatsFile& stats = **file;
    if (!stats.IsReadOnly()) return 2;
    float value = 0.0f;
    if (!stats.GetLearningValue(run.finePOS, run.paraphrase, &value) || value != 0.5f) return 3;
    // Each of these changes must be ignored on a read-only file; the lookup after them proves the
    // value is still 0.5.
    stats.SetLearningValue(run.finePOS, run.paraphrase, 1.0f);
    stats.ClearLearningValue(run.finePOS, run.paraphrase);
    stats.DeleteAllEntries();
    if (!stats.GetLearningValue(run.finePOS, run.paraphrase, &value) || value != 0.5f) return 4;
    // The save and the release must not throw either, or the child would not reach the return of
    // 0.
    stats.SaveToFile();
    StatsFileManager::Get()->DoRelease(std::move(file));
    return 0;
}

TEST_F(LearningStatsFileTest, AFileWithoutWriteAccessAnswersButRefusesChanges) {
    std::string const bytes = "run\t[<\t1\t0.500000\n";
    WriteWholeFile(fPath, bytes);
    ASSERT_EQ(chmod(fPath.c_str(), 0444), 0);
    // The check runs first as an ordinary user, then in this process under whatever user runs the
    // tests.
    ExpectAsUnprivileged(CheckReadOnly, fPath, fRun);
    EXPECT_EQ(ReadWholeFile(fPath), bytes);
    // Without write bits the file is read-only for every user, root too: a
    // save renames a new file into place, which the folder alone would allow.
    EXPECT_EQ(CheckReadOnly(fPath, fRun), 0);
    EXPECT_EQ(ReadWholeFile(fPath), bytes);
}

// Collects what the engine logs.
std::vector<std::string> gLogged;
// Only the first string argument of each message is kept. The log function is a plain function
// pointer with no context, so the lines go to a global.
void CollectLog(unsigned short, bool, char const* a, char const*, char const*, int) { gLogged.push_back(a); }

TEST_F(LearningStatsFileTest, SaveErrorsReachExplicitSavesAndAreLoggedOnRelease) {
    std::string const folder = fDir.File("gone");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // The folder exists when the file is opened and is removed before the save, so the save has
    // nowhere to write.
    auto file = Open(folder + "/learning.stats");
    (*file)->SetLearningValue(fRun.finePOS, fRun.paraphrase, 0.5f);
    ASSERT_EQ(rmdir(folder.c_str()), 0);
    EXPECT_THROW((*file)->SaveToFile(), FileException);
    // The failed explicit save leaves the change pending, so the release tries again, cannot
    // throw, and must log instead.
    gLogged.clear();
    SetLogFunction(CollectLog);
    Release(std::move(file));
    // The log function is reset so that later tests do not write into gLogged.
    SetLogFunction(nullptr);
    ASSERT_FALSE(gLogged.empty());
    EXPECT_NE(gLogged[0].find("could not be saved"), std::string::npos);
}

}  // namespace
