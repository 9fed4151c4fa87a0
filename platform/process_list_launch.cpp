// Launching a program bundle: what it needs checked and made before its
// process starts, and the launcher's own children, reaped here.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/launch_report.h"
#include "platform/launch_wait.h"
#include "platform/process_list.h"
#include "platform/program_start.h"
#include "platform/runtime_folder.h"

extern char** environ;

namespace platform {

namespace {

// A file that keeps growing over many launches is started afresh.
constexpr off_t kMessagesFileLimit = 1 << 20;

// "…/Vorlip.app" (trailing slashes allowed) runs "…/Vorlip.app/Vorlip".
std::string ProgramOfBundle(std::string bundlePath) {
    while (bundlePath.size() > 1 && bundlePath.back() == '/') bundlePath.pop_back();
    std::size_t const slash = bundlePath.rfind('/');
    std::string const fileName = slash == std::string::npos ? bundlePath : bundlePath.substr(slash + 1);
    std::size_t const dot = fileName.rfind('.');
    std::string const stem = dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
    if (stem.empty() || stem == "." || stem == "..") return std::string();
    return bundlePath + "/" + stem;
}

// Empty when the program can be run, else why not.
std::string WhyNotExecutable(std::string const& program) {
    struct stat info {};
    if (stat(program.c_str(), &info) != 0) return "the program " + program + " is missing";
    if (!S_ISREG(info.st_mode) || access(program.c_str(), X_OK) != 0)
        return "the program " + program + " is not executable";
    return std::string();
}

// The program's messages file opened for appending (close-on-exec: the
// program gets it as its standard output only), or -1.
int OpenMessagesFile(std::string const& program) {
    std::string const name = program.substr(program.rfind('/') + 1);
    std::string const path = ProgramMessagesPath(name);
    if (path.empty()) return -1;
    int const fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat info {};
    if (fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > kMessagesFileLimit) {
        if (ftruncate(fd, 0) != 0) {
            // Still usable: it only grows on.
        }
    }
    return fd;
}

// Ours, with the report pipe named; any report variable of our own is not
// passed on.
std::vector<std::string> ProgramEnvironment() {
    std::string const prefix = std::string(kLaunchReportVariable) + "=";
    std::vector<std::string> environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) environment.emplace_back(*entry);
    }
    environment.push_back(prefix + std::to_string(kReportDescriptor));
    return environment;
}

// The programs launched as our children that have not been reaped yet.
std::mutex gChildrenMutex;
std::vector<pid_t> gChildren;

void RememberChild(pid_t pid) {
    std::lock_guard<std::mutex> lock(gChildrenMutex);
    gChildren.push_back(pid);
}

// Reaps the children that have ended, so that none stays a zombie for
// longer than until the next launch.  (A child reaped elsewhere is only
// forgotten.)
void ReapEndedChildren() {
    std::lock_guard<std::mutex> lock(gChildrenMutex);
    gChildren.erase(std::remove_if(gChildren.begin(), gChildren.end(),
                                   [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                    gChildren.end());
}

pid_t Launch(std::string const& bundlePath, ProgramLife life, std::string* whyNot) {
    ProgramStart start;
    start.program = ProgramOfBundle(bundlePath);
    if (start.program.empty()) {
        *whyNot = bundlePath + " names no program";
        return 0;
    }
    *whyNot = WhyNotExecutable(start.program);
    if (!whyNot->empty()) return 0;
    if (ServingRuntimeFolder(whyNot).empty()) return 0;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        *whyNot = std::string("no pipe could be made (") + std::strerror(errno) + ")";
        return 0;
    }
    fcntl(report[0], F_SETFL, O_NONBLOCK);
    start.environment = ProgramEnvironment();
    start.messages = OpenMessagesFile(start.program);
    start.reportPipe = report[1];
    start.life = life;
    pid_t const pid = StartProgram(start);
    int const startError = errno;
    if (start.messages >= 0) close(start.messages);
    close(report[1]);
    if (pid == 0) {
        *whyNot = std::string("no process could be made (") + std::strerror(startError) + ")";
        close(report[0]);
        return 0;
    }
    // A program that did not get ready has been reaped (or stopped) by now.
    bool const ready = AwaitRegistration(pid, life, report[0], whyNot);
    close(report[0]);
    if (!ready) return 0;
    if (life == ProgramLife::kWhileLauncherLives) RememberChild(pid);
    return pid;
}

}  // namespace

std::string ProgramMessagesPath(std::string const& programName) {
    std::string const folder = RuntimeFolder();
    if (folder.empty() || programName.empty() || programName.find('/') != std::string::npos) return std::string();
    return folder + "/" + programName + ".messages";
}

pid_t LaunchApplication(std::string const& bundlePath, std::string* whyNot, ProgramLife life) {
    ReapEndedChildren();
    std::string reason;
    pid_t const pid = Launch(bundlePath, life, &reason);
    if (pid == 0 && whyNot != nullptr) *whyNot = reason;
    return pid;
}

}  // namespace platform
