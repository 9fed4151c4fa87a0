// The dictionary tool prints a user dictionary as a printed dictionary does,
// says why it cannot open a corrupt one, and creates only what no other
// writer holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "foundation/japanese_text.h"
#include "run_command.h"
#include "support/scratch_folder.h"
#include "userdict/ud_fixture.h"

namespace {

CommandOutcome RunUdinspect(std::string const& arguments) { return RunTool("udinspect", arguments); }

// A noun (with its plural) and a verb both spelled "record", and a noun
// "apple", in a file.
class UdinspectPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        UDFixture fixture;
        fixture.AddGroup(
            {MakeEntry("record", UDPOS_N_SING, SJIS("記録")), MakeEntry("records", UDPOS_N_PLURAL, SJIS("記録"))});
        fixture.AddGroup({MakeEntry("record", UDPOS_VT_INF, SJIS("記録する"), "", "N", "wo")});
        fixture.AddGroup({MakeEntry("apple", UDPOS_N_SING, SJIS("林檎"))});
        std::vector<unsigned char> const bytes = fixture.Bytes();
        std::ofstream(fPath, std::ios::binary).write(reinterpret_cast<char const*>(bytes.data()), bytes.size());
    }

    ScratchFolder fFolder{"udinspect_print_test"};
    std::string const fPath = fFolder / "user.dic";
};

// Each headword once; an inflected form ("records") prints its base's group.
TEST_F(UdinspectPrintTest, PrintsEveryEntryOrTheEntriesOfAWord) {
    std::string const record = SJIS("record (n) records\n    記録\nrecord (v)\n  (vt)\n    記録する\n");
    std::string const records = SJIS("record (n) records\n    記録\n");
    std::string const apple = SJIS("apple (n)\n    林檎\n");

    CommandOutcome const all = RunUdinspect("--print " + fPath);
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.output, record + records + apple);

    CommandOutcome const word = RunUdinspect("--print " + fPath + " RECORD");
    EXPECT_EQ(word.exitCode, 0);
    EXPECT_EQ(word.output, record);

    CommandOutcome const none = RunUdinspect("--print " + fPath + " pear");
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.output, "");
}

TEST_F(UdinspectPrintTest, RefusesAMissingFileAndExtraArguments) {
    EXPECT_EQ(RunUdinspect("--print " + fPath + ".missing").exitCode, 2);
    EXPECT_EQ(RunUdinspect("--print " + fPath + " record more").exitCode, 2);
}

TEST_F(UdinspectPrintTest, NamesTheHeaderWordThatMakesAFileCorrupt) {
    std::string bytes = ReadWholeFile(fPath);
    bytes[10] = 0x03;  // the block area one block on
    WriteWholeFile(fPath, bytes);
    CommandOutcome const inspected = RunUdinspect(fPath);
    EXPECT_EQ(inspected.exitCode, 1);
    EXPECT_NE(inspected.output.find("cannot be opened: corrupt (code 202)\n"
                                    "problem:            header: word 8 (block-area offset) is 768, not 512\n"),
              std::string::npos)
        << inspected.output;
    EXPECT_EQ(RunUdinspect("--list " + fPath).exitCode, 2);
    EXPECT_TRUE(ReadWholeFile(fPath) == bytes);
}

TEST_F(UdinspectPrintTest, CreatesNothingInAFileAnotherWriterHolds) {
    std::string const empty = fFolder / "empty.dic";
    WriteWholeFile(empty, "");
    int const other = open(empty.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    CommandOutcome const refused = RunUdinspect("--create " + empty);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(ReadWholeFile(empty), "");
    close(other);
    EXPECT_EQ(RunUdinspect("--create " + empty).exitCode, 0);
}

}  // namespace
