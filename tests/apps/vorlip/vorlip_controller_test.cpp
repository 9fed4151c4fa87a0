// The reader's requests served in process: the count, every entry's line
// against the golden file, and the orderly answers when the old dictionary
// cannot be had.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "apps/vorlip/old_dictionary.h"
#include "apps/vorlip/vorlip_test_support.h"
#include "engine/userdict/corvan_dict_state.h"

namespace {

TEST_F(VorlipTest, ServesEveryEntryAsItsGoldenLine) {
    old_dictionary::MakeTenKinds(fDictPath);
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(EntryNumber(), 10);
    EXPECT_TRUE(CountHoldsEveryEntry());
    EXPECT_EQ(AllEntries(), ReadWholeFile(TEST_DATA_DIR "/vorlip/ten_kinds.txt"));
}

// The open dictionary carries the user kind and its file's display name.
TEST_F(VorlipTest, TheOldDictionaryIsOpenedAsAUserDictionaryByName) {
    old_dictionary::MakeTenKinds(fDictPath);
    ASSERT_TRUE(Initialize());
    ASSERT_EQ(fOpenDictionaries.size(), 1u);
    EXPECT_EQ(fOpenDictionaries.front().kind, OpenDictionaryRecord::kUser);
    EXPECT_EQ(fOpenDictionaries.front().displayName, "old.dic");
}

TEST_F(VorlipTest, EmptyDictionaryCountsZero) {
    ASSERT_EQ(gCorvanEngine.AddUserDict(fDictPath, false), kUserDictOpenedReadWrite);
    gCorvanEngine.RemoveAllDict();
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(EntryNumber(), 0);
    EXPECT_EQ(ReadEntry(0), std::nullopt);
}

TEST_F(VorlipTest, IndexOutsideTheDictionaryHasNoText) {
    old_dictionary::MakeTenKinds(fDictPath);
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(ReadEntry(10), std::nullopt);
    EXPECT_EQ(ReadEntry(-1), std::nullopt);
    platform::AppleEvent reply;
    fController.handleAppleEventsRE(platform::AppleEvent{}, &reply);  // no index at all
    EXPECT_EQ(reply.FindParam(platform::keyDirectObject), nullptr);
}

// A field holding TAB, CR or LF would shift the fields of its line: the
// entry is not served, and the others still are.
TEST_F(VorlipTest, EntryWhoseFieldWouldBreakItsLineIsNotServed) {
    gCorvanEngine.AddUserDict(fDictPath, false);
    CorvanUserNoun noun = old_dictionary::Simple<CorvanUserNoun>("cat", "猫");
    noun.SetYakugo((CP932("猫") + "\tVERB").c_str());
    ASSERT_EQ(gCorvanEngine.AddUserNoun(0, &noun, 1), kUserWordAdded);
    CorvanUserAdv const adverb = old_dictionary::Simple<CorvanUserAdv>("quickly", "速く");
    ASSERT_EQ(gCorvanEngine.AddUserAdv(0, &adverb, 1), kUserWordAdded);
    gCorvanEngine.RemoveAllDict();

    ASSERT_TRUE(Initialize());
    ASSERT_EQ(EntryNumber(), 2);
    EXPECT_EQ(ReadEntry(0), std::nullopt);
    EXPECT_EQ(ReadEntry(1), "quickly\t" + CP932("速く") + "\tADV\r");
}

// The old dictionary is the user's only copy: opened for reading only, it
// is mended in memory and stays byte for byte as it was.  A group whose
// leader's head was marked free is served once, from the forms that are
// left, and the lost entry is reported.
TEST_F(VorlipTest, ADamagedOldDictionaryIsReadAsItIsAndNeverWritten) {
    gCorvanEngine.AddUserDict(fDictPath, false);
    CorvanUserVerb const hang =
        old_dictionary::Verb(eJitaTransitive, "hang", "掛ける", {"hung", "hung", "hangs", "hanging"}, "を");
    ASSERT_EQ(gCorvanEngine.AddUserVerb(0, &hang, 1), kUserWordAdded);
    CorvanUserNoun const owl = old_dictionary::Simple<CorvanUserNoun>("owl", "ふくろう");
    ASSERT_EQ(gCorvanEngine.AddUserNoun(0, &owl, 1), kUserWordAdded);
    gCorvanEngine.RemoveAllDict();

    std::string bytes = ReadWholeFile(fDictPath);
    std::string const hangText = std::string("hang\0VT_INF", 11);
    std::size_t const hangHead = bytes.find(hangText) - 32;  // the text follows the head's 32 bytes of words
    ASSERT_EQ((hangHead - 512) % 64, 0u);
    bytes[hangHead + 3] = 1;  // marked free
    std::ofstream(fDictPath, std::ios::binary | std::ios::trunc) << bytes;

    testing::internal::CaptureStderr();
    ASSERT_TRUE(Initialize());
    std::string const log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, "Entry not read: the old dictionary has a damaged entry at block " +
                       std::to_string((hangHead - 512) / 64) + "\n");
    ASSERT_EQ(EntryNumber(), 2);
    EXPECT_FALSE(CountHoldsEveryEntry());
    // The base form is lost: the group is served from its past form on.
    EXPECT_EQ(AllEntries(), "hung\t" + CP932("掛ける") + "\tVT\thung\thangs\thanging\thung\t" + CP932("を") + "\t\t" +
                                CP932("掛けた") + "\rowl\t" + CP932("ふくろう") + "\tNOUN\t\r");
    gCorvanEngine.RemoveAllDict();
    EXPECT_TRUE(ReadWholeFile(fDictPath) == bytes) << "the old dictionary was written";
}

