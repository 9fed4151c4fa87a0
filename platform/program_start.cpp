// Only async-signal-safe calls happen between fork and exec: everything the
// new process needs (arguments, environment) is made before the fork.
#include "platform/program_start.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// Closes every descriptor from 3 up except those in `keep` (-1: none).
void CloseDescriptorsExcept(std::vector<int> keep) {
    std::sort(keep.begin(), keep.end());
    unsigned next = 3;
    for (int fd : keep) {
        if (fd < 0 || static_cast<unsigned>(fd) < next) continue;
        if (static_cast<unsigned>(fd) > next) close_range(next, static_cast<unsigned>(fd) - 1, 0);
        next = static_cast<unsigned>(fd) + 1;
    }
    close_range(next, ~0U, 0);
}

// The signal state the caller may have changed must not leak into the
// program (an ignored SIGPIPE or SIGTERM would be inherited).
void ResetSignals() {
    for (int signalNumber : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGCHLD}) signal(signalNumber, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The program must not hold the caller's pipes open (a caller that reads
// its own output to the end would wait for the program to quit): its input
// becomes /dev/null when it is not a terminal, and what it prints goes to
// its messages file (or /dev/null when there is none), never lost with a
// closed terminal or pipe.
void DetachStandardStreams(int messages) {
    int const null = open("/dev/null", O_RDWR);
    if (null >= 0 && !isatty(0)) dup2(null, 0);
    int const output = messages >= 0 ? messages : null;
    if (output >= 0) {
        dup2(output, 1);
        dup2(output, 2);
    }
    if (null > 2) close(null);
}

// The report pipe on its descriptor, open across the exec; nothing else
// past the standard streams.
void KeepOnlyReportPipe(int reportPipe) {
    if (reportPipe < 0) {
        close_range(kReportDescriptor, ~0U, 0);
        return;
    }
    if (reportPipe == kReportDescriptor) {
        fcntl(kReportDescriptor, F_SETFD, 0);
    } else {
        dup2(reportPipe, kReportDescriptor);
    }
    close_range(kReportDescriptor + 1, ~0U, 0);
}

[[noreturn]] void ExecProgram(ProgramStart const& start, char* const argv[], char* const envp[]) {
    ResetSignals();
    DetachStandardStreams(start.messages);
    KeepOnlyReportPipe(start.reportPipe);
    execve(start.program.c_str(), argv, envp);
    _exit(127);
}

// The child of a detached start forks the program and hands its id over
// the pipe; it ends at once, so the caller reaps it and the program is
// never the caller's zombie.
[[noreturn]] void ForkDetached(ProgramStart const& start, char* const argv[], char* const envp[], int pidPipe) {
    // First of all: a copy of the caller's lock must not outlive the caller
    // while this child forks again, which takes long in a large process.
    CloseDescriptorsExcept({pidPipe, start.messages, start.reportPipe});
    setsid();
    pid_t const grandchild = fork();
    if (grandchild == 0) {
        close(pidPipe);
        ExecProgram(start, argv, envp);
    }
    bool const sent = grandchild > 0 && write(pidPipe, &grandchild, sizeof grandchild) == sizeof grandchild;
    _exit(sent ? 0 : 1);
}

pid_t StartDetached(ProgramStart const& start, char* const argv[], char* const envp[]) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return 0;
    pid_t const child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        ForkDetached(start, argv, envp, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    pid_t grandchild = 0;
    if (child > 0) {
        ssize_t got;
        do got = read(pipeEnds[0], &grandchild, sizeof grandchild);
        while (got < 0 && errno == EINTR);
        if (got != sizeof grandchild) grandchild = 0;
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    close(pipeEnds[0]);
    return grandchild;
}

// The parent-death signal is asked for before the exec and stays across
// it; a launcher that died before it was asked for is caught by the look
// at the parent right after.
pid_t StartTied(ProgramStart const& start, char* const argv[], char* const envp[]) {
    pid_t const launcher = getpid();
    pid_t const child = fork();
    if (child == 0) {
        CloseDescriptorsExcept({start.messages, start.reportPipe});
        setsid();
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != launcher) _exit(127);
        ExecProgram(start, argv, envp);
    }
    return child > 0 ? child : 0;
}

}  // namespace

pid_t StartProgram(ProgramStart const& start) {
    std::vector<char*> envp;
    for (std::string const& entry : start.environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(start.program.c_str()), nullptr};
    return start.life == ProgramLife::kDetached ? StartDetached(start, argv, envp.data())
                                                : StartTied(start, argv, envp.data());
}

}  // namespace platform
