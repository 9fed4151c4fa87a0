/*
 * Exercises the CorvanIF facade from outside: its option setters and getters, adding and removing
 * dictionaries by path, clearing and recording learning, translation with and without sentence
 * work, alternates, and the memory source and sink it reads from and writes to. Facades share
 * process-wide state, gOptions() and gFixedType, and a new facade starts without the dictionaries
 * an older one added, so tests put back what they change through KeepProcessOptions or
 * RemoveAllDict. Callbacks set with SetTranslatorBuiltCallback or SetTranslationIdleCallback are
 * cleared again while their context objects still live. Descriptor counts taken before and after a
 * step show that a failed or refused addition leaves no file open.
 */
#include "engine/pipeline/corvan_if.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "compiled/compiled_test_support.h"
#include "fake_alternate_words.h"
#include "chunk_source.h"
#include "untranslating_work.h"
#include "engine/foundation/dictionary_learning.h"
#include "engine/foundation/entry.h"
#include "engine/foundation/fixed_type.h"
#include "engine/pipeline/basic_translator.h"
#include "engine/pipeline/chain_description.h"
#include "engine/pipeline/dictionary_priorities.h"
#include "engine/pipeline/startup_init.h"
#include "engine/pipeline/translation_globals.h"
#include "engine/pipeline/translation_host_hooks.h"
#include "engine/userdict/ud_create.h"
#include "platform/files/file_system.h"
#include "support/forwarding_file_system.h"
#include "support/scratch_folder.h"

namespace {

// Counts the entries of /proc/self/fd, which include "." and ".." and the descriptor opendir
// itself holds; those extras are the same on every call, so only the difference between two counts
// means anything. Where /proc cannot be opened the count is 0 each time and every comparison
// passes.
int OpenDescriptors() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir) != nullptr) ++count;
        closedir(dir);
    }
    return count;
}

// Truncates or creates the file, then lets CreateUDFile write an empty user dictionary into it. A
// failing ASSERT_GE here returns only from this helper, not from the calling test.
void MakeEmptyUserDictionary(std::string const& path) {
    int const fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    CreateUDFile(fd);
    close(fd);
}

// Files as on a disk where this user may read but not write: every opening
// for writing fails with EACCES.  (Tests run as root, whom no mode bit stops.)
class ReadOnlyFiles final : public ForwardingFileSystem {
public:
    // Any write or read-write opening is refused and counted; a read-only opening goes on to the
    // real file system, so a caller that retries read-only still gets the file.
    int Open(char const* path, int flags, mode_t mode) override {
        if ((flags & O_ACCMODE) != O_RDONLY) {
            ++fRefused;
            errno = EACCES;
            return -1;
        }
        return fPosix.Open(path, flags, mode);
    }

    // How many openings were refused; the read-only test expects exactly one, the facade's first
    // try for writing.
    int fRefused = 0;
};

// The dictionary files the facade tests add: a compiled dictionary, two
// empty user dictionaries and a text file.
struct DictionaryFiles {
    // The members are built in the order they are declared, so folder exists before the paths that
    // join onto it; the body runs after all of them and fills the files. Moving folder below the
    // paths would join onto an unbuilt folder.
    DictionaryFiles() : folder("corvan_if") {
        compiled_test::CompileText40(compiled_test::SampleDictionaryText(), compiled);
        MakeEmptyUserDictionary(user);
        MakeEmptyUserDictionary(second);
        WriteWholeFile(text, "just some text\n");
    }
    ScratchFolder folder;
    std::string const compiled = folder / "system.cdict";
    std::string const user = folder / "user.ud";
    std::string const second = folder / "second.ud";
    std::string const text = folder / "notes.txt";
};

// The facade's setters write the process-wide options; a test that uses
// them puts the options back, so later tests of this program see them as
// the process started with them.
class KeepProcessOptions {
public:
    // Runs after the facade declared later in the same test is destroyed, so the saved options are
    // the last word.
    ~KeepProcessOptions() { gOptions() = fSaved; }

private:
    // A copy taken when the guard is built, before the test's facade touches anything.
    BasicTranslationOptions const fSaved = gOptions();
};

