// The whole road, one scenario at a time: an old dictionary, both editions'
// preferences and a private home, `Quellit --convert` run as a user would,
// then its exit status, the window's final text and the new dictionary.
// Read-only places and a small disk are made in a private mount namespace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "apps/quellit/conversion_lock.h"
#include "cp932.h"
#include "platform/messaging_test_support.h"
#include "run_command.h"
#include "support/scratch_folder.h"

namespace {

std::string Quoted(std::string const& text) { return "'" + text + "'"; }

// Noun lines of the converter's text format, Shift-JIS with CR ends.
std::string Nouns(std::string const& stem, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += stem + std::to_string(i) + "\t" + CP932("語") + "\tNOUN\r";
    return lines;
}

std::string Plist(std::string const& members) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + members + "</dict></plist>\n";
}

std::string TovikPath(std::string const& documentsFolder, std::string const& name = "New.ud") {
    return Plist(
        "<key>DictionaryPath</key><dict><key>SystemDictionaryEJName</key><string>EtoJSystem</string>"
        "<key>UserDictionaryEJName</key><string>" +
        name + "</string></dict><key>DocumentsFolder</key><string>" + documentsFolder + "</string>");
}

// Made with a wrapper: runs the command in a private mount namespace after
// the mount commands, and copies files out before the namespace goes.
bool MountNamespaceUsable() {
    static bool const usable = RunCommand(std::string(geteuid() == 0 ? "unshare -m" : "unshare -rm") +
                                          " sh -c 'mount -t tmpfs -o size=16k tmpfs /mnt' 2>/dev/null")
                                   .exitCode == 0;
    return usable;
}

