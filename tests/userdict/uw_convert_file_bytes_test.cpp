// The dictionary file a conversion writes, byte for byte: a fixed text of
// every kind of line, converted into a new dictionary and then once more into
// the one it made, must give exactly the files it gave when the store was
// last changed on purpose (their FNV-1a sums below), and the read-only
// inspection must take both files as they are.  Work on the store's speed
// or memory must leave these sums alone; a change of the format itself
// records new sums in the same commit, saying why.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "bench/user_word_lines.h"
#include "engine/userdict/ud_inspect.h"
#include "uw_convert_fixture.h"

namespace {

uint64_t Fnv1a(std::string const& bytes) {
    uint64_t hash = 0xcbf29ce484222325u;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    return hash;
}

// Lines of every key as the benchmarks make them, with what shapes the
// file: shared first words (long ID lists, one of them of entries all equal:
// every plural is "plural"), English that needs continuation blocks, the same
// group twice (refused as registered), and a line refused before anything is
// written.  The sums below pin these lines too: a change to the benchmarks'
// line makers records new sums, from the store as it was.
std::string FixedText(int first, int count) {
    std::string text;
    for (int n = first; n < first + count; ++n) {
        std::string line = n % 11 == 10 ? bench_lines::NounLine(n) : bench_lines::MixedLine(n);
        if (n % 7 == 0) line = "common " + line;
        if (n % 13 == 0) line.insert(line.find('\t'), " with a rather long tail of words to fill more than one block");
        text += line;
        if (n % 29 == 0) text += line;
        if (n % 31 == 0) text += line.substr(0, line.find('\t')) + "\t\tNOUN\r";
    }
    return text;
}

class UwConvertFileBytesTest : public UwConvertTest {
protected:
    void ExpectFile(uint64_t size, uint64_t sum) {
        gCorvanEngine.RemoveAllDict();
        std::string const bytes = ReadWholeFile(fDictPath);
        EXPECT_EQ(bytes.size(), size);
        EXPECT_EQ(Fnv1a(bytes), sum) << std::hex << Fnv1a(bytes);
        int const fd = ::open(fDictPath.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        UDInspection const inspection = InspectUDFile(fd);
        ::close(fd);
        for (std::string const& problem : inspection.problems) ADD_FAILURE() << problem;
        EXPECT_TRUE(inspection.Verified());
    }
};

TEST_F(UwConvertFileBytesTest, ANewAndAGrownDictionaryKeepTheirBytes) {
    Convert(FixedText(0, 6000));
    ExpectFile(1119367, 0x3fde7d34243f786du);
    OpenDictionary();
    Convert(FixedText(5900, 1500));
    ExpectFile(1377292, 0xb61bbefa3aa33f82u);
}

}  // namespace
