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

// A distinct word for every number, as the benchmarks make them.
std::string Word(int n) {
    std::string word;
    do {
        word.insert(word.begin(), static_cast<char>('a' + n % 26));
        n /= 26;
    } while (n > 0);
    return "w" + word;
}

// Lines of every key, with what shapes the file: shared first words (long
// ID lists, one of them of equal entries), English that needs continuation
// blocks, the same group twice (refused as registered), and a line refused
// before anything is written.
std::string FixedText(int first, int count) {
    static char const* const kTails[] = {
        "\t猫\tNOUN\tcats",
        "\t食べる\tVERB\tate\teats\teating\teaten\tを\t\t食べた",
        "\t走る\tVT\tran\truns\trunning\trun\tに",
        "\t行く\tVI\twent\tgoes\tgoing\tgone",
        "\t走っている\tADJ\t\t\t\t\t\t\t走る",
        "\t速く\tADV",
        "\t上に\tPREPV",
        "\t下の\tPREPA",
        "\tそして\tCONJ",
        "\t無駄な\tPP",
        "\t語\tNOUN\tplural",
    };
    std::string text;
    for (int n = first; n < first + count; ++n) {
        std::string english = Word(n);
        if (n % 7 == 0) english = "common " + english;
        if (n % 13 == 0) english += " with a rather long tail of words to fill more than one block";
        std::string const line = english + SJ(kTails[n % 11]);
        text += line + "\r";
        if (n % 29 == 0) text += line + "\r";
        if (n % 31 == 0) text += english + "\t\tNOUN\r";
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
    ExpectFile(1120717, 0x60aff37872a73d87u);
    OpenDictionary();
    Convert(FixedText(5900, 1500));
    ExpectFile(1377617, 0x1635fa974f8bd063u);
}

}  // namespace