// Many damaged entries are named in one line that stays short, and the
// count says that it does not hold them.
TEST_F(VorlipTest, ManyDamagedEntriesAreSummedUpInOneLine) {
    gCorvanEngine.AddUserDict(fDictPath, false);
    for (int i = 0; i < 40; ++i) {
        std::string const owl = "owl" + std::to_string(i);
        CorvanUserNoun noun = old_dictionary::Simple<CorvanUserNoun>(owl.c_str(), "ふくろう");
        noun.SetFukusuukei(("owls" + std::to_string(i)).c_str());
        ASSERT_EQ(gCorvanEngine.AddUserNoun(0, &noun, 1), kUserWordAdded);
    }
    gCorvanEngine.RemoveAllDict();
    std::string bytes = ReadWholeFile(fDictPath);
    std::vector<std::size_t> plurals;
    for (std::size_t at = 0; (at = bytes.find("N_PLURAL", at)) != std::string::npos; at += 8) {
        bytes[at + 7] = 'X';  // a POS string of no form
        plurals.push_back((at - 512) / 64);
    }
    ASSERT_EQ(plurals.size(), 40u);
    WriteWholeFile(fDictPath, bytes);

    testing::internal::CaptureStderr();
    ASSERT_TRUE(Initialize());
    std::string const log = testing::internal::GetCapturedStderr();
    std::string firstTen;
    for (std::size_t i = 0; i < 10; ++i) firstTen += (i == 0 ? "" : ", ") + std::to_string(plurals[i]);
    EXPECT_EQ(log, "Entry not read: the old dictionary has 40 damaged entries, at blocks " + firstTen + ", ...\n");
    EXPECT_EQ(EntryNumber(), 40);
    EXPECT_FALSE(CountHoldsEveryEntry());
}

// A block count cut short hides the groups past it; the header, the map
// and the index still count them, and their loss is reported.
TEST_F(VorlipTest, GroupsTheHeaderCountsButTheBlocksDoNotHoldAreReported) {
    gCorvanEngine.AddUserDict(fDictPath, false);
    for (char const* word : {"ant", "bee", "cat"}) {
        CorvanUserNoun const noun = old_dictionary::Simple<CorvanUserNoun>(word, "虫");
        ASSERT_EQ(gCorvanEngine.AddUserNoun(0, &noun, 1), kUserWordAdded);
    }
    gCorvanEngine.RemoveAllDict();
    std::string bytes = ReadWholeFile(fDictPath);
    ASSERT_EQ(bytes[512 + 3], 4);  // block 0 and one head a word
    bytes[512 + 3] = 3;
    WriteWholeFile(fDictPath, bytes);

    testing::internal::CaptureStderr();
    ASSERT_TRUE(Initialize());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Entry not read: the old dictionary's header counts 1 more entries than it holds\n");
    EXPECT_EQ(EntryNumber(), 2);
    EXPECT_FALSE(CountHoldsEveryEntry());
    gCorvanEngine.RemoveAllDict();
    EXPECT_TRUE(ReadWholeFile(fDictPath) == bytes) << "the old dictionary was written";
}

// The English forms of served lines: each line's fields that hold a form.
std::size_t FormsIn(std::string const& lines) {
    std::size_t forms = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = lines.find('\r', start)) != std::string::npos; start = end + 1) {
        std::vector<std::string> fields;
        std::string const line = lines.substr(start, end - start);
        for (std::size_t from = 0, tab;; from = tab + 1) {
            tab = line.find('\t', from);
            fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
        }
        std::vector<std::size_t> formFields{0};
        if (fields.size() > 2 && fields[2] == "NOUN") formFields = {0, 3};
        if (fields.size() > 2 && (fields[2] == "VERB" || fields[2] == "VT" || fields[2] == "VI"))
            formFields = {0, 3, 4, 5, 6};
        for (std::size_t f : formFields) forms += f < fields.size() && !fields[f].empty() ? 1 : 0;
    }
    return forms;
}

