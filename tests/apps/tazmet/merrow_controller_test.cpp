// The converter's requests served in process: the count of a new
// dictionary, conversions (a second one included), and the orderly answers
// when the preferences or the dictionary cannot be had.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "apps/tazmet/tazmet_test_support.h"
#include "cp932.h"
#include "engine/userdict/uw_convert.h"
#include "engine/userdict/uw_log_messages.h"

namespace {

std::string const kCat = CP932("cat\t猫\tNOUN");
std::string const kNoTranslation = CP932("dog\t\tNOUN");
std::string const kLowerCaseKey = CP932("bird\t鳥\tnoun");

TEST_F(TazmetTest, NewDictionaryCountsZeroAndConvertsAsInProcess) {
    ASSERT_TRUE(Initialize());
    // Initialize is expected to leave a new, empty dictionary at fDictPath, so the count that
    // follows is zero.
    EXPECT_EQ(access(fDictPath.c_str(), F_OK), 0);  // created
    EXPECT_EQ(EntryNumber(), 0);

    // The text mixes a CRLF ending, LF endings and a ";;" comment line, so the controller's reply
    // is compared against the in-process result over all three kinds of input.
    std::string const text = kCat + "\r\n" + kNoTranslation + "\n;; old log\n" + kLowerCaseKey + "\n";
    WriteText(text);
    // value_or turns a missing reply into a text that cannot equal the reference log, so the test
    // fails on the comparison instead of dereferencing an empty optional.
    std::string const log = Convert().value_or("(none)");

    // The same file into the same fresh dictionary, in process.
    std::string const referencePath = fHome.Path() + "/reference.dic";
    // A second fresh dictionary is opened read-write in the engine, so that uwConvert on the same
    // text file converts into an empty dictionary just as the controller did and gives the
    // reference log.
    ASSERT_EQ(gCorvanEngine.AddUserDict(referencePath, false), kUserDictOpenedReadWrite);
    std::string const expected = uwConvert(fTextPath.c_str());
    EXPECT_EQ(log, expected);
    // The refused line is echoed with a CR ending and followed by a ";;" line, even though it
    // ended in LF in the input.
    EXPECT_NE(log.find(kNoTranslation + "\r;;"), std::string::npos);
    // Of the three lines, only kCat adds an entry.
    EXPECT_EQ(EntryNumber(), 1);
}

TEST_F(TazmetTest, SecondConversionReopensTheDictionary) {
    ASSERT_TRUE(Initialize());
    WriteText(kCat + "\n");
    // An empty log means every line was added and nothing had to be reported.
    EXPECT_EQ(Convert(), "");
    WriteText(CP932("dog\t犬\tNOUN\n") + kCat + "\n");
    // Only the duplicate cat line is echoed; dog is added without a word, and the count of 2 shows
    // the first conversion's entry was still there.
    EXPECT_EQ(Convert(), kCat + "\r" + CP932(";;既に登録されています") + "\r");
    EXPECT_EQ(EntryNumber(), 2);
}

TEST_F(TazmetTest, SecondConversionWithoutItsDictionarySaysSo) {
    ASSERT_TRUE(Initialize());
    WriteText(kCat + "\n");
    EXPECT_EQ(Convert(), "");
    // Removing the documents folder takes the dictionary with it, and leaves no folder in which
    // the second conversion could make a new one.
    std::filesystem::remove_all(fDocuments);  // nowhere to open it again
    EXPECT_EQ(Convert(), kLogNoUserDictionary);
    // The refused conversion must not have recreated the file.
    EXPECT_FALSE(std::filesystem::exists(fDictPath));
}

// A dictionary that is corrupt, or that another program is writing to, is
// refused with a line saying so, and the conversion writes nothing into it.
TEST_F(TazmetTest, DictionaryItMustNotWriteIsRefusedAndLeftAsItIs) {
    ASSERT_TRUE(Initialize());
    WriteText(kCat + "\n");
    EXPECT_EQ(Convert(), "");
    // Closing every dictionary leaves a complete, valid file on disk; its bytes become the sound
    // starting point that each case damages in its own copy.
    gCorvanEngine.RemoveAllDict();
    std::string const sound = ReadWholeFile(fDictPath);
    struct Case {
        char const* what;
        std::function<void(std::string*)> damage;
        // When true, a second descriptor takes an exclusive flock on the file before the
        // controller tries to open it.
        bool heldByAnotherWriter;
        std::string printed;
        std::string log;
    } const cases[] = {
        {"a block of no kind", [](std::string* b) { (*b)[512 + 64 + 3] = 9; }, false,
         "The user dictionary is damaged (code 202); nothing was written to it.\n", kLogDamagedDictionary},
        {"the block area one block on (byte 10)", [](std::string* b) { (*b)[10] = 0x03; }, false,
         "The user dictionary is damaged (code 202); nothing was written to it.\n", kLogDamagedDictionary},
        {"another writer holds it", [](std::string*) {}, true,
         "The user dictionary is being written by another program; nothing was written to it.\n", kLogDictionaryInUse},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = sound;
        c.damage(&bytes);
        WriteWholeFile(fDictPath, bytes);
        // other stays -1 for cases without a lock, so only a descriptor that was really opened is
        // closed at the end of the case.
        int const other = c.heldByAnotherWriter ? open(fDictPath.c_str(), O_RDWR) : -1;
        if (c.heldByAnotherWriter) {
            // LOCK_NB makes the test fail at once if the lock cannot be taken, instead of
            // blocking.
            ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
        }

        testing::internal::CaptureStdout();
        // A fresh controller is made for each case, so the result of one case's initialization
        // cannot carry into the next.
        MerrowController controller(fTextPath);
        EXPECT_FALSE(controller.uwInitialize());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Engine Error\n" + c.printed);
        platform::AppleEvent log;
        // A conversion requested after the failed initialization still answers, with the refusal
        // line and an error number.
        controller.handleAppleEventsCV(platform::AppleEvent{}, &log);
        ASSERT_NE(log.FindParam(platform::keyDirectObject), nullptr);
        EXPECT_EQ(log.FindParam(platform::keyDirectObject)->data, c.log);
        EXPECT_NE(log.FindParam(platform::keyErrorNumber), nullptr);
        // The file is compared with the damaged bytes that were written, not with sound, so any
        // write by the controller shows.
        EXPECT_TRUE(ReadWholeFile(fDictPath) == bytes) << "the dictionary was written";
        // Closing the descriptor releases the flock before the next case.
        if (other >= 0) close(other);
    }
}

// The reply tells a run that read its whole file (refused lines or not)
// from one that did not: the front end's exit status rests on it.
TEST_F(TazmetTest, EachConversionSaysWhetherItCompleted) {
    ASSERT_TRUE(Initialize());
    struct Case {
        char const* what;
        std::function<void()> make;  // the text file
        std::string log;
        // True when the reply carries no keyErrorNumber at all.
        bool completed;
    };
    // The cases share the fixture and run in order. Each make() starts from the state the previous
    // case left: "a folder" deletes the file that "missing" already removed, and the last case
    // removes that folder before writing the text again.
    Case const kCases[] = {
        {"every line read, one refused", [&] { WriteText(kCat + "\n" + kNoTranslation + "\n"); },
         kNoTranslation + "\r" + CP932(";;日本語訳がありません") + "\r", true},
        {"missing", [&] { std::remove(fTextPath.c_str()); }, kLogTextMissing, false},
        {"a folder",
         [&] {
             std::remove(fTextPath.c_str());
             std::filesystem::create_directory(fTextPath);
         },
         kLogTextIsFolder, false},
        {"no dictionary to convert into",
         [&] {
             std::filesystem::remove(fTextPath);
             WriteText(kCat + "\n");
             // The open dictionary is closed first, so that deleting the documents folder leaves
             // nothing to convert into.
             gCorvanEngine.RemoveAllDict();
             std::filesystem::remove_all(fDocuments);
         },
         kLogNoUserDictionary, false},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        c.make();
        platform::AppleEvent reply;
        // All cases go through the fixture's one controller, so each conversion reopens whatever
        // it needs.
        fController.handleAppleEventsCV(platform::AppleEvent{}, &reply);
        ASSERT_NE(reply.FindParam(platform::keyDirectObject), nullptr);
        EXPECT_EQ(reply.FindParam(platform::keyDirectObject)->data, c.log);
        platform::AEDesc const* error = reply.FindParam(platform::keyErrorNumber);
        int32_t number = 0;
        EXPECT_EQ(error == nullptr, c.completed);
        if (error != nullptr) {
            EXPECT_TRUE(platform::AEGetLong(*error, &number));
            // An incomplete run is marked with errConversionIncomplete, whatever the reason it
            // stopped.
            EXPECT_EQ(number, platform::errConversionIncomplete);
        }
    }
}

TEST(TazmetMessages, NoUserDictionaryIsOneCommentLine) {
    std::string const log = kLogNoUserDictionary;
    // The message is one ";;" comment line ending in CR, the same line ending the conversion log
    // uses.
    EXPECT_EQ(log, CP932(";;ユーザー辞書を開けなかったため、変換していません\r"));
}

struct PreferenceFailure {
    char const* name;
    std::string bytes;  // the preferences file; empty: none
    // What uwInitialize prints to standard output for this case.
    std::string expectedLines;
};

// Wraps members in a minimal property list with no DOCTYPE.
std::string Plist(std::string const& members) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + members + "</dict></plist>";
}

