// Per-user preference files: where they are, and what a read gives.
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/property_list_test_support.h"

namespace platform {
namespace {

using platform_test::ScopedEnvironment;
using platform_test::ToBinaryPlist;
using platform_test::WriteFile;
using platform_test::XmlPlist;

// A dictionary holding a nested dictionary with non-ASCII text beside a plain string, so the same
// content can be checked as XML, as binary, and against a reader that asks for the wrong type.
std::string const kTovikPathXml = XmlPlist(R"(<dict>
  <key>DictionaryPath</key>
  <dict><key>UserDictionaryEJName</key><string>ユーザー辞書</string></dict>
  <key>DocumentsFolder</key><string>~/Documents</string>
</dict>)");

// Preferences read from a private configuration folder.  The cache of read
// files lives for the whole process, so every test uses its own names.
class PreferencesTest : public ::testing::Test {
protected:
    // The tests below expect this identifier to map to <config>/Quorindal/Tovikan/<name>.plist, so
    // it must agree with the path WritePreferences writes.
    std::string Identifier(std::string const& name) const {
        return "/Library/Application Support/Quorindal/Tovikan/" + name;
    }
    void WritePreferences(std::string const& name, std::string const& bytes) const {
        WriteFile(config_ / ("Quorindal/Tovikan/" + name + ".plist"), bytes);
    }

    // Declared before xdg_ so the folder exists before the variable points at it; members are
    // destroyed in reverse, so the variable is restored before the folder goes.
    ScratchFolder config_;
    ScopedEnvironment xdg_{"XDG_CONFIG_HOME", config_.Path()};
};

TEST_F(PreferencesTest, IdentifierMapsBelowTheConfigurationFolder) {
    // HOME points at a scratch folder so that the fallback folder, HOME plus "/.config", is known
    // in advance.
    ScratchFolder home;
    ScopedEnvironment homeVariable("HOME", home.Path());
    struct Case {
        std::optional<std::string> xdgConfigHome;
        std::string expectedFolder;
    } const cases[] = {
        {std::string("/etc/xdg-test"), "/etc/xdg-test"},
        {std::nullopt, home.Path() + "/.config"},
        {std::string(""), home.Path() + "/.config"},
        {std::string("relative/config"), home.Path() + "/.config"},
    };
    // Only an absolute XDG_CONFIG_HOME is used; unset, empty and relative values all fall back to
    // HOME plus "/.config".
    for (Case const& c : cases) {
        // Overrides the fixture's variable for this case only and is restored at the end of each
        // pass.
        ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
        EXPECT_EQ(PreferencesFilePath(Identifier("TovikPath")), c.expectedFolder + "/Quorindal/Tovikan/TovikPath.plist")
            << c.xdgConfigHome.value_or("(unset)");
    }
}

TEST_F(PreferencesTest, XmlAndBinaryFilesAreRead) {
    WritePreferences("XmlPrefs", kTovikPathXml);
    WritePreferences("BinaryPrefs", ToBinaryPlist(kTovikPathXml));
    // Both files hold the same content, so both formats must give identical answers.
    for (char const* name : {"XmlPrefs", "BinaryPrefs"}) {
        SCOPED_TRACE(name);
        std::string const id = Identifier(name);
        ASSERT_TRUE(PreferencesSynchronize(id));
        EXPECT_EQ(PreferencesCopyString("DocumentsFolder", id), std::optional<std::string>("~/Documents"));
        std::optional<PropertyValue> const paths = PreferencesCopyDictionary("DictionaryPath", id);
        ASSERT_TRUE(paths);
        EXPECT_EQ(paths->Member("UserDictionaryEJName")->text, "ユーザー辞書");
        EXPECT_FALSE(PreferencesCopyString("Absent", id));
    }
}

// DictionaryPath holds a dictionary and DocumentsFolder holds a string, so each copy asks for the
// other type and gets nothing.
TEST_F(PreferencesTest, AValueOfTheWrongTypeCountsAsMissing) {
    WritePreferences("Typed", kTovikPathXml);
    std::string const id = Identifier("Typed");
    ASSERT_TRUE(PreferencesSynchronize(id));
    EXPECT_FALSE(PreferencesCopyString("DictionaryPath", id));
    EXPECT_FALSE(PreferencesCopyDictionary("DocumentsFolder", id));
}

TEST_F(PreferencesTest, SynchronizeFailsOnUnusableFilesAndForgetsOldValues) {
    struct Case {
        char const* what;
        std::optional<std::string> contents;  // nullopt: no file at all
        char const* reason;
    } const cases[] = {
        {"missing", std::nullopt, "No such file or directory"},
        {"malformed", std::string("<?xml version=\"1.0\"?><plist><dict><key>"), "not a property list"},
        {"not a dictionary", XmlPlist("<array><string>DocumentsFolder</string></array>"),
         "its top level is not a dictionary"},
        {"empty", std::string(), "not a property list"},
    };
    // Names run Unusable0 to Unusable3, one fresh name per case, because a name already in the
    // process-wide cache would carry over its values.
    int serial = 0;
    for (Case const& c : cases) {
        std::string const name = "Unusable" + std::to_string(serial++);
        std::string const id = Identifier(name);
        // A good file first, so that a failed synchronize has values to forget.
        WritePreferences(name, kTovikPathXml);
        ASSERT_TRUE(PreferencesSynchronize(id));
        // Removing the good file gives the missing case no file at all; the other cases then write
        // their own contents.
        std::remove((config_ / ("Quorindal/Tovikan/" + name + ".plist")).c_str());
        if (c.contents) WritePreferences(name, *c.contents);

        std::string reason;
        EXPECT_FALSE(PreferencesSynchronize(id, &reason)) << c.what;
        // The reason is the file path, then ": ", then the cause, for example
        // ".../Unusable0.plist: No such file or directory".
        EXPECT_EQ(reason, PreferencesFilePath(id) + ": " + c.reason) << c.what;
        // The value cached by the earlier successful synchronize must no longer be returned.
        EXPECT_FALSE(PreferencesCopyString("DocumentsFolder", id)) << c.what;
    }
}

TEST_F(PreferencesTest, FileIsLoadedOnFirstUseWithoutSynchronize) {
    WritePreferences("NeverSynchronized", kTovikPathXml);
    // No synchronize comes first, so this copy must read the file itself.
    EXPECT_EQ(PreferencesCopyString("DocumentsFolder", Identifier("NeverSynchronized")),
              std::optional<std::string>("~/Documents"));
}

TEST(UserHomeFolderTest, HomeVariableFirstThenThePasswordDatabase) {
    {
        ScopedEnvironment home("HOME", std::string("/home/someone"));
        EXPECT_EQ(UserHomeFolder(), "/home/someone");
    }
    passwd const* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // With HOME unset, the answer must come from the password entry of the real user id.
    ScopedEnvironment noHome("HOME", std::nullopt);
    EXPECT_EQ(UserHomeFolder(), entry->pw_dir);
}

}  // namespace
}  // namespace platform
