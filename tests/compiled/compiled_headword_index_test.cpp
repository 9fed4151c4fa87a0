// Lookups through the headword index answer exactly as dictionary order
// says they must: checked against a plain walk over every headword, for keys
// that sit where the index could go wrong (ASCII case, trail bytes that look
// like capital letters, keys that share their first eight bytes with many
// headwords, keys holding a NUL, prefixes of every length).  A table the
// index cannot trust is searched in the file instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/compiled/compiled_reader.h"
#include "engine/foundation/sjis_chars.h"
#include "engine/foundation/string_compare.h"
#include "tests/compiled/compiled_reader_fixture.h"

namespace compiled_reader_test {
namespace {

using HeadwordIndexTest = CompiledReaderTest;

std::vector<std::string> const& TrickyHeadwords() {
    static std::vector<std::string> const kHeadwords = {
        // A run of three entries equal in dictionary order, and longer words.
        "ice", "Ice", "ICE", "ice cream", "ice cream cone", "Ice Cream", "ice cube", "iceberg", "icebox", "icy",
        // Around the eight bytes the index packs.
        "abcdefg", "abcdefgh", "abcdefgh1", "ABCDEFGH2", "abcdefghij", "abcdefghik", "abcdefgi", "abcdefgh of it",
        // Double-byte characters whose trail bytes are 'A' and 'a' (never
        // folded), one after a single byte, one before a space.
        "\x83\x41", "\x83\x61", "a\x83\x41", "\x83\x41 b", "\x83\x41\x83\x41",
        // The ends of the table.
        "a", "b", std::string(255, 'z'), "zz"};
    return kHeadwords;
}

std::string Upper(std::string text) {
    for (char& c : text) c = ASCIIToUpper(c);
    return text;
}

// Every key worth trying: each headword, each of its prefixes, its bytes all
// upper-cased (trail bytes too, which must then no longer match), it with a
// byte more, with a NUL inside; and a few that lie outside every headword.
std::vector<std::string> TrickyKeys() {
    std::vector<std::string> keys = {"",     std::string(1, '\0'),         "0",
                                     "\xFF", std::string("abcdefgh\0", 9), std::string("ice\0cream", 9)};
    for (std::string const& headword : TrickyHeadwords()) {
        for (std::size_t length = 1; length <= headword.size(); ++length) keys.push_back(headword.substr(0, length));
        keys.push_back(Upper(headword));
        keys.push_back(headword + "x");
        keys.push_back(headword.substr(0, 1) + std::string(1, '\0') + headword.substr(1));
    }
    keys.erase(std::remove_if(keys.begin(), keys.end(), [](std::string const& key) { return key.size() > 255; }),
               keys.end());
    return keys;
}

bool Begins(std::string const& headword, std::string const& key) {
    return headword.size() >= key.size() && StringCompare_E_Source(headword.data(), headword.data() + key.size(),
                                                                   key.data(), key.data() + key.size()) == 0;
}

std::vector<std::string> Sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return words;
}

TEST_P(HeadwordIndexTest, LookupsFindWhatAWalkOverEveryHeadwordFinds) {
    std::vector<Reading> readings;
    for (std::string const& headword : TrickyHeadwords()) readings.push_back({headword});
    Dictionary_EX const dictionary = Compiled(readings);
    for (std::string const& key : TrickyKeys()) {
        std::vector<std::string> equal;
        std::vector<std::string> beginning;
        for (std::string const& headword : TrickyHeadwords()) {
            if (StringCompare_E_Source(headword, key) == 0) equal.push_back(headword);
            if (Begins(headword, key)) beginning.push_back(headword);
        }
        // The callback hears of entries found, or of a headword the key begins.
        int const calls = equal.empty() && beginning.empty() ? 0 : 1;
        CountingCallback callback;
        EXPECT_EQ(Sorted(Headwords(dictionary.Lookup(key, &callback))), Sorted(equal)) << key;
        EXPECT_EQ(callback.calls, calls) << key;
        EXPECT_EQ(Sorted(Headwords(dictionary.Lookup(key, nullptr))), Sorted(equal)) << key;

        std::vector<std::string> const prefixed = Headwords(dictionary.LookupPrefix(key));
        EXPECT_EQ(Sorted(prefixed), Sorted(beginning)) << key;
        EXPECT_TRUE(std::is_sorted(prefixed.begin(), prefixed.end(), [](std::string const& a, std::string const& b) {
            return StringCompare_E_Source(a, b) < 0;
        })) << key;
    }
    EXPECT_GT(static_cast<CompiledDictionaryRep*>(dictionary.GetRep())->HeadwordIndexBytes(), 0u);
}

// Two neighbouring slots of the headword-order string table swapped: the
// index would miss what a search finds, so there is none.
TEST_P(HeadwordIndexTest, ATableOutOfOrderIsSearchedInTheFile) {
    std::string const path = CompileFile(MakeSource({{"apple"}, {"banana"}, {"cherry"}, {"damson"}}));
    uint32_t const table = HeaderOf(path).headwordStringTable;
    std::string const bytes = ReadWholeFile(path);
    Patch(path, table, Bytes(bytes.begin() + table + 4, bytes.begin() + table + 8));
    Patch(path, table + 4, Bytes(bytes.begin() + table, bytes.begin() + table + 4));

    Dictionary_EX const dictionary = Open(path);
    EXPECT_FALSE(dictionary.Lookup("damson", nullptr).IsAtEnd());
    EXPECT_EQ(static_cast<CompiledDictionaryRep*>(dictionary.GetRep())->HeadwordIndexBytes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Formats, HeadwordIndexTest, testing::ValuesIn(ReaderFormats()), FormatName);

}  // namespace
}  // namespace compiled_reader_test
