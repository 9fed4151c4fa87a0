/*
 * Waits for a launched program to register in the runtime folder, for up to ten seconds. Each
 * round looks for a live registration first, then asks StartingProgram whether the process has
 * ended, then drains whatever the program has written on the report pipe. A program that ended is
 * explained by its own report when it wrote one, else by how it ended. While the pipe is open,
 * poll on it is the wait between rounds, so a report or the pipe's closing wakes the loop early.
 * On timeout the program is killed, and a child of ours is reaped.
 */
#include "platform/launch_wait.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/process_list_registry.h"
#include "platform/runtime_folder.h"

namespace platform {

namespace {

constexpr auto kRegistrationWait = std::chrono::seconds(10);
constexpr int kRegistrationPollMilliseconds = 5;
// What a program may say about why it cannot serve.
constexpr std::size_t kMostReportBytes = 1024;

// A process being waited for: ours to reap, or a detached one known by its
// start time.
class StartingProgram {
public:
    // A detached process is not our child, so waitpid cannot see it end; its start time is noted
    // now instead. A later read that is missing or differs means it ended, or its id went to
    // another process. When the time cannot be read here it stays 0.
    StartingProgram(pid_t pid, ProgramLife life) : fPid(pid), fLife(life) {
        if (fLife == ProgramLife::kDetached && !ProcessStartTime(fPid, &fStartTime)) fStartTime = 0;
    }

    // True once it has ended, with how in *how.
    bool Ended(std::string* how) {
        if (fLife == ProgramLife::kDetached) {
            uint64_t startTime = 0;
            if (ProcessStartTime(fPid, &startTime) && startTime == fStartTime) return false;
            *how = "it ended before it was ready";
            return true;
        }
        int status = 0;
        // WNOHANG gives 0 while the child still runs, its id once it has been reaped with a status
        // to decode, and -1 when it cannot be waited for at all.
        pid_t const reaped = waitpid(fPid, &status, WNOHANG);
        if (reaped == 0) return false;
        if (reaped < 0) {
            *how = "it ended before it was ready";
        } else if (WIFSIGNALED(status)) {
            *how = "it was ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
                   ") before it was ready";
        } else {
            *how = "it ended with status " + std::to_string(WEXITSTATUS(status)) + " before it was ready";
        }
        return true;
    }

    // Stops a program that never got ready.
    void Stop() {
        std::string how;
        // Looking first reaps a child that has just ended, so its id is not signalled after it may
        // have been reused.
        if (Ended(&how)) return;
        kill(fPid, SIGKILL);
        if (fLife == ProgramLife::kWhileLauncherLives) {
            // Only our own child is waited for, retrying on EINTR, so it does not stay a zombie; a
            // detached process is only killed.
            while (waitpid(fPid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }

private:
    pid_t fPid;
    ProgramLife fLife;
    uint64_t fStartTime = 0;
};

// Takes what has arrived on the (non-blocking) report pipe; true once the
// pipe has been closed by every writer.
bool ReadReport(int fd, std::string* said) {
    char buffer[256];
    for (;;) {
        ssize_t const got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            // Caps the report at kMostReportBytes. The excess is still read and dropped so the
            // pipe keeps draining; with 1000 bytes held and 256 read, only 24 are appended.
            std::size_t const room = said->size() < kMostReportBytes ? kMostReportBytes - said->size() : 0;
            said->append(buffer, std::min(room, static_cast<std::size_t>(got)));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        // A return of 0 is end of file, meaning every writer has closed. -1 with nothing more to
        // read yet gives false, and a later round reads again.
        return got == 0;
    }
}

}  // namespace

bool AwaitRegistration(pid_t pid, ProgramLife life, int reportFd, std::string* whyNot) {
    StartingProgram program(pid, life);
    auto const deadline = std::chrono::steady_clock::now() + kRegistrationWait;
    std::string said;
    bool reportClosed = false;
    while (std::chrono::steady_clock::now() < deadline) {
        // The folder is looked up again each round, not once before the loop.
        std::string const folder = RuntimeFolder();
        Registration registration;
        if (!folder.empty() && ReadLiveRegistration(folder, pid, &registration)) return true;
        std::string how;
        bool const ended = program.Ended(&how);
        // Ended is asked before the pipe is read: anything a program wrote before it ended is in
        // the pipe by then, so its report is not missed.
        if (!reportClosed) reportClosed = ReadReport(reportFd, &said);
        if (ended) {
            *whyNot = said.empty() ? how : said;
            return false;
        }
        if (reportClosed) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kRegistrationPollMilliseconds));
        } else {
            // After the pipe has closed, poll would return at once on every call with POLLHUP, so
            // the branch above sleeps instead.
            pollfd watched{reportFd, POLLIN, 0};
            poll(&watched, 1, kRegistrationPollMilliseconds);
        }
    }
    program.Stop();
    *whyNot = "it was not ready within " + std::to_string(kRegistrationWait.count()) + " seconds and was stopped";
    return false;
}

}  // namespace platform
