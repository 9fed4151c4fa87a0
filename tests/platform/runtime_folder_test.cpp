/*
 * Checks that the per-user runtime folder is created private to the effective user, and found
 * again as it stands on later calls. Folders other users could reach, links, plain files, another
 * owner's folder, or a missing base are refused. For those, RuntimeFolder gives an empty string,
 * and ServingRuntimeFolder also gives a reason that begins "the runtime folder ". A serving
 * program also needs write permission in the folder. Each case spoils a fresh ScopedRuntimeDir
 * before the first lookup.
 */
#include "platform/runtime_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "messaging_test_support.h"

namespace {

TEST(RuntimeFolder, IsMadeForThisUserAlone) {
    messaging_test::ScopedRuntimeDir runtimeDir;
    EXPECT_EQ(platform::RuntimeFolder(), runtimeDir.Folder());
    struct stat info {};
    ASSERT_EQ(stat(runtimeDir.Folder().c_str(), &info), 0);
    // Only the permission bits are compared: read, write and search for the owner, nothing for
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
    EXPECT_EQ(platform::RuntimeFolder(), runtimeDir.Folder());  // found again as it is
}

TEST(RuntimeFolder, FoldersOthersCanReachAreRefusedWithTheReason) {
    struct Case {
        char const* name;
        std::function<bool(std::string const& folder, std::string const& base)> spoil;
        char const* reason;
    } const cases[] = {
        {"others may enter",
         [](std::string const& folder, std::string const&) {
             // mkdir's mode is reduced by the umask, so chmod sets the intended bits exactly.
             return mkdir(folder.c_str(), 0711) == 0 && chmod(folder.c_str(), 0711) == 0;
         },
         "is open to other users"},
        {"the group may read",
         [](std::string const& folder, std::string const&) {
             return mkdir(folder.c_str(), 0740) == 0 && chmod(folder.c_str(), 0740) == 0;
         },
         "is open to other users"},
        {"a link to a private folder",
         [](std::string const& folder, std::string const& base) {
             return mkdir((base + "/elsewhere").c_str(), 0700) == 0 &&
                    symlink((base + "/elsewhere").c_str(), folder.c_str()) == 0;
         },
         "is a symbolic link"},
        {"a plain file",
         [](std::string const& folder, std::string const&) {
             FILE* file = fopen(folder.c_str(), "w");
             return file != nullptr && fclose(file) == 0;
         },
         "is not a folder"},
        {"another user's",
         [](std::string const& folder, std::string const&) {
             // Only the superuser can give a folder away.
             return geteuid() == 0 && mkdir(folder.c_str(), 0700) == 0 && chown(folder.c_str(), 65534, 65534) == 0;
         },
         "belongs to another user"},
        {"no folder to make it in",
         [](std::string const&, std::string const& base) {
             // The base named here does not exist, so the runtime folder cannot be made inside it.
             // The final 1 makes setenv overwrite any value already set.
             setenv("XDG_RUNTIME_DIR", (base + "/missing").c_str(), 1);
             return true;
         },
         "cannot be made (No such file or directory)"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        messaging_test::ScopedRuntimeDir runtimeDir;
        // A case that cannot be set up, such as giving a folder away without superuser rights, is
        // skipped.
        if (!c.spoil(runtimeDir.Folder(), runtimeDir.Path())) continue;
        EXPECT_EQ(platform::RuntimeFolder(), "");
        std::string whyNot;
        EXPECT_EQ(platform::ServingRuntimeFolder(&whyNot), "");
        // "the runtime folder " is 19 characters long.
        EXPECT_EQ(whyNot.substr(0, 19), "the runtime folder ");
        EXPECT_EQ(whyNot.substr(whyNot.size() - std::strlen(c.reason)), c.reason) << whyNot;
    }
}

TEST(RuntimeFolder, AServingProgramNeedsToWriteInIt) {
    messaging_test::ScopedRuntimeDir runtimeDir;
    std::string whyNot;
    EXPECT_EQ(platform::ServingRuntimeFolder(&whyNot), runtimeDir.Folder());
    EXPECT_EQ(whyNot, "");
    // The superuser writes anywhere permissions allow none.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    // 0500 keeps read and search for the owner but takes away write, so only the serving check
    // refuses the folder.
    ASSERT_EQ(chmod(runtimeDir.Folder().c_str(), 0500), 0);
    EXPECT_EQ(platform::ServingRuntimeFolder(&whyNot), "");
    EXPECT_EQ(whyNot, "the runtime folder " + runtimeDir.Folder() + " cannot be written (Permission denied)");
    // Puts the owner's write permission back.
    chmod(runtimeDir.Folder().c_str(), 0700);
}

}  // namespace
