/*
 * Writes, reads and removes "<pid>.reg" registrations and checks them against process start times
 * read from /proc. A registration holds the start time its process had when it was written. A
 * reader compares that with the current value, so a process that has taken over a reused id is not
 * mistaken for the registered one. RegisteredProcessIDs goes by file names alone, and
 * ReadLiveRegistration checks each one. A stale registration is deleted only when no process has
 * its id.
 */
#include "platform/process_list_registry.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/files/replace_file.h"

namespace platform {

namespace {

// "<pid>.reg" gives pid; anything else (temporary files, sockets) is not one.
bool ParseRegistrationName(std::string const& name, pid_t* pid) {
    static std::string const kSuffix = ".reg";
    // At least one digit and at most nine, so the value fits in pid_t. ".reg" and "1234567890.reg"
    // are refused, and "12.reg" is accepted.
    if (name.size() <= kSuffix.size() || name.size() > kSuffix.size() + 9) return false;
    if (name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) return false;
    long value = 0;
    // Only the characters before the suffix are scanned, and any non-digit refuses the name;
    // "007.reg" gives 7.
    for (std::size_t i = 0; i + kSuffix.size() < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        value = value * 10 + (name[i] - '0');
    }
    // Refuses "0.reg", which is all digits but names no process.
    if (value <= 0) return false;
    *pid = static_cast<pid_t>(value);
    return true;
}

// Signal 0 only checks whether the process exists. EPERM means it exists but may not be signalled,
// so the id is not free.
bool ProcessIdIsFree(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string RegistrationPath(std::string const& folder, pid_t pid) {
    return folder + "/" + std::to_string(pid) + ".reg";
}

std::string SocketPath(std::string const& folder, pid_t pid) { return folder + "/" + std::to_string(pid) + ".sock"; }

bool ProcessStartTime(pid_t pid, uint64_t* startTime) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return false;
    // The command name in parentheses may hold spaces and parentheses; the
    // fields after the last ')' are plain: state is the first, the start
    // time the twentieth.
    std::size_t const close = line.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream fields(line.substr(close + 1));
    std::string state;
    // A zombie (Z) or dead (X) process counts as ended, so an unreaped child is not taken as live.
    if (!(fields >> state) || state == "Z" || state == "X") return false;
    std::string skipped;
    for (int i = 0; i < 18; ++i) {
        if (!(fields >> skipped)) return false;
    }
    return static_cast<bool>(fields >> *startTime);
}

bool WriteRegistration(std::string const& folder, std::string const& bundleFileName, std::string* error) {
    uint64_t startTime = 0;
    // The process reads its own start time the same way readers do, so the two values match.
    if (!ProcessStartTime(getpid(), &startTime)) {
        *error = "the process start time cannot be read";
        return false;
    }
    std::string const path = RegistrationPath(folder, getpid());
    return ReplaceFile(path, bundleFileName + '\n' + std::to_string(startTime) + '\n', error);
}

void RemoveRegistration(std::string const& folder, pid_t pid) {
    unlink(RegistrationPath(folder, pid).c_str());
    unlink(SocketPath(folder, pid).c_str());
}

bool ReadLiveRegistration(std::string const& folder, pid_t pid, Registration* registration) {
    std::ifstream in(RegistrationPath(folder, pid));
    Registration read;
    read.pid = pid;
    // The name is read without its newline and the time as a number. An empty or cut-short file
    // fails here.
    if (!std::getline(in, read.bundleFileName) || !(in >> read.startTime)) return false;
    uint64_t startTime = 0;
    // A missing process or a different start time means the registered process has ended.
    if (!ProcessStartTime(pid, &startTime) || startTime != read.startTime) {
        // Only when no process at all has the id can nobody be registering
        // under it right now.
        if (ProcessIdIsFree(pid)) RemoveRegistration(folder, pid);
        return false;
    }
    *registration = read;
    return true;
}

std::vector<pid_t> RegisteredProcessIDs(std::string const& folder) {
    std::vector<pid_t> pids;
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) return pids;
    // readdir returns names in no fixed order, hence the sort below. "." and ".." fail the parse.
    while (dirent* entry = readdir(directory)) {
        pid_t pid = 0;
        if (ParseRegistrationName(entry->d_name, &pid)) pids.push_back(pid);
    }
    closedir(directory);
    std::sort(pids.begin(), pids.end());
    return pids;
}

}  // namespace platform