// Whatever one damaged byte in its blocks does to the old dictionary, no
// form is lost without a word: every form is served, or the reader refuses
// the dictionary, says that entries are lost, or leaves an entry unserved
// (which the front end reports).
TEST_F(VorlipTest, NoFormOfAnOldDictionaryWithADamagedByteIsLostWithoutAWord) {
    old_dictionary::MakeTenKinds(fDictPath);
    std::string const sound = ReadWholeFile(fDictPath);
    ASSERT_TRUE(Initialize());
    std::size_t const forms = FormsIn(AllEntries());
    ASSERT_EQ(forms, 23u);
    auto const blockCount = static_cast<std::size_t>(static_cast<unsigned char>(sound[512 + 2])) << 8 |
                            static_cast<unsigned char>(sound[512 + 3]);
    for (std::size_t at = 512 + 64; at < 512 + 64 * blockCount; ++at) {
        for (int change : {0x01, -1}) {  // the lowest bit flipped, or a NUL
            std::string bytes = sound;
            bytes[at] = change < 0 ? '\0' : static_cast<char>(bytes[at] ^ change);
            WriteWholeFile(fDictPath, bytes);
            gCorvanEngine.RemoveAllDict();
            testing::internal::CaptureStderr();
            bool reported = !Initialize() || !CountHoldsEveryEntry();
            testing::internal::GetCapturedStderr();
            std::string served;
            for (int32_t i = 0; !reported && i < EntryNumber().value_or(0); ++i) {
                std::optional<std::string> const text = ReadEntry(i);
                reported = !text;
                if (text) served += *text;
            }
            if (!reported) {
                EXPECT_GE(FormsIn(served), forms) << "byte " << at << ", change " << change;
            }
        }
    }
}

struct InitializeFailure {
    char const* name;
    std::string preferences;             // the file's bytes; "-": no file
    std::optional<std::string> oldFile;  // bytes of ~/Documents/old.dic; nullopt: no file
    std::string expectedLog;
};

std::string const kNamingOldDic =
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>EtoJUserDict</key>"
    "<string>~/Documents/old.dic</string></dict></plist>";

TEST_F(VorlipTest, EachInitializeFailureLogsItsLineAndAnswersInOrder) {
    std::string const garbage(4096, '\xAB');
    std::string const file = platform::PreferencesFilePath(kUserPathApplicationID);
    old_dictionary::MakeTenKinds(fDictPath);
    std::string const sound = ReadWholeFile(fDictPath);
    auto changed = [&sound](std::size_t at, char byte) {
        std::string bytes = sound;
        bytes[at] = byte;
        return bytes;
    };
    InitializeFailure const cases[] = {
        {"no preferences", "-", "", "Error UserPath.plist\n" + file + ": No such file or directory\n"},
        {"malformed preferences", "<plist><dict><key>", "",
         "Error UserPath.plist\n" + file + ": not a property list\n"},
        {"no key",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Other</key><string>x</string>"
         "</dict></plist>",
         "", "Error UserPath.plist format\n"},
        {"key not a string",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>EtoJUserDict</key>"
         "<integer>3</integer></dict></plist>",
         "", "Error UserPath.plist format\n"},
        {"old file missing", kNamingOldDic, std::nullopt, "Error UserDictionary\n"},
        {"not a dictionary", kNamingOldDic, garbage,
         "Engine Error\nThe old user dictionary's file is no user dictionary; it was not read.\n"},
        // Read one block on, every entry would be other bytes.
        {"the block area one block on (byte 10)", kNamingOldDic, changed(10, 0x03),
         "Engine Error\nThe old user dictionary is damaged (code 202); it was not read.\n"},
        {"another format version", kNamingOldDic, changed(27, 0x03),
         "Engine Error\nThe old user dictionary has another format version (code 5); it was not read.\n"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        gCorvanEngine.RemoveAllDict();
        std::remove(fDictPath.c_str());
        std::remove(platform::PreferencesFilePath(kUserPathApplicationID).c_str());
        if (c.preferences != "-") fHome.WritePreferencesFile(kUserPathApplicationID, c.preferences);
        if (c.oldFile) WriteWholeFile(fDictPath, *c.oldFile);

        testing::internal::CaptureStderr();
        EXPECT_FALSE(fController.uwInitialize());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expectedLog);
        EXPECT_EQ(EntryNumber(), 0);
        EXPECT_EQ(ReadEntry(0), std::nullopt);
        // A missing old dictionary is never created.
        EXPECT_EQ(access(fDictPath.c_str(), F_OK) == 0, c.oldFile.has_value());
        if (c.oldFile) {
            EXPECT_TRUE(ReadWholeFile(fDictPath) == *c.oldFile) << "the old dictionary was written";
        }
    }
}

TEST_F(VorlipTest, DictionaryHeldExclusivelyElsewhereIsAnEngineError) {
    old_dictionary::MakeTenKinds(fDictPath);
    int const other = open(fDictPath.c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Initialize());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Engine Error\nThe old user dictionary is being written by another program; it was not read.\n");
    EXPECT_EQ(EntryNumber(), 0);
    close(other);
}

TEST_F(VorlipTest, TildeFollowedByNameIsNotTheHomeFolder) {
    old_dictionary::MakeTenKinds(fDictPath);
    WritePreferencesNaming("~Documents/old.dic");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(fController.uwInitialize());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error UserDictionary\n");
}

}  // namespace
