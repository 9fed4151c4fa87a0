// Launching bundles of the stub server and finding them in the process list.
#include "platform/process_list.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "messaging_test_support.h"
#include "platform/apple_events.h"
#include "platform/process_list_registry.h"
#include "platform/runtime_folder.h"

namespace {

using namespace platform;
using messaging_test::Eventually;
using messaging_test::FindProgram;
using messaging_test::ProcessIsGone;
using messaging_test::SendToProgram;
using messaging_test::StubBundle;

// Each test gets its own runtime folder through runtimeDir_, and records in launched_ every
// process id it must not leave behind. RegistrationPath and SocketPath are built from that folder.
// Path() is the base that scratch files go in, and Folder() is the runtime folder the code under
// test uses.
class ProcessListTest : public ::testing::Test {
protected:
    // waitpid on a process that is not our child returns -1 at once, so a detached program is
    // killed here but costs no wait.
    ~ProcessListTest() override {
        // Nothing launched may outlive the test, nor stay its zombie.
        for (pid_t pid : launched_) {
            if (!ProcessIsGone(pid)) kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    // Gives 0 when the launch fails or no program registered under bundleFileName is found. Only a
    // found process id is kept for the destructor.
    pid_t LaunchAndFind(StubBundle const& bundle, std::string const& bundleFileName) {
        if (!LaunchApplication(bundle.Path())) return 0;
        pid_t const pid = FindProgram(bundleFileName);
        if (pid != 0) launched_.push_back(pid);
        return pid;
    }

    // Sends quit and waits until neither the process nor its registration is left.
    bool Quit(pid_t pid) {
        AppleEvent reply;
        // Each step runs only if the one before it succeeded. The quit is sent without waiting for
        // a reply, then the process is polled until it is gone, and then both its registration
        // file and its socket file must be absent from the runtime folder.
        return SendToProgram(pid, kEventQuit, &reply, kAENoReply) == noErr &&
               Eventually([pid] { return ProcessIsGone(pid); }) &&
               !std::filesystem::exists(RegistrationPath(runtimeDir_.Folder(), pid)) &&
               !std::filesystem::exists(SocketPath(runtimeDir_.Folder(), pid));
    }

    messaging_test::ScopedRuntimeDir runtimeDir_;
    // Process ids the destructor kills, if still alive, and reaps.
    std::vector<pid_t> launched_;
};

void WriteProgram(std::string const& path, std::string const& text, mode_t mode) {
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the mode changes.
    std::ofstream(path) << text;
    chmod(path.c_str(), mode);
}

// Each case spoils the bundle's program in its own way, and every launch must return 0 with a
// reason. The reason is compared by its end, because its start carries the bundle path.
TEST_F(ProcessListTest, LaunchesThatCannotWorkAreRefusedWithTheReason) {
    struct Case {
        char const* name;
        char const* programText;  // null: no program at all
        mode_t mode;
        std::string reason;  // the end of what the launch says
    } const cases[] = {
        {"no program in the bundle", nullptr, 0, "/Broken.app/Broken is missing"},
        {"program not executable", "#!/bin/sh\nexit 0\n", 0644, "/Broken.app/Broken is not executable"},
        {"program ends before registering", "#!/bin/sh\nexit 3\n", 0755,
         "it ended with status 3 before it was ready"},
        {"program killed before registering", "#!/bin/sh\nkill -9 $$\n", 0755,
         "it was ended by signal 9 (Killed) before it was ready"},
        {"program says why it cannot serve", "#!/bin/sh\nprintf 'no room here' >&3\nexit 1\n", 0755, "no room here"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        StubBundle bundle("Broken");
        // StubBundle comes with a working program, so it is removed first and each case starts
        // with none.
        std::filesystem::remove(bundle.Path() + "/Broken");
        if (c.programText != nullptr) WriteProgram(bundle.Path() + "/Broken", c.programText, c.mode);
        std::string whyNot;
        for (ProgramLife life : {ProgramLife::kWhileLauncherLives, ProgramLife::kDetached}) {
            EXPECT_EQ(LaunchApplication(bundle.Path(), &whyNot, life), 0);
            // A detached program is not the launcher's child, so how it ended cannot be learned.
            // Only reasons found before the start, or sent by the program itself on descriptor 3,
            // survive the detached launch whole.
            bool const ownChild = life == ProgramLife::kWhileLauncherLives;
            // How a detached program ended is not ours to know.
            if (ownChild || c.reason.find("before it was ready") == std::string::npos) {
                // Guards the substr below: if whyNot were shorter than the reason, the start
                // offset would wrap around and substr would throw.
                ASSERT_GE(whyNot.size(), c.reason.size());
                EXPECT_EQ(whyNot.substr(whyNot.size() - c.reason.size()), c.reason) << whyNot;
            } else {
                EXPECT_EQ(whyNot, "it ended before it was ready");
            }
        }
    }
    // A bundle path that does not exist is refused the same way.
    EXPECT_EQ(LaunchApplication(runtimeDir_.Path() + "/Missing.app"), 0);
    // No failed launch left a registration behind.
    EXPECT_EQ(FindProgram("Broken.app"), 0);
    // Every failed start was reaped: no child of ours is left.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

// A program blocked before it serves (on a FIFO, say) is not waited for
// without end, nor left blocked.
TEST_F(ProcessListTest, AProgramThatNeverGetsReadyIsStopped) {
    StubBundle bundle("Stuck");
    std::filesystem::remove(bundle.Path() + "/Stuck");
    // exec sleep 600 never registers. The launch gives up and stops it, so this test takes about
    // as long as the limit in the message.
    WriteProgram(bundle.Path() + "/Stuck", "#!/bin/sh\nexec sleep 600\n", 0755);
    std::string whyNot;
    EXPECT_EQ(LaunchApplication(bundle.Path(), &whyNot), 0);
    EXPECT_EQ(whyNot, "it was not ready within 10 seconds and was stopped");
    // Stopped and reaped: no child of ours is left.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(ProcessListTest, NoProgramIsStartedWithoutAUsableRuntimeFolder) {
    StubBundle stub("Stub");
    std::filesystem::create_directory(runtimeDir_.Path() + "/elsewhere");
    // The symbolic link stands where the runtime folder would be made, pointing at a real private
    // folder. The launch must refuse before starting anything.
    ASSERT_EQ(symlink((runtimeDir_.Path() + "/elsewhere").c_str(), runtimeDir_.Folder().c_str()), 0);
    std::string whyNot;
    EXPECT_EQ(LaunchApplication(stub.Path(), &whyNot), 0);
    EXPECT_EQ(whyNot, "the runtime folder " + runtimeDir_.Folder() + " is a symbolic link");
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

// The launcher, in a child of the test: launches the stub, hands its
// process id over, then waits to be ended.
pid_t ForkLauncher(StubBundle const& stub, ProgramLife life, pid_t* launched) {
    // The child launches the program, writes its process id into the pipe, and then only a signal
    // ends it.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    pid_t const launcher = fork();
    if (launcher == 0) {
        close(pipeEnds[0]);
        pid_t const pid = LaunchApplication(stub.Path(), nullptr, life);
        // A failed launch writes 0, which the caller's ASSERT_GT catches.
        if (write(pipeEnds[1], &pid, sizeof pid) != sizeof pid) _exit(1);
        // The launcher must stay alive, because a kWhileLauncherLives program is meant to end with
        // it.
        for (;;) pause();
    }
    // With its own write end closed, the parent reads end-of-file if the child dies before
    // writing, and then launched stays 0.
    close(pipeEnds[1]);
    *launched = 0;
    if (read(pipeEnds[0], launched, sizeof *launched) != sizeof *launched) *launched = 0;
    close(pipeEnds[0]);
    return launcher;
}

TEST_F(ProcessListTest, AProgramEndsWithItsLauncherHoweverTheLauncherEnds) {
    StubBundle stub("Stub");
    // SIGKILL cannot be caught, so the program must notice its launcher's end without the
    // launcher's help.
    for (int signalNumber : {SIGKILL, SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signalNumber));
        pid_t launched = 0;
        pid_t const launcher = ForkLauncher(stub, ProgramLife::kWhileLauncherLives, &launched);
        ASSERT_GT(launcher, 0);
        ASSERT_GT(launched, 0);
        // Recorded before the checks, so a program that fails to end is still killed by the
        // destructor.
        launched_.push_back(launched);
        EXPECT_EQ(FindProgram("Stub.app"), launched);
        kill(launcher, signalNumber);
        // The launcher is reaped first, so the program outliving it is what the waits below
        // measure.
        waitpid(launcher, nullptr, 0);
        // It quits in order: neither process nor registration is left.
        EXPECT_TRUE(Eventually([&] { return ProcessIsGone(launched); }));
        EXPECT_TRUE(Eventually([&] { return !std::filesystem::exists(RegistrationPath(runtimeDir_.Folder(), launched)); }));
    }
}

TEST_F(ProcessListTest, ADetachedProgramOutlivesItsLauncher) {
    StubBundle stub("Stub");
    pid_t launched = 0;
    pid_t const launcher = ForkLauncher(stub, ProgramLife::kDetached, &launched);
    ASSERT_GT(launcher, 0);
    ASSERT_GT(launched, 0);
    launched_.push_back(launched);
    kill(launcher, SIGKILL);
    waitpid(launcher, nullptr, 0);
    EXPECT_EQ(FindProgram("Stub.app"), launched);
    // Nobody's child, so never our zombie.
    EXPECT_EQ(waitpid(launched, nullptr, WNOHANG), -1);
    EXPECT_TRUE(Quit(launched));
}

TEST_F(ProcessListTest, LaunchedProgramsAreFoundByBundleFileNameInProcessOrder) {
    StubBundle stub("Stub"), other("Other");
    // A descriptor the launcher holds open, as a lock would be.
    std::string const heldPath = runtimeDir_.Path() + "/held";
    // Opened before the launches, so a launch that let descriptors pass on would hand this one to
    // the programs.
    int const held = open(heldPath.c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(held, 0);
    pid_t const stubPid = LaunchAndFind(stub, "Stub.app");
    pid_t const otherPid = LaunchAndFind(other, "Other.app");
    close(held);
    ASSERT_NE(stubPid, 0);
    ASSERT_NE(otherPid, 0);
    // On Linux, /proc/<pid>/fd lists the program's open descriptors as links to what they name.
    // The error overload of read_symlink gives an empty path for one that has closed meanwhile,
    // and an empty path never equals heldPath.
    for (auto const& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(stubPid) + "/fd")) {
        std::error_code error;
        EXPECT_NE(std::filesystem::read_symlink(fd.path(), error), heldPath) << "the launched program holds it";
    }

    std::vector<pid_t> listed;
    ProcessSerialNumber psn;
    while (GetNextProcess(&psn) == noErr) listed.push_back(static_cast<pid_t>(psn.lowLongOfPSN));
    EXPECT_EQ(psn, ProcessSerialNumber{});  // back to no process at the end
    std::vector<pid_t> expected{stubPid, otherPid};
    // The listing comes in ascending process id order, not launch order, and the second launch
    // need not get the larger id.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);

    std::string name;
    ASSERT_EQ(GetProcessBundleFileName(messaging_test::PsnOf(otherPid), &name), noErr);
    EXPECT_EQ(name, "Other.app");

    EXPECT_TRUE(Quit(stubPid));
    EXPECT_TRUE(Quit(otherPid));
    // With both programs quit, the listing is empty from the start.
    EXPECT_EQ(GetNextProcess(&psn), procNotFound);
    // Our children, reaped by the next launch once they have ended.
    LaunchApplication(runtimeDir_.Path() + "/Missing.app");
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(ProcessListTest, ARenamedBundleIsNeverFound) {
    StubBundle stub("Stub");
    pid_t const pid = LaunchAndFind(stub, "Stub.app");
    ASSERT_NE(pid, 0);
    // The registration keeps the name the bundle had at launch, so the program stays found as
    // Stub.app.
    std::filesystem::rename(stub.Path(), stub.Folder() + "/Renamed.app");
    EXPECT_EQ(FindProgram("Renamed.app"), 0);
    EXPECT_EQ(FindProgram("Stub.app"), pid);
    EXPECT_TRUE(Quit(pid));
}

TEST_F(ProcessListTest, StaleRegistrationsAreSkipped) {
    // The forked child exits and is reaped at once, which leaves a process id that no process
    // holds for as long as it is not reused.
    pid_t const ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    uint64_t ourStart = 0;
    // The start time a registration must carry for our own process id to count as live.
    ASSERT_TRUE(ProcessStartTime(getpid(), &ourStart));
    std::string const folder = RuntimeFolder();
    ASSERT_FALSE(folder.empty());

    // A registration holds the bundle file name on its first line and the process start time on
    // its second. For example, "process id reused" names our live process but carries ourStart +
    // 1, so the start times differ and the registration is skipped.
    struct Case {
        char const* name;
        pid_t pid;
        std::string contents;
        bool live;
    } const cases[] = {
        {"process ended", ended, "Ghost.app\n" + std::to_string(ourStart) + "\n", false},
        {"process id reused", getpid(), "Ghost.app\n" + std::to_string(ourStart + 1) + "\n", false},
        {"no start time", getpid(), "Ghost.app\n", false},
        {"the very process", getpid(), "Ghost.app\n" + std::to_string(ourStart) + "\n", true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight into the runtime folder, with no launch, and removed again at the end
        // of the case so the next case that uses the same process id starts clean.
        std::ofstream(RegistrationPath(folder, c.pid)) << c.contents;
        EXPECT_EQ(FindProgram("Ghost.app"), c.live ? c.pid : 0);
        std::string name;
        EXPECT_EQ(GetProcessBundleFileName(messaging_test::PsnOf(c.pid), &name), c.live ? noErr : procNotFound);
        RemoveRegistration(folder, c.pid);
    }
    // A registration whose process id nobody holds is cleaned up on the way.
    std::ofstream(RegistrationPath(folder, ended)) << "Ghost.app\n1\n";
    // The lookup itself removes the registration of the process that has ended. The start time 1
    // in that file never gets compared.
    FindProgram("Ghost.app");
    EXPECT_FALSE(std::filesystem::exists(RegistrationPath(folder, ended)));
}

}  // namespace