// Waits (at most 10 s) until no process has `runtimeBase` as its
// XDG_RUNTIME_DIR.
void WaitUntilNoProcessRunsIn(std::string const& runtimeBase) {
    std::string const nul(1, '\0');
    std::string const entry = nul + "XDG_RUNTIME_DIR=" + runtimeBase + nul;
    auto const anyRuns = [&nul, &entry] {
        std::error_code ignored;
        for (auto const& process : std::filesystem::directory_iterator("/proc", ignored)) {
            std::string const name = process.path().filename();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            std::ifstream environ(process.path() / "environ", std::ios::binary);
            std::string const variables((std::istreambuf_iterator<char>(environ)), std::istreambuf_iterator<char>());
            if ((nul + variables).find(entry) != std::string::npos) return true;
        }
        return false;
    };
    for (int tries = 0; tries < 1000 && anyRuns(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// One user's home: the old dictionary in ~/Old, the new one named by the
// preferences (~/Documents/New.ud unless a scenario says otherwise).
// Whatever a scenario left running in its runtime folder ends with it.
class Road {
public:
    explicit Road(std::string textPath, std::string const& oldLines = Nouns("word", 5))
        : fTextPath(std::move(textPath)), fBundle(BUNDLE_DIR) {
        std::filesystem::create_directories(fFolder / "home/Old");
        std::filesystem::create_directories(fFolder / "home/Documents");
        std::filesystem::create_directories(fFolder / "config/Quorindal/Tovikan");
        std::filesystem::create_directories(fFolder / "run");
        chmod((fFolder / "run").c_str(), 0700);
        WriteWholeFile(fFolder / "old.txt", oldLines);
        RunTool("uwconvert", fFolder / "old.txt" + " " + OldDictionary());
        WritePreferences("UserPath", Plist("<key>EtoJUserDict</key><string>~/Old/Old.ud</string>"));
        WritePreferences("TovikPath", TovikPath("~/Documents"));
    }
    ~Road() {
        messaging_test::StopProgramsRegisteredIn(fFolder / "run/tovikan");
        // Companions quit on their own after a run and may still be taking
        // their registrations away, which would make the folder's removal stop
        // half-way.
        WaitUntilNoProcessRunsIn(RuntimeBase());
    }
    Road(Road const&) = delete;
    Road& operator=(Road const&) = delete;

    std::string Home() const { return fFolder / "home"; }
    std::string Folder() const { return fFolder.Path(); }
    std::string RuntimeBase() const { return fFolder / "run"; }
    std::string OldDictionary() const { return fFolder / "home/Old/Old.ud"; }
    std::string NewDictionary() const { return fFolder / "home/Documents/New.ud"; }
    std::string Scratch(std::string const& name) const { return fFolder / name; }
    std::string const& TextPath() const { return fTextPath; }
    void SetTextPath(std::string path) { fTextPath = std::move(path); }

    void WritePreferences(std::string const& name, std::string const& bytes) const {
        WriteWholeFile(fFolder / ("config/Quorindal/Tovikan/" + name + ".plist"), bytes);
    }
    void RemovePreferences(std::string const& name) const { std::filesystem::remove(PreferencesPath(name)); }
    std::string PreferencesPath(std::string const& name) const {
        return fFolder / ("config/Quorindal/Tovikan/" + name + ".plist");
    }

    // Runs go without XDG_RUNTIME_DIR: the runtime folder is /tmp/tovikan-<uid>.
    void UseFallbackRuntimeFolder() { fFallbackRuntimeFolder = true; }

    // Runs go through a copy of the bundle in which the companion program
    // `name` ("Vorlip") is missing (programText null) or is that script.
    void UseBundleWithCompanion(std::string const& name, char const* programText) {
        fBundle = fFolder / "Quellit.app";
        std::filesystem::create_directories(fBundle + "/Resources");
        // The front end finds its bundle from its own file, so it is copied;
        // the rest is linked.
        std::filesystem::copy_file(std::string(BUNDLE_DIR) + "/Quellit", fBundle + "/Quellit");
        for (auto const& entry : std::filesystem::directory_iterator(std::string(BUNDLE_DIR) + "/Resources")) {
            std::string const file = entry.path().filename();
            if (file != name + ".app") std::filesystem::create_symlink(entry.path(), fBundle + "/Resources/" + file);
        }
        std::string const companion = fBundle + "/Resources/" + name + ".app";
        std::filesystem::create_directory(companion);
        if (programText != nullptr) {
            WriteWholeFile(companion + "/" + name, programText);
            chmod((companion + "/" + name).c_str(), 0755);
        }
    }

    // The environment of this home, as the start of a shell command.
    std::string Environment() const {
        return std::string(fFallbackRuntimeFolder ? "env -u XDG_RUNTIME_DIR" : "env XDG_RUNTIME_DIR=" + Quoted(fFolder / "run")) +
               " HOME=" + Quoted(Home()) + " XDG_CONFIG_HOME=" + Quoted(fFolder / "config") +
               " TOVIKAN_TEST_CONVERSION_TEXT=" + Quoted(fTextPath);
    }
    // `Quellit --convert` in this home, as a shell command.
    std::string QuellitCommand() const { return Environment() + " " + Quoted(fBundle + "/Quellit") + " --convert"; }

    // Quellit with its button pressed once; `mounts` (shell commands) run
    // first in a private mount namespace, `after` once it has ended.
    CommandOutcome Convert(std::string const& mounts = "", std::string const& after = "") const {
        std::string const run = QuellitCommand() + " </dev/null 2>&1";
        if (mounts.empty()) return RunCommand(run);
        std::string const script = mounts + " && { " + run + "; status=$?; " + after + " exit $status; }";
        std::string const unshare = geteuid() == 0 ? "unshare -m" : "unshare -rm";
        std::string escaped;
        for (char c : script) escaped += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return RunCommand(unshare + " sh -c '" + escaped + "'");
    }

private:
    ScratchFolder fFolder{"conversion-road"};
    std::string fTextPath;
    std::string fBundle;
    bool fFallbackRuntimeFolder = false;
};

// The entries of a user dictionary, sorted; "" when it cannot be listed.
std::string Listing(std::string const& dictionary) {
    CommandOutcome const listed =
        RunCommand(TOOLS_DIR "/udinspect --list " + Quoted(dictionary) + " 2>/dev/null | LC_ALL=C sort");
    return listed.output;
}

std::string BytesOrNothing(std::string const& path) {
    return std::filesystem::exists(path) ? ReadWholeFile(path) : std::string("(no file)");
}

std::string ReadOnlyBind(std::string const& path) {
    return "mount --bind " + Quoted(path) + " " + Quoted(path) + " && mount -o remount,bind,ro " + Quoted(path) + " " +
           Quoted(path);
}

// A /tmp of the namespace's own, in which the folders of `keep` (when they
// are in /tmp) still show.
std::string PrivateTmp(std::vector<std::string> const& keep) {
    std::string commands = "mount --bind /tmp /mnt && mount -t tmpfs -o mode=1777 tmpfs /tmp";
    for (std::string const& folder : keep) {
        if (folder.rfind("/tmp/", 0) != 0) continue;
        commands += " && mkdir -p " + Quoted(folder) + " && mount --bind " + Quoted("/mnt" + folder.substr(4)) + " " +
                    Quoted(folder);
    }
    return commands;
}

// The runtime folder full: a tiny file system that holds one page, taken.
std::string FullRuntimeFolder(std::string const& base) {
    std::string const folder = Quoted(base + "/tovikan");
    return "mkdir -p -m 700 " + folder + " && mount -t tmpfs -o size=4k,mode=0700 tmpfs " + folder +
           " && { dd if=/dev/zero of=" + folder + "/filler bs=4096 count=2 2>/dev/null; true; }";
}

// A companion program that is killed before it is ready.
constexpr char kKilledAtStart[] = "#!/bin/sh\nkill -9 $$\n";

// A reader serving another old dictionary, launched in this home and left
// running (as a front end that was killed once left its companions).
void LeaveReaderRunning(Road& r) {
    WriteWholeFile(r.Scratch("other.txt"), Nouns("other", 3));
    RunTool("uwconvert", r.Scratch("other.txt") + " " + r.Home() + "/Old/Other.ud");
    r.WritePreferences("UserPath", Plist("<key>EtoJUserDict</key><string>~/Old/Other.ud</string>"));
    CommandOutcome const count = RunCommand(r.Environment() + " " TOOLS_DIR "/aesend --launch " +
                                            Quoted(std::string(BUNDLE_DIR) + "/Resources/Vorlip.app") + " uwNM");
    EXPECT_EQ(count.output, "3\n");
    r.WritePreferences("UserPath", Plist("<key>EtoJUserDict</key><string>~/Old/Old.ud</string>"));
}

// The folders of the road's run, for a namespace with a /tmp of its own.
// The road's own folders and the build's programs, which may be in /tmp too.
std::vector<std::string> RoadFolders(Road const& r) {
    return {r.Folder(), std::filesystem::path(r.TextPath()).parent_path(),
            std::filesystem::path(BUNDLE_DIR).parent_path()};
}

enum class NewDictionary { kEveryOldEntry, kAbsent, kUntouched };

struct Scenario {
    char const* name;
    std::function<void(Road&)> set;                  // what goes wrong
    std::function<std::string(Road const&)> mounts;  // empty: no mount namespace
    int exitCode;
    std::vector<std::string> shown;  // pieces of the window's final text
    NewDictionary newDictionary;
};

// Another program's writer lock on a file (as HoldUserDictForWriting takes
// it); -1 when it cannot be had.
int HoldForWriting(std::string const& path) {
    int const fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// One wrong byte in a dictionary's header: its block area one block on.
void MoveBlockArea(std::string const& dictionary) {
    std::string bytes = ReadWholeFile(dictionary);
    bytes[10] = 0x03;
    WriteWholeFile(dictionary, bytes);
}

// What a preferences file is replaced by: a FIFO, or a link to a device.
void ReplacePreferences(Road const& r, std::string const& name, bool fifo) {
    r.RemovePreferences(name);
    std::string const path = r.PreferencesPath(name);
    if (fifo) {
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else {
        EXPECT_EQ(symlink("/dev/zero", path.c_str()), 0);
    }
}

TEST(ConversionRoad, EachScenarioEndsWithATruthfulStatusAndText) {
    ScratchFolder shared("conversion-road-text");
    std::string const folder = shared.Path();
    quellit::ConversionLock otherRun(folder + "/oldUD.txt");
    int heldByAnotherWriter = -1;
    Scenario const scenarios[] = {
        {"everything in place",
         [](Road&) {},
         nullptr,
         0,
         {"Entry item 5.", "\n\nProc End"},
         NewDictionary::kEveryOldEntry},
        {"no new-edition preferences",
         [](Road& r) { r.RemovePreferences("TovikPath"); },
         nullptr,
         1,
         {"Tazmet: Error TovikPath.plist", "ユーザー辞書を開けなかったため"},
         NewDictionary::kAbsent},
        {"malformed new-edition preferences",
         [](Road& r) { r.WritePreferences("TovikPath", "<plist><dict><key>"); },
         nullptr,
         1,
         {"Tazmet: Error TovikPath.plist"},
         NewDictionary::kAbsent},
        {"no documents folder in the preferences",
         [](Road& r) { r.WritePreferences("TovikPath", Plist("<key>DictionaryPath</key><dict/>")); },
         nullptr,
         1,
         {"Tazmet: Error TovikPath.plist format"},
         NewDictionary::kAbsent},
        {"documents folder missing",
         [](Road& r) { r.WritePreferences("TovikPath", TovikPath("~/Missing")); },
         nullptr,
         1,
         {"Tazmet: Engine Error"},
         NewDictionary::kAbsent},
        {"new dictionary path is a text file",
         [](Road& r) { WriteWholeFile(r.NewDictionary(), "not a dictionary\n"); },
         nullptr,
         1,
         {"Tazmet: Engine Error"},
         NewDictionary::kUntouched},
        {"corrupt new dictionary",
         [](Road& r) {
             // A real dictionary cut short inside its first block.
             RunTool("uwconvert", r.Scratch("old.txt") + " " + r.NewDictionary());
             std::filesystem::resize_file(r.NewDictionary(), 100);
         },
         nullptr,
         1,
         {"Tazmet: Engine Error"},
         NewDictionary::kUntouched},
        {"documents folder read-only",
         [](Road&) {},
         [](Road const& r) { return ReadOnlyBind(r.Home() + "/Documents"); },
         1,
         {"Tazmet: Engine Error"},
         NewDictionary::kAbsent},
        {"new dictionary read-only",
         [](Road& r) { RunTool("uwconvert", r.Scratch("old.txt") + " " + r.NewDictionary()); },
         [](Road const& r) { return ReadOnlyBind(r.NewDictionary()); },
         1,
         {"Tazmet: Engine Error"},
         NewDictionary::kUntouched},
        {"text file cannot be written",
         [&](Road& r) {
             r.SetTextPath(folder + "/a-folder");
             std::filesystem::create_directories(r.TextPath());
         },
         nullptr,
         1,
         {"The entry lines could not be written:"},
         NewDictionary::kAbsent},
        {"no folder for the entry lines",
         [&](Road& r) { r.SetTextPath(folder + "/missing/oldUD.txt"); },
         nullptr,
         1,
         {"The conversion could not start:"},
         NewDictionary::kAbsent},
        {"no old-edition preferences",
         [](Road& r) { r.RemovePreferences("UserPath"); },
         nullptr,
         1,
         {"No Entry.", "Vorlip: Error UserPath.plist"},
         NewDictionary::kAbsent},
        {"a reader serving another dictionary left running",
         LeaveReaderRunning,
         nullptr,
         0,
         {"Entry item 5.", "\n\nProc End"},
         NewDictionary::kEveryOldEntry},
        {"runtime folder full",
         [](Road&) {},
         [](Road const& r) { return FullRuntimeFolder(r.RuntimeBase()); },
         1,
         {"A companion program could not start: Vorlip: cannot register in ", "No space left on device"},
         NewDictionary::kAbsent},
        {"runtime folder not writable",
         [](Road& r) { mkdir((r.RuntimeBase() + "/tovikan").c_str(), 0700); },
         [](Road const& r) { return ReadOnlyBind(r.RuntimeBase() + "/tovikan"); },
         1,
         {"A companion program could not start: Vorlip: the runtime folder ",
          "/tovikan cannot be written (Read-only file system)"},
         NewDictionary::kAbsent},
        {"/tmp/tovikan-<uid> made by another user",
         [](Road& r) { r.UseFallbackRuntimeFolder(); },
         [](Road const& r) {
             // Whom the superuser gives it to, or, to a user of a namespace
             // of its own, a folder of the real superuser's.
             return PrivateTmp(RoadFolders(r)) +
                    " && f=/tmp/tovikan-$(id -u) && mkdir -m 700 $f && { chown 65534 $f 2>/dev/null || mount --bind "
                    "/usr $f; }";
         },
         1,
         {"A companion program could not start: Vorlip: the runtime folder /tmp/tovikan-", " belongs to another user"},
         NewDictionary::kAbsent},
        {"/tmp/tovikan-<uid> a symbolic link made by another user",
         [](Road& r) { r.UseFallbackRuntimeFolder(); },
         [](Road const& r) {
             return PrivateTmp(RoadFolders(r)) + " && mkdir -m 700 /tmp/theirs && ln -s /tmp/theirs /tmp/tovikan-$(id -u)";
         },
         1,
         {"A companion program could not start: Vorlip: the runtime folder /tmp/tovikan-", " is a symbolic link"},
         NewDictionary::kAbsent},
        {"reader program missing",
         [](Road& r) { r.UseBundleWithCompanion("Vorlip", nullptr); },
         nullptr,
         1,
         {"A companion program could not start: Vorlip: the program ", "/Vorlip.app/Vorlip is missing"},
         NewDictionary::kAbsent},
        {"converter program missing",
         [](Road& r) { r.UseBundleWithCompanion("Tazmet", nullptr); },
         nullptr,
         1,
         {"Entry item 5.\nA companion program could not start: Tazmet: the program ", "/Tazmet.app/Tazmet is missing"},
         NewDictionary::kAbsent},
        {"reader killed before it was ready",
         [](Road& r) { r.UseBundleWithCompanion("Vorlip", kKilledAtStart); },
         nullptr,
         1,
         {"A companion program could not start: Vorlip: it was ended by signal 9 (Killed) before it was ready"},
         NewDictionary::kAbsent},
        {"converter killed before it was ready",
         [](Road& r) { r.UseBundleWithCompanion("Tazmet", kKilledAtStart); },
         nullptr,
         1,
         {"Entry item 5.\nA companion program could not start: Tazmet: it was ended by signal 9 (Killed) before it "
          "was ready"},
         NewDictionary::kAbsent},
        // Preferences that are no small regular file are refused at once,
        // with the reason, instead of blocking or exhausting memory.
        {"old-edition preferences a FIFO",
         [](Road& r) { ReplacePreferences(r, "UserPath", true); },
         nullptr,
         1,
         {"No Entry.", "Vorlip: Error UserPath.plist", "UserPath.plist: not a regular file"},
         NewDictionary::kAbsent},
        {"old-edition preferences a link to /dev/zero",
         [](Road& r) { ReplacePreferences(r, "UserPath", false); },
         nullptr,
         1,
         {"No Entry.", "Vorlip: Error UserPath.plist", "UserPath.plist: not a regular file"},
         NewDictionary::kAbsent},
        {"new-edition preferences a FIFO",
         [](Road& r) { ReplacePreferences(r, "TovikPath", true); },
         nullptr,
         1,
         {"Tazmet: Error TovikPath.plist", "TovikPath.plist: not a regular file"},
         NewDictionary::kAbsent},
        {"new-edition preferences a link to /dev/zero",
         [](Road& r) { ReplacePreferences(r, "TovikPath", false); },
         nullptr,
         1,
         {"Tazmet: Error TovikPath.plist", "TovikPath.plist: not a regular file"},
         NewDictionary::kAbsent},
        // Else the new dictionary would be made at the root of the file system.
        {"documents folder empty",
         [](Road& r) { r.WritePreferences("TovikPath", TovikPath("")); },
         nullptr,
         1,
         {"Tazmet: Error TovikPath.plist format", "Tazmet: DocumentsFolder is empty"},
         NewDictionary::kAbsent},
        // A header word that differs from the format's makes the file
        // corrupt: read one block on, every entry would be other bytes, and
        // writing would destroy entries.
        {"old dictionary's block area one block on",
         [](Road& r) { MoveBlockArea(r.OldDictionary()); },
         nullptr,
         1,
         {"No Entry.", "Vorlip: The old user dictionary is damaged (code 202)"},
         NewDictionary::kAbsent},
        {"new dictionary's block area one block on",
         [](Road& r) {
             RunTool("uwconvert", r.Scratch("old.txt") + " " + r.NewDictionary());
             MoveBlockArea(r.NewDictionary());
         },
         nullptr,
         1,
         {"Tazmet: The user dictionary is damaged (code 202)"},
         NewDictionary::kUntouched},
        // One writer at a time: a dictionary another program writes to is
        // left to it.
        {"new dictionary being written by another program",
         [&](Road& r) {
             RunTool("uwconvert", r.Scratch("old.txt") + " " + r.NewDictionary());
             heldByAnotherWriter = HoldForWriting(r.NewDictionary());
             ASSERT_GE(heldByAnotherWriter, 0);
         },
         nullptr,
         1,
         {"Tazmet: The user dictionary is being written by another program"},
         NewDictionary::kUntouched},
        {"old dictionary being written by another program",
         [&](Road& r) {
             heldByAnotherWriter = HoldForWriting(r.OldDictionary());
             ASSERT_GE(heldByAnotherWriter, 0);
         },
         nullptr,
         1,
         {"No Entry.", "Vorlip: The old user dictionary is being written by another program"},
         NewDictionary::kAbsent},
        // Last: the lock stays taken.
        {"another conversion running",
         [&](Road&) {
             std::string reason;
             ASSERT_EQ(otherRun.Acquire(&reason), quellit::ConversionLock::Outcome::kHeld) << reason;
         },
         nullptr,
         1,
         {"Another conversion is running"},
         NewDictionary::kAbsent},
    };
    for (Scenario const& s : scenarios) {
        SCOPED_TRACE(s.name);
        if (s.mounts && !MountNamespaceUsable()) {
            std::printf("skipped \"%s\": no private mount namespace here\n", s.name);
            continue;
        }
        Road road(folder + "/oldUD.txt");
        s.set(road);
        std::string const before = BytesOrNothing(road.NewDictionary());
        std::string const oldBefore = ReadWholeFile(road.OldDictionary());
        CommandOutcome const outcome = road.Convert(s.mounts ? s.mounts(road) : std::string());
        EXPECT_EQ(outcome.exitCode, s.exitCode) << outcome.output;
        for (std::string const& piece : s.shown)
            EXPECT_NE(outcome.output.find(piece), std::string::npos) << outcome.output;
        switch (s.newDictionary) {
            case NewDictionary::kEveryOldEntry:
                EXPECT_EQ(Listing(road.NewDictionary()), Listing(road.OldDictionary()));
                break;
            case NewDictionary::kAbsent:
                EXPECT_FALSE(std::filesystem::exists(road.NewDictionary()));
                break;
            case NewDictionary::kUntouched:
                EXPECT_TRUE(BytesOrNothing(road.NewDictionary()) == before) << "the new dictionary was written";
                break;
        }
        // The old dictionary is only read, and the entry lines never stay.
        EXPECT_TRUE(ReadWholeFile(road.OldDictionary()) == oldBefore);
        EXPECT_FALSE(std::filesystem::is_regular_file(road.TextPath())) << road.TextPath();
        EXPECT_FALSE(std::filesystem::exists("/New.ud"));
        if (heldByAnotherWriter >= 0) close(heldByAnotherWriter);
        heldByAnotherWriter = -1;
    }
}

TEST(ConversionRoad, AFullDiskStopsTheRunAndSaysWhere) {
    if (!MountNamespaceUsable()) GTEST_SKIP() << "no private mount namespace here";
    ScratchFolder shared("conversion-road-text");
    Road road(shared / "oldUD.txt", Nouns("word", 2000));
    std::string const kept = road.Scratch("kept.ud");
    std::string const documents = road.Home() + "/Documents";
    CommandOutcome const outcome = road.Convert("mount -t tmpfs -o size=48k tmpfs " + Quoted(documents),
                                                "cp " + Quoted(road.NewDictionary()) + " " + Quoted(kept) + ";");
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("ディスクがいっぱいのため"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("行目から後は変換していません"), std::string::npos) << outcome.output;
    // What was added before the disk filled up is there and can be listed.
    std::string const listed = Listing(kept);
    std::size_t const entries = static_cast<std::size_t>(std::count(listed.begin(), listed.end(), '\n'));
    EXPECT_GT(entries, 0u);
    EXPECT_LT(entries, 2000u);
}

TEST(ConversionRoad, AFreedHeadBlockInTheOldDictionaryIsReportedAndTheFileLeftAsItWas) {
    ScratchFolder shared("conversion-road-text");
    Road road(shared / "oldUD.txt", "hang\t" + CP932("掛ける") + "\tVT\thung\thangs\thanging\thung\t" + CP932("を") +
                                        "\t\t" + CP932("掛けた") + "\rowl\t" + CP932("ふくろう") + "\tNOUN\r");
    std::string bytes = ReadWholeFile(road.OldDictionary());
    std::size_t const hangText = bytes.find(std::string("hang\0VT_INF", 11));
    ASSERT_NE(hangText, std::string::npos);
    std::size_t const hangHead = hangText - 32;  // the text follows the head's 32 bytes of words
    bytes[hangHead + 3] = 1;                     // marked free
    WriteWholeFile(road.OldDictionary(), bytes);

    CommandOutcome const outcome = road.Convert();
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;  // an entry is lost, however well the rest went
    EXPECT_NE(outcome.output.find("Vorlip: Entry not read"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("Proc End"), std::string::npos) << outcome.output;
    EXPECT_TRUE(ReadWholeFile(road.OldDictionary()) == bytes) << "the old dictionary was written";
    // The verb from the forms that are left (its base form is lost), and
    // the noun.
    std::string const listed = Listing(road.NewDictionary());
    EXPECT_EQ(listed.find("hang\t"), std::string::npos) << listed;
    EXPECT_NE(listed.find("hung\t"), std::string::npos) << listed;
    EXPECT_NE(listed.find("owl\t"), std::string::npos) << listed;
}

// Polls (at most 60 s) until the shell condition holds; says `said` then.
std::string WaitUntil(std::string const& condition, std::string const& said) {
    return "i=0; until " + condition + " || [ $i -ge 6000 ]; do sleep 0.01; i=$((i+1)); done; " + condition +
           " && echo " + said;
}

// A run that a signal ends takes its companion programs with it, whichever
// signal and whenever it comes (the front end cannot act on kill -9); the
// entry lines go with it too when the front end can act.  The next run
// then converts the dictionary its preferences name, and nothing else.
TEST(ConversionRoad, ARunEndedByASignalLeavesNoCompanionAndNoEntryLines) {
    ScratchFolder shared("conversion-road-text");
    Road road(shared / "oldUD.txt", Nouns("word", 3000));
    std::string const text = Quoted(road.TextPath());
    std::string const serving = "ls " + Quoted(road.RuntimeBase() + "/tovikan") + "/*.reg >/dev/null 2>&1";
    std::string const companions =
        "grep -lsz " + Quoted("XDG_RUNTIME_DIR=" + road.RuntimeBase()) + " /proc/[0-9]*/environ >/dev/null";
    struct Moment {
        char const* name;
        std::string condition;
    } const moments[] = {{"the reader serves", serving}, {"the lines are written", "[ -f " + text + " ]"}};
    for (Moment const& moment : moments) {
        for (char const* signal : {"HUP", "INT", "TERM", "KILL"}) {
            SCOPED_TRACE(std::string(signal) + " once " + moment.name);
            std::string const stop = std::string("kill -") + signal + " $q; wait $q; echo \"status $?\"";
            std::string const script = "{ " + road.QuellitCommand() + " </dev/null >/dev/null 2>&1 & q=$!; " +
                                       WaitUntil(moment.condition, "signalled") + "; " + stop + "; " +
                                       WaitUntil("! " + companions, "companions-gone") + "; } 2>/dev/null";
            CommandOutcome const outcome = RunCommand(script);
            ASSERT_NE(outcome.output.find("signalled"), std::string::npos) << outcome.output;
            EXPECT_EQ(outcome.output.find("status 0"), std::string::npos) << outcome.output;
            EXPECT_NE(outcome.output.find("companions-gone"), std::string::npos) << outcome.output;
            if (std::string(signal) != "KILL") {
                EXPECT_FALSE(std::filesystem::exists(road.TextPath()));
            }
            std::filesystem::remove(road.TextPath());
        }
    }

    WriteWholeFile(road.Scratch("other.txt"), Nouns("other", 7));
    RunTool("uwconvert", road.Scratch("other.txt") + " " + road.Home() + "/Old/Other.ud");
    road.WritePreferences("UserPath", Plist("<key>EtoJUserDict</key><string>~/Old/Other.ud</string>"));
    road.WritePreferences("TovikPath", TovikPath("~/Documents", "Next.ud"));
    CommandOutcome const next = road.Convert();
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find("Entry item 7."), std::string::npos) << next.output;
    EXPECT_EQ(Listing(road.Home() + "/Documents/Next.ud"), Listing(road.Home() + "/Old/Other.ud"));
}

TEST(ConversionRoad, TwoRunsAtOnceNeverMixTheirDictionaries) {
    ScratchFolder shared("conversion-road-text");
    Road first(shared / "oldUD.txt", Nouns("first", 300));
    Road second(shared / "oldUD.txt", Nouns("second", 300));
    auto firstRun = std::async(std::launch::async, [&] { return first.Convert(); });
    auto secondRun = std::async(std::launch::async, [&] { return second.Convert(); });
    CommandOutcome const outcomes[] = {firstRun.get(), secondRun.get()};
    Road const* roads[] = {&first, &second};
    int converted = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        if (outcomes[i].exitCode == 0) {
            // Converted: its own entries, all of them, and nothing else.
            ++converted;
            EXPECT_EQ(Listing(roads[i]->NewDictionary()), Listing(roads[i]->OldDictionary()));
        } else {
            // Refused: said plainly, nothing written.
            EXPECT_EQ(outcomes[i].exitCode, 1);
            EXPECT_NE(outcomes[i].output.find("Another conversion is running"), std::string::npos)
                << outcomes[i].output;
            EXPECT_FALSE(std::filesystem::exists(roads[i]->NewDictionary()));
        }
    }
    EXPECT_GE(converted, 1);
    EXPECT_FALSE(std::filesystem::exists(shared / "oldUD.txt"));
}

}  // namespace