TEST_F(TazmetTest, EachPreferenceFailurePrintsItsLineAndAnswersInOrder) {
    std::string const system = PlistString("SystemDictionaryEJName", "system.dic");
    std::string const user = PlistString("UserDictionaryEJName", "user.dic");
    std::string const documents = PlistString("DocumentsFolder", "~/Documents");
    // The expected messages for an unreadable file name this path.
    std::string const file = platform::PreferencesFilePath(kTovikPathApplicationID);
    PreferenceFailure const cases[] = {
        {"no file", "", "Error TovikPath.plist\n" + file + ": No such file or directory\n"},
        {"malformed", "<plist><dict><key>DocumentsFolder",
         "Error TovikPath.plist\n" + file + ": not a property list\n"},
        {"no DictionaryPath", Plist(documents), "Error TovikPath.plist format\n"},
        {"DictionaryPath not a dictionary", Plist(PlistString("DictionaryPath", "x") + documents),
         "Error TovikPath.plist format\n"},
        {"no DocumentsFolder", Plist(PlistDictionary("DictionaryPath", system + user)),
         "Error TovikPath.plist format\n"},
        // Else the dictionary would be made at the root of the file system.
        {"empty DocumentsFolder",
         Plist(PlistDictionary("DictionaryPath", system + user) + PlistString("DocumentsFolder", "")),
         "Error TovikPath.plist format\nDocumentsFolder is empty\n"},
        {"no SystemDictionaryEJName", Plist(PlistDictionary("DictionaryPath", user) + documents),
         "Error TovikPath.plist SystemDictionary\n"},
        {"no UserDictionaryEJName", Plist(PlistDictionary("DictionaryPath", system) + documents),
         "Error TovikPath.plist UserDictionary\n"},
        {"folder missing",
         Plist(PlistDictionary("DictionaryPath", system + user) + PlistString("DocumentsFolder", "~/Nowhere")),
         "Engine Error\n"},
        {"tilde without slash",
         Plist(PlistDictionary("DictionaryPath", system + user) + PlistString("DocumentsFolder", "~Documents")),
         "Engine Error\n"},
    };
    // The text file is written once and stays the same for every case.
    WriteText(kCat + "\n");
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes anything an earlier case opened, so each controller starts with no dictionary.
        gCorvanEngine.RemoveAllDict();
        std::remove(platform::PreferencesFilePath(kTovikPathApplicationID).c_str());
        // An empty string leaves the removed file absent, which is the "no file" case.
        if (!c.bytes.empty()) fHome.WritePreferencesFile(kTovikPathApplicationID, c.bytes);

        testing::internal::CaptureStdout();
        MerrowController controller(fTextPath);
        EXPECT_FALSE(controller.uwInitialize());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expectedLines);

        platform::AppleEvent count;
        // Even after a failed initialization, the count request answers with a number, and that
        // number is zero.
        controller.handleAppleEventsNM(platform::AppleEvent{}, &count);
        // Starting at -1 means a value that AEGetLong never filled in cannot pass as zero.
        int32_t entries = -1;
        ASSERT_NE(count.FindParam(platform::keyDirectObject), nullptr);
        EXPECT_TRUE(platform::AEGetLong(*count.FindParam(platform::keyDirectObject), &entries));
        EXPECT_EQ(entries, 0);
        platform::AppleEvent log;
        controller.handleAppleEventsCV(platform::AppleEvent{}, &log);
        ASSERT_NE(log.FindParam(platform::keyDirectObject), nullptr);
        EXPECT_EQ(log.FindParam(platform::keyDirectObject)->data, kLogNoUserDictionary);
    }
    // No case made the dictionary, including the ones where the path was well formed but the
    // folder is missing.
    EXPECT_FALSE(std::filesystem::exists(fDictPath));
}

}  // namespace