// Each row gives the value written and the value the getter is expected to answer: speed is held
// within 0 to 100 (150 reads back 100, -5 reads back 0), and for other options an unaccepted value
// reads back as another value, such as style 7 as 3.
TEST(CorvanIF, OptionSettersKeepTheirChoicesAndGettersAnswerInThem) {
    KeepProcessOptions const keep;
    CorvanIF facade;
    struct {
        char const* what;
        void (CorvanIF::*set)(int);
        int (CorvanIF::*get)() const;
        int value, answer;
    } const cases[] = {
        {"speed over 100", &CorvanIF::SetTranslationSpeed, &CorvanIF::GetTranslationSpeed, 150, 100},
        {"speed below 0", &CorvanIF::SetTranslationSpeed, &CorvanIF::GetTranslationSpeed, -5, 0},
        {"speed 60", &CorvanIF::SetTranslationSpeed, &CorvanIF::GetTranslationSpeed, 60, 60},
        {"style plain", &CorvanIF::SetTranslationStyle, &CorvanIF::GetTranslationStyle, 1, 1},
        {"style polite", &CorvanIF::SetTranslationStyle, &CorvanIF::GetTranslationStyle, 2, 2},
        {"style 7 is written", &CorvanIF::SetTranslationStyle, &CorvanIF::GetTranslationStyle, 7, 3},
        {"they 3", &CorvanIF::SetTranslationThey, &CorvanIF::GetTranslationThey, 3, 3},
        {"they 9", &CorvanIF::SetTranslationThey, &CorvanIF::GetTranslationThey, 9, 1},
        {"proper 3", &CorvanIF::SetTranslationProper, &CorvanIF::GetTranslationProper, 3, 3},
        {"proper -1", &CorvanIF::SetTranslationProper, &CorvanIF::GetTranslationProper, -1, 2},
        {"numeric 1", &CorvanIF::SetTranslationNumeric, &CorvanIF::GetTranslationNumeric, 1, 1},
        {"numeric 5", &CorvanIF::SetTranslationNumeric, &CorvanIF::GetTranslationNumeric, 5, 3},
        {"the off", &CorvanIF::SetTranslationThe, &CorvanIF::GetTranslationThe, 2, 2},
        {"the 0", &CorvanIF::SetTranslationThe, &CorvanIF::GetTranslationThe, 0, 1},
        {"you 1", &CorvanIF::SetTranslationYou, &CorvanIF::GetTranslationYou, 1, 1},
        {"you 4", &CorvanIF::SetTranslationYou, &CorvanIF::GetTranslationYou, 4, 2},
        {"document 3", &CorvanIF::SetTranslationDocument, &CorvanIF::GetTranslationDocument, 3, 2},
        {"dialog 1", &CorvanIF::SetTranslationDialog, &CorvanIF::GetTranslationDialog, 1, 1},
        {"strength 3", &CorvanIF::SetTranslationStrength, &CorvanIF::GetTranslationStrength, 3, 3},
        {"strength 0", &CorvanIF::SetTranslationStrength, &CorvanIF::GetTranslationStrength, 0, 2},
        {"POS 2", &CorvanIF::SetTranslationPOS, &CorvanIF::GetTranslationPOS, 2, 2},
        {"user dictionary first 1", &CorvanIF::SetUserDictPreferred, &CorvanIF::GetUserDictPreferred, 1, 1},
    };
    // Each row sets and then reads the same option through member pointers, so a row's answer
    // depends only on its own value.
    for (auto const& c : cases) {
        (facade.*c.set)(c.value);
        EXPECT_EQ((facade.*c.get)(), c.answer) << c.what;
    }
    // The expected twelve values are those SetDefault leaves, read back through GetObject in its
    // fixed order.
    facade.SetDefault();
    int values[12];
    facade.GetObject(values);
    EXPECT_EQ(std::vector<int>(values, values + 12), (std::vector<int>{50, 2, 1, 2, 1, 2, 1, 1, 2, 3, 2, 2}));
    // A full set of twelve written with SetObject reads back unchanged, showing the two walk the
    // options in the same order.
    int const chosen[12] = {25, 1, 2, 1, 2, 2, 1, 2, 1, 1, 1, 1};
    facade.SetObject(chosen);
    facade.GetObject(values);
    EXPECT_EQ(std::vector<int>(values, values + 12), std::vector<int>(chosen, chosen + 12));
    // Leaves the facade at its defaults before the guard puts back the saved process options.
    facade.SetDefault();
}

