// Reading property lists of both file formats into plain values.
#include "platform/property_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/property_list_test_support.h"

namespace platform {
namespace {

using platform_test::ToBinaryPlist;
using platform_test::XmlPlist;

// A dictionary with ten members of every kind. The &amp; checks that entities are decoded, and big
// needs more than 32 bits.
std::string const kEveryKind = XmlPlist(R"(<dict>
  <key>name</key><string>辞書 &amp; dictionary</string>
  <key>count</key><integer>-5</integer>
  <key>big</key><integer>4294967296</integer>
  <key>ratio</key><real>0.25</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>blob</key><data>AAEC/w==</data>
  <key>when</key><date>2001-01-02T00:00:00Z</date>
  <key>list</key><array><string>a</string><integer>2</integer></array>
  <key>nested</key><dict><key>inner</key><string>x</string></dict>
</dict>)");

TEST(PropertyListTest, XmlAndBinaryListsGiveTheSameValues) {
    // The same values, parsed once from the XML text and once from its binary conversion.
    for (std::string const& bytes : {kEveryKind, ToBinaryPlist(kEveryKind)}) {
        // In a failure message, the first eight bytes tell which of the two formats failed.
        SCOPED_TRACE(bytes.substr(0, 8));
        std::optional<PropertyValue> const root = ParsePropertyList(bytes);
        ASSERT_TRUE(root);
        ASSERT_NE(root->AsDictionary(), nullptr);
        EXPECT_EQ(root->dictionary.size(), 10u);

        ASSERT_NE(root->Member("name")->AsString(), nullptr);
        EXPECT_EQ(*root->Member("name")->AsString(), "辞書 & dictionary");
        EXPECT_EQ(root->Member("count")->kind, PropertyValue::Kind::Integer);
        EXPECT_EQ(root->Member("count")->integer, -5);
        // 4294967296 is 2 to the power 32, so it only comes through whole if integer is wider than
        // 32 bits.
        EXPECT_EQ(root->Member("big")->integer, 4294967296LL);
        EXPECT_DOUBLE_EQ(root->Member("ratio")->real, 0.25);
        EXPECT_TRUE(root->Member("on")->boolean);
        EXPECT_EQ(root->Member("off")->kind, PropertyValue::Kind::Boolean);
        EXPECT_FALSE(root->Member("off")->boolean);
        EXPECT_EQ(root->Member("blob")->kind, PropertyValue::Kind::Data);
        // Data bytes are held in text. The length is given explicitly because the expected bytes
        // begin with a NUL, which would end a plain C string.
        EXPECT_EQ(root->Member("blob")->text, std::string("\x00\x01\x02\xFF", 4));
        EXPECT_EQ(root->Member("when")->kind, PropertyValue::Kind::Date);
        // A date is held in real, as a count of seconds.
        EXPECT_DOUBLE_EQ(root->Member("when")->real, 86400.0);

        std::vector<PropertyValue> const* list = root->Member("list")->AsArray();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->size(), 2u);
        EXPECT_EQ((*list)[0].text, "a");
        EXPECT_EQ((*list)[1].integer, 2);
        EXPECT_EQ(root->Member("nested")->Member("inner")->text, "x");

        // Typed views refuse other kinds.
        EXPECT_EQ(root->Member("count")->AsString(), nullptr);
        EXPECT_EQ(root->Member("name")->AsArray(), nullptr);
        EXPECT_EQ(root->Member("list")->AsDictionary(), nullptr);
        // Member on a value that is not a dictionary gives nullptr rather than failing.
        EXPECT_EQ(root->Member("name")->Member("x"), nullptr);
        EXPECT_EQ(root->Member("absent"), nullptr);
    }
}

// The binary form of xml with the first `from` replaced by `to`.
std::string PatchedBinary(std::string const& xml, std::string const& from, std::string const& to) {
    // The list is converted from valid XML and then changed byte by byte, so it can carry content
    // the converter would never write. Every patch below keeps the same length, so the offsets in
    // the binary stay right.
    std::string binary = ToBinaryPlist(xml);
    std::string::size_type const at = binary.find(from);
    // Throws rather than return the binary unchanged, which would test nothing.
    if (at == std::string::npos) throw std::runtime_error("nothing to patch");
    return binary.replace(at, from.size(), to);
}

TEST(PropertyListTest, MalformedInputGivesNothing) {
    std::string const binary = ToBinaryPlist(kEveryKind);
    // A NUL joined in as its own string, since a string literal built from a char pointer stops at
    // its first NUL.
    std::string const nul(1, '\0');
    // The UTF-16 case relies on the non-ASCII key being stored in two-byte units. The bytes
    // searched for are its two units, and the patch turns the second unit into zero.
    struct Case {
        char const* what;
        std::string bytes;
    } const cases[] = {
        {"empty", ""},
        {"not a list", "hello, world"},
        {"unclosed XML", XmlPlist("<dict><key>a</key><string>b</string>")},
        {"binary cut short", binary.substr(0, binary.size() / 2)},
        {"binary header only", "bplist00"},
        // The list library cannot hand out such keys; no NUL gets through.
        {"binary key holding NUL",
         PatchedBinary(XmlPlist("<dict><key>aXb</key><true/></dict>"), "aXb", "a" + nul + "b")},
        {"binary UTF-16 key holding NUL", PatchedBinary(XmlPlist("<dict><key>\u3042X</key><true/></dict>"),
                                                        std::string("\x30\x42\x00X", 4), "\x30\x42" + nul + nul)},
        {"binary string holding NUL",
         PatchedBinary(XmlPlist("<array><string>aXb</string></array>"), "aXb", "a" + nul + "b")},
    };
    for (Case const& c : cases) {
        // Every malformed input must give an empty optional, not a partial value.
        EXPECT_FALSE(ParsePropertyList(c.bytes)) << c.what;
    }
}

TEST(PropertyListTest, ReadsFilesAndLinksToThem) {
    ScratchFolder folder;
    platform_test::WriteFile(folder / "list.plist", ToBinaryPlist(XmlPlist("<array><true/></array>")));
    // The link must be followed and read exactly like the file it names.
    ASSERT_EQ(symlink((folder / "list.plist").c_str(), (folder / "link.plist").c_str()), 0);
    for (char const* name : {"list.plist", "link.plist"}) {
        SCOPED_TRACE(name);
        std::string reason;
        std::optional<PropertyValue> const read = ReadPropertyListFile(folder / name, &reason);
        ASSERT_TRUE(read) << reason;
        ASSERT_NE(read->AsArray(), nullptr);
        EXPECT_TRUE(read->array.at(0).boolean);
    }
}

// Whatever the path leads to, the read returns at once with a reason: a
// FIFO would block a plain open, a device would be read without end.
TEST(PropertyListTest, RefusesWhatIsNoSmallRegularFileAndSaysWhy) {
    ScratchFolder folder;
    // atLimit leaves 200 bytes for the XML around the string, and the assertion below checks that
    // it still fits. overLimit's string alone already equals the limit, so the whole file is over
    // it.
    std::string const atLimit = XmlPlist("<string>" + std::string(kPropertyListFileLimit - 200, 'a') + "</string>");
    std::string const overLimit = XmlPlist("<string>" + std::string(kPropertyListFileLimit, 'a') + "</string>");
    ASSERT_LE(atLimit.size(), kPropertyListFileLimit);
    struct Case {
        char const* what;
        // The returned path is what gets read, so a case can hand back a path that names nothing.
        std::function<std::string(std::string const&)> make;  // given a fresh path, makes what it names
        char const* reason;
    } const cases[] = {
        {"missing", [](std::string const& path) { return path; }, "No such file or directory"},
        {"a folder",
         [](std::string const& path) {
             std::filesystem::create_directory(path);
             return path;
         },
         "not a regular file"},
        {"a FIFO",
         [](std::string const& path) {
             EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
             return path;
         },
         "not a regular file"},
        {"a link to /dev/zero",
         [](std::string const& path) {
             EXPECT_EQ(symlink("/dev/zero", path.c_str()), 0);
             return path;
         },
         "not a regular file"},
        {"over 1 MB",
         [&](std::string const& path) {
             platform_test::WriteFile(path, overLimit);
             return path;
         },
         "larger than 1048576 bytes"},
        {"not a list",
         [](std::string const& path) {
             platform_test::WriteFile(path, "hello");
             return path;
         },
         "not a property list"},
    };
    // Each case gets a fresh name in the one scratch folder.
    int serial = 0;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        std::string const path = c.make(folder / ("case" + std::to_string(serial++)));
        std::string reason;
        EXPECT_FALSE(ReadPropertyListFile(path, &reason));
        // The whole reason must match exactly, not just its end.
        EXPECT_EQ(reason, c.reason);
    }
    platform_test::WriteFile(folder / "large.plist", atLimit);
    // A file no larger than the limit is read.
    EXPECT_TRUE(ReadPropertyListFile(folder / "large.plist"));
}

}  // namespace
}  // namespace platform