TEST(CorvanIF, DictionariesAreAddedByPathAndFailuresLeaveNothingOpen) {
    DictionaryFiles const files;
    std::string const& compiled = files.compiled;
    std::string const& user = files.user;
    std::string const& second = files.second;
    // A second path to the same compiled file, so that a repeat added by another name is still
    // seen as the same dictionary.
    std::string const linked = files.folder / "linked.cdict";
    ASSERT_EQ(symlink(compiled.c_str(), linked.c_str()), 0);

    CorvanIF facade;
    // Taken after the facade is built, so only files opened by the additions below change the
    // count.
    int const before = OpenDescriptors();
    // A system or technical dictionary that cannot be added answers 0; a user dictionary that
    // cannot be added answers -1, as the next rows show.
    EXPECT_EQ(facade.AddSysDict(files.text), 0);
    EXPECT_EQ(facade.AddSysDict(files.folder / "missing.cdict"), 0);
    EXPECT_EQ(facade.AddSysDict(files.folder / "missing.cdict", files.folder / "missing.stats"), 0);
    EXPECT_EQ(facade.AddTechDict(user), 0);
    EXPECT_EQ(facade.AddUserDict(files.text, true), 0);
    EXPECT_EQ(facade.AddUserDict(files.folder / "missing.ud", true), -1);
    EXPECT_EQ(facade.AddUserDict(files.folder.Path(), false), -1) << "a folder is no file to open";
    // None of the failures above left a descriptor open.
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_FALSE(facade.IsSystemDict());
    EXPECT_TRUE(facade.GetDictVector().empty());

    // On success the answer is the dictionary's number: 7 for this compiled dictionary, and 10000,
    // then 10001, for user dictionaries in the order they are added.
    EXPECT_EQ(facade.AddSysDict(compiled), 7);
    EXPECT_TRUE(facade.IsSystemDict());
    EXPECT_EQ(facade.AddUserDict(user, true), 10000);
    EXPECT_EQ(facade.AddUserDict(second, false), 10001);
    // The count with three dictionaries open; the repeats below must not raise it.
    int const opened = OpenDescriptors();
    // A file already added, by any path, is not added again.
    EXPECT_EQ(facade.AddSysDict(compiled), 0);
    EXPECT_EQ(facade.AddTechDict(linked), 0);
    EXPECT_EQ(facade.AddUserDict(user, true), -1);
    EXPECT_EQ(facade.AddUserDict(user, false), -1);
    EXPECT_EQ(facade.AddUserDict(second, true), -1);
    EXPECT_EQ(OpenDescriptors(), opened);
    // Paths come back in the order the dictionaries were added, each once.
    EXPECT_EQ(facade.GetDictVector(), (std::vector<std::string>{compiled, user, second}));
    ASSERT_EQ(gOptions().fDictionaries.size(), 3u);
    // Each user dictionary has a number and so a priority of its own.
    DictionaryPriorityMap const priorities = MakeDictionaryPriorityMap(gOptions().fDictionaries);
    EXPECT_EQ(priorities.GetPriorities().size(), 3u);
    for (auto const& [id, priority] : std::map<uint16_t, double>{{7, 1.0}, {10000, 0.0}, {10001, 0.01}})
        EXPECT_NEAR(priorities.Get(id), priority, 1e-9) << id;
    // Without learning files there is nothing to clear: every dictionary
    // stays, and learning stays off in each.
    facade.ClearLearning("apple");
    EXPECT_EQ(facade.GetDictVector(), (std::vector<std::string>{compiled, user, second}));
    ASSERT_EQ(gOptions().fDictionaries.size(), 3u);
    // Asked for with false, a learning interface still exists, but learning in it is off.
    auto const* systemLearning = gOptions().fDictionaries[0].GetDictionaryLearningInterface(false);
    ASSERT_NE(systemLearning, nullptr);
    EXPECT_FALSE(systemLearning->GetUseLearning());

    // A new facade starts without the old one's dictionaries.
    CorvanIF next;
    EXPECT_TRUE(next.GetDictVector().empty());
    EXPECT_TRUE(gOptions().fDictionaries.empty());
    EXPECT_FALSE(next.IsSystemDict());
    // Numbering starts again in the new facade: its first user dictionary is 10000 again, and the
    // linked compiled file added as technical is 7.
    EXPECT_EQ(next.AddUserDict(user, true), 10000);
    EXPECT_EQ(next.AddTechDict(linked), 7);
    // A technical dictionary does not count as the system dictionary.
    EXPECT_FALSE(next.IsSystemDict());
    next.RemoveAllDict();
    EXPECT_TRUE(gOptions().fDictionaries.empty());
    // Back to the first count: the first facade's dictionaries were already closed when the second
    // facade was built, and RemoveAllDict closed the second's.
    EXPECT_EQ(OpenDescriptors(), before);
}

// The facade first tries the user dictionary for writing, is refused once, and then adds it
// anyway, read-only.
TEST(CorvanIF, AUserDictionaryThatCannotBeWrittenIsAddedReadOnly) {
    DictionaryFiles const files;
    CorvanIF facade;
    int const before = OpenDescriptors();
    {
        ReadOnlyFiles readOnly;
        // ReadOnlyFiles serves every file opening only inside this block; RemoveAllDict below runs
        // with the usual file system again.
        ScopedFileSystem const installed(readOnly);
        EXPECT_EQ(facade.AddUserDict(files.user, true), 10000);
        EXPECT_EQ(readOnly.fRefused, 1);
        ASSERT_EQ(gOptions().fDictionaries.size(), 1u);
        // Added read-only: it learns nothing.
        EXPECT_EQ(gOptions().fDictionaries[0].GetDictionaryLearningInterface(true), nullptr);
    }
    facade.RemoveAllDict();
    EXPECT_EQ(OpenDescriptors(), before);
}

// Another program writing to a user dictionary holds it: the facade does not
// add it for writing too (it may still read it).
TEST(CorvanIF, AUserDictionaryAnotherWriterHoldsIsNotAddedForWriting) {
    DictionaryFiles const files;
    CorvanIF facade;
    // A separate descriptor takes the exclusive lock without waiting, standing for another writer;
    // it is closed only after RemoveAllDict, so the lock holds through both additions.
    int const other = open(files.user.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    int const before = OpenDescriptors();
    // Refused for writing with -1, with no descriptor left open and nothing added to the shared
    // list.
    EXPECT_EQ(facade.AddUserDict(files.user, true), -1);
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_TRUE(gOptions().fDictionaries.empty());
    // The same file is accepted for reading while the lock is still held.
    EXPECT_EQ(facade.AddUserDict(files.user, false), 10000);
    facade.RemoveAllDict();
    close(other);
}

TEST(CorvanIF, ClearingLearningClearsEveryReadingOfTheWord) {
    DictionaryFiles const files;
    // Giving a statistics path with the compiled dictionary is what makes a writable learning
    // interface available below.
    std::string const stats = files.folder / "system.stats";
    CorvanIF facade;
    ASSERT_EQ(facade.AddSysDict(files.compiled, stats), 7);
    Dictionary_EX const dictionary = gOptions().fDictionaries.at(0);
    auto* learning = dictionary.GetDictionaryLearningInterface(true);
    ASSERT_NE(learning, nullptr);

    // Walks every entry found for the word, then each fine part of speech, then each paraphrase
    // under it, collecting every pair as one reading.
    auto readings = [&](std::string const& word) {
        std::vector<std::pair<FinePOS_EX, Paraphrase_EX>> found;
        for (ForwardIterator<Entry_EX> entry = dictionary.Lookup(word, nullptr); !entry.IsAtEnd(); ++entry)
            for (ForwardIterator<FinePOS_EX> fine = (*entry).GetFinePOSIterator(); !fine.IsAtEnd(); ++fine)
                for (ForwardIterator<Paraphrase_EX> para = (*fine).GetParaphraseIterator(); !para.IsAtEnd(); ++para)
                    found.emplace_back(*fine, *para);
        return found;
    };
    auto const apple = readings("apple");
    auto const run = readings("run");
    // The sample dictionary gives "apple" two readings and "run" one; the test below needs both
    // kinds.
    ASSERT_EQ(apple.size(), 2u);
    ASSERT_EQ(run.size(), 1u);
    for (auto const& reading : apple) learning->SetLearningValue(reading.first, reading.second, 0.5f);
    learning->SetLearningValue(run[0].first, run[0].second, 0.5f);

    // Clearing a word removes the records of each of its readings and leaves another word's record
    // in place.
    facade.ClearLearning("apple");
    for (auto const& reading : apple) EXPECT_FALSE(learning->IsRecorded(reading.first, reading.second));
    EXPECT_TRUE(learning->IsRecorded(run[0].first, run[0].second));
    // A word with no entry changes no record.
    facade.ClearLearning("no such word");
    EXPECT_TRUE(learning->IsRecorded(run[0].first, run[0].second));
    facade.RemoveAllDict();
}

// A stage that fails on its first token with what the test throws.
class FailingFilter : public PassThroughFilter {
public:
    // The test supplies what happens on the first token; PullUpstream is reached only when fFail
    // returns without throwing.
    explicit FailingFilter(std::function<void()> fail) : PassThroughFilter("failing"), fFail(std::move(fail)) {}
    Token Produce() override {
        fFail();
        return PullUpstream();
    }

private:
    std::function<void()> fFail;
};

// Each row throws a different kind of object, down to a plain int, and each must end the
// translation call with false rather than escape it.
TEST(CorvanIF, WhatAStageThrowsEndsTheCallWithFalse) {
    struct {
        char const* what;
        std::function<void()> fail;
    } const cases[] = {
        {"a standard error", [] { throw std::runtime_error("stage failed"); }},
        {"no memory", [] { throw std::bad_alloc(); }},
        {"a wiring fault", [] { throw std::logic_error("no upstream"); }},
        {"something else", [] { throw 42; }},
    };
    CorvanIF facade;
    // Kept alive through the loop, since the translation at the end of each round must succeed
    // and, per the test below, no translation succeeds without sentence work.
    UntranslatingWork const work;
    for (auto const& c : cases) {
        FailingFilter failing(c.fail);
        // Each translator the facade builds gets the failing stage right after its tokenizer; the
        // context pointer is the local filter, cast back in the callback.
        SetTranslatorBuiltCallback(
            [](BasicTranslator& translator, void* filter) {
                translator.AddHookFilter(BasicTranslator::kAfterTokenizer, static_cast<Filter*>(filter));
            },
            &failing);
        std::string text = "It rains.";
        EXPECT_FALSE(facade.Translation(&text)) << c.what;
        // Cleared before the retry below and before the local filter is destroyed at the end of
        // the round; otherwise the next translator would receive a dead filter.
        SetTranslatorBuiltCallback(nullptr, nullptr);
        // A failed call leaves nothing to collect: GetSink overwrites the caller's "stale" with an
        // empty string.
        EXPECT_FALSE(facade.IsSink()) << c.what;
        std::string out = "stale";
        facade.GetSink(out, nullptr);
        EXPECT_EQ(out, "") << c.what;
        // The same facade translates again after a failure.
        EXPECT_TRUE(facade.Translation(&text)) << c.what;  // the next call is not hurt
    }
}

// No UntranslatingWork lives here, so every call that translates answers false.
TEST(CorvanIF, WithoutSentenceWorkNothingAnswersAsTranslated) {
    CorvanIF facade;
    std::string text = "It rains.";
    EXPECT_FALSE(facade.Translation(&text));
    EXPECT_FALSE(facade.Translation("It rains.", 9));
    EXPECT_FALSE(facade.IsSink());
    std::string out = "stale";
    facade.GetSink(out, nullptr);
    EXPECT_EQ(out, "");
    EXPECT_FALSE(facade.AlternateTranslate(&text, -1, -1, 3));
    EXPECT_EQ(facade.GetNumberAlternate(), 0u);
    // Judging translates nothing, so it needs no sentence work.
    std::vector<ScanIF*> sentences;
    // One sentence is found, and its records belong to the caller, who hands them to
    // DeleteScanIFs.
    EXPECT_TRUE(facade.JudgeTranslate(&text, &sentences));
    EXPECT_EQ(sentences.size(), 1u);
    DeleteScanIFs(sentences);
}

TEST(CorvanIF, OperationsOfLaterRoadsAnswerByResult) {
    CorvanIF facade;
    CorvanIF second;
    UntranslatingWork const work;
    // A facade built later answers a GetCritical one greater than the one built just before it.
    EXPECT_EQ(second.GetCritical(), facade.GetCritical() + 1);
    EXPECT_EQ(facade.Error(), 0u);
    EXPECT_TRUE(facade.CloseAllLearningFile());
    facade.SetFixedType(false);
    // SetFixedType writes the process-wide gFixedType as 0 or 1.
    EXPECT_EQ(gFixedType, 0);
    facade.SetFixedType(true);
    EXPECT_EQ(gFixedType, 1);

    std::string text = "It rains.";
    std::vector<ScanIF*> sentences;
    EXPECT_TRUE(facade.JudgeTranslate(&text, &sentences));
    EXPECT_FALSE(facade.JudgeTranslate(nullptr, nullptr));
    ASSERT_EQ(sentences.size(), 1u);
    // The one sentence runs to the end of the text.
    EXPECT_EQ(sentences[0]->end, text.size());
    DeleteScanIFs(sentences);

    // A translation first, so that the alternates' call is seen to drop it.
    ASSERT_TRUE(facade.Translation(&text));
    // Work that offers no choice leaves the sentence its own one alternative.
    EXPECT_TRUE(facade.AlternateTranslate(&text, 3, 1, 5));
    EXPECT_EQ(facade.GetNumberAlternate(), 1u);
    std::string alternative;
    facade.GetSinkAlternate(alternative, 0);
    // UntranslatingWork hands the text back as it is, so the one alternative equals the source.
    EXPECT_EQ(alternative, text);
    EXPECT_FALSE(facade.AlternateTranslate(nullptr, -1, -1, 0));
    // The translation made above is gone after the alternates' calls.
    EXPECT_FALSE(facade.IsSink());
    EXPECT_EQ(facade.GetRatio(), 0);
    facade.ClearRatio();
    // By this point no alternative remains to count or fetch.
    EXPECT_EQ(facade.GetNumberAlternate(), 0u);
    std::string out = "stale";
    facade.GetSinkAlternate(out, 0);
    EXPECT_EQ(out, "");
    facade.GetSink(out, nullptr);
    EXPECT_EQ(out, "");
    std::vector<PostIF> info(2);
    // The vector starts with two records so that its being emptied shows the call cleared it.
    facade.GetAlternatePostInfo(info, 0);
    EXPECT_TRUE(info.empty());
    facade.GetPostInfo(info, text, text);
    EXPECT_TRUE(info.empty());

    // The choice is recorded as often as the learning strength says; one
    // outside the list, or without an alternate-word service, is not.
    KeepProcessOptions const keep;
    std::string const it = "\x82\xBB\x82\xEA";  // それ
    PostIF word;
    // No FakeAlternateWords lives yet, so this call has no alternate-word service and records
    // nothing.
    facade.DoLearning(word, "It", it, 0);
    {
        FakeAlternateWords alternates;
        // "It" has two alternatives, indices 0 and 1, so choice 2 and choice -1 below fall outside
        // the list.
        alternates.table["It"] = {{"first"}, {"second"}};
        struct {
            int strength, choice;
            std::map<std::string, int> learnt;
        } const cases[] = {
            {1, 1, {{"second", 1}}},
            {3, 0, {{"first", 3}}},
            {2, 2, {}},
            {2, -1, {}},
        };
        // Each row records its choice as many times as the strength: strength 1, choice 1 gives
        // "second" once; strength 3, choice 0 gives "first" three times; out-of-range choices give
        // nothing.
        for (auto const& c : cases) {
            alternates.learnt.clear();
            facade.SetTranslationStrength(c.strength);
            facade.DoLearning(word, "It", it, c.choice);
            EXPECT_EQ(alternates.learnt, c.learnt) << c.strength << " " << c.choice;
        }
    }
    // No dictionary: nothing to clear, and still none afterwards.
    facade.ClearLearning("rains");
    EXPECT_TRUE(facade.GetDictVector().empty());
    EXPECT_TRUE(gOptions().fDictionaries.empty());
}

TEST(MemoryTranslation, TheSourceHandsOutItsTextOnceAndCopiesOnlyWhatItHolds) {
    MemoryTranslationSource source;
    // Only the first 5 bytes, "hello", are taken from the longer string.
    source.SpecifySourceText(5, "hello world");
    EXPECT_FALSE(source.ReadCharacters(nullptr));
    std::string read;
    EXPECT_TRUE(source.ReadCharacters(&read));
    EXPECT_EQ(read, "hello");
    EXPECT_TRUE(source.ReadCharacters(&read));
    // The whole text is handed out on the first read; every later read gives an empty string but
    // still true.
    EXPECT_EQ(read, "");
    EXPECT_EQ(source.GetLength(), 5u);

    // Positions count from 1: {2, 2} copies "el", {4, 99} is cut at the end and copies 2 bytes
    // "lo", and position 0 or any past the fifth byte copies nothing.
    struct {
        unsigned long position, count, copied;
        char const* bytes;
    } const cases[] = {
        {1, 5, 5, "hello"}, {2, 2, 2, "el"}, {4, 99, 2, "lo"}, {0, 3, 0, ""}, {6, 1, 0, ""}, {99, 1, 0, ""},
    };
    for (auto const& c : cases) {
        // Zeroed so that std::string(dest) stops right after the bytes copied.
        char dest[8] = {};
        EXPECT_EQ(source.CopyOut(c.position, c.count, dest), c.copied) << c.position << "+" << c.count;
        EXPECT_EQ(std::string(dest), c.bytes) << c.position << "+" << c.count;
    }
    // A negative length leaves an empty source.
    source.SpecifySourceText(-3, "abc");
    EXPECT_EQ(source.GetLength(), 0u);

    MemoryTranslationSink sink;
    sink.SetCritical(3);
    std::string out = "stale";
    // Before any write the sink answers false and empties the caller's string.
    EXPECT_FALSE(sink.ReferTranslatedText(out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(sink.WriteCharacters("One. "));
    EXPECT_TRUE(sink.WriteCharacters("Two."));
    EXPECT_TRUE(sink.ReferTranslatedText(out));
    EXPECT_EQ(out, "One. Two.");
    // Reading the text drains it; a second read gives an empty string.
    EXPECT_EQ(sink.ReferTranslatedText(), "");
    // After these three calls the size read back is 12; a lone 40000 reads back as 32767.
    for (long const size : {40000L, -1L, 12L}) sink.MemoryTranslateSourceSize(size);
    EXPECT_EQ(sink.GetTranslatrSourceSize(), 12);
    sink.MemoryTranslateSourceSize(40000);
    EXPECT_EQ(sink.GetTranslatrSourceSize(), 32767);
}

TEST(CorvanIF, TranslationHandsBackTheTextOnce) {
    CorvanIF facade;
    UntranslatingWork const work;
    EXPECT_FALSE(facade.IsSink());
    std::string out = "stale";
    facade.GetSink(out, nullptr);
    EXPECT_EQ(out, "");
    std::vector<PostIF> info;
    // Nothing has been translated yet, so there is no post-edit record.
    facade.GetPostInfo(info, "", "");
    EXPECT_TRUE(info.empty());

    struct {
        std::string text, sink;
    } const cases[] = {
        {"It rains. It pours.", "It rains. It pours."},
        {"", ""},
        {"No final stop  ", "No final stop  "},
        {"Hi \x80there.", "Hi ?there."},
    };
    // Each translation is collected once: the second GetSink gives an empty string. The ratio is
    // 100 for any text here and 0 for the empty one; the lone 0x80 byte comes back as "?".
    for (auto const& c : cases) {
        std::string text = c.text;
        EXPECT_TRUE(facade.Translation(&text)) << c.text;
        EXPECT_TRUE(facade.IsSink());
        facade.GetSink(out, nullptr);
        EXPECT_EQ(out, c.sink);
        facade.GetSink(out, nullptr);
        EXPECT_EQ(out, "");
        EXPECT_EQ(facade.GetRatio(), c.text.empty() ? 0 : 100) << c.text;
    }
    // A negative length is refused before any translation.
    EXPECT_FALSE(facade.Translation("abc", -1));
    EXPECT_TRUE(facade.Translation("ab\x82\xA0", 4));
    EXPECT_EQ(facade.GetRatio(), 100);  // characters both ways
}

// A host that feeds a long text in pieces takes the translation out of the
// sink sentence by sentence, at each progress notice.
TEST(CorvanIF, ATextHandedOutInPiecesIsTakenOutOfTheSinkAsItIsWritten) {
    // The callback's context, so that it reaches both the facade and the list of texts taken.
    struct Host {
        CorvanIF facade;
        std::vector<std::string> taken;
    } host;
    UntranslatingWork const work;
    // At each progress notice the callback drains whatever the sink holds, keeping only non-empty
    // pieces.
    SetTranslationIdleCallback(
        [](void* context) {
            auto* h = static_cast<Host*>(context);
            std::string out;
            h->facade.GetSink(out, nullptr);
            if (!out.empty()) h->taken.push_back(out);
        },
        &host);
    // Chunks of 4 and 13 bytes, then the rest, cut across sentence boundaries; what is taken still
    // comes out as whole sentences.
    EXPECT_TRUE(host.facade.Translation(
        std::make_unique<ChunkSource>("It rains. It po\x82\xA0urs.", std::vector<std::size_t>{4, 13})));
    SetTranslationIdleCallback(nullptr, nullptr);
    EXPECT_TRUE(host.facade.IsSink());
    EXPECT_EQ(host.taken, (std::vector<std::string>{"It rains.", " It po\x82\xA0urs."}));
    // The length was not known ahead.
    EXPECT_EQ(host.facade.GetRatio(), 0);
    // A null source is refused and leaves no sink.
    EXPECT_FALSE(host.facade.Translation(std::unique_ptr<MemoryTranslationSource>()));
    EXPECT_FALSE(host.facade.IsSink());
}

TEST(CorvanIF, StoppingFromTheProgressNoticeEndsTheRunWithFalse) {
    struct Stopper {
        CorvanIF* facade;
        int notices = 0;
        int stopAfter;
    };
    CorvanIF facade;
    UntranslatingWork const work;
    // Stop at the first notice.
    Stopper stopper{&facade, 0, 1};
    SetTranslationIdleCallback(
        [](void* context) {
            auto* s = static_cast<Stopper*>(context);
            if (++s->notices == s->stopAfter) s->facade->StopTranslation();
        },
        &stopper);
    std::string text = "One. Two. Three.";
    // Stopped at the first notice, the run answers false, leaves no sink and gives no further
    // notice.
    EXPECT_FALSE(facade.Translation(&text));
    EXPECT_FALSE(facade.IsSink());
    EXPECT_EQ(stopper.notices, 1);

    // A stop asked for between runs does not stop the next one.
    stopper.stopAfter = 0;
    // A stop asked for between runs does not carry into the next run.
    facade.StopTranslation();
    EXPECT_TRUE(facade.Translation(&text));
    SetTranslationIdleCallback(nullptr, nullptr);
}

}  // namespace
