#include "platform/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Where the folder lives; read each time, as tests move it between runs.
std::string RuntimeFolderPath() {
    char const* base = std::getenv("XDG_RUNTIME_DIR");
    if (base != nullptr && base[0] == '/') return std::string(base) + "/tovikan";
    return "/tmp/tovikan-" + std::to_string(geteuid());
}

// Ours alone: a real folder (not a link), owned by us, closed to everyone
// else.  Another user's folder under a guessable /tmp name is never trusted.
// Empty when it is, else what is wrong with it.
std::string WhyNotPrivate(std::string const& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return std::string("cannot be examined (") + std::strerror(errno) + ")";
    if (S_ISLNK(info.st_mode)) return "is a symbolic link";
    if (!S_ISDIR(info.st_mode)) return "is not a folder";
    if (info.st_uid != geteuid()) return "belongs to another user";
    if ((info.st_mode & 077) != 0) return "is open to other users";
    return std::string();
}

// The folder made when missing; empty with the reason when it cannot be
// made or trusted.
std::string TrustedFolder(std::string* whyNot) {
    std::string const path = RuntimeFolderPath();
    std::string problem;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        problem = std::string("cannot be made (") + std::strerror(errno) + ")";
    } else {
        problem = WhyNotPrivate(path);
    }
    if (problem.empty()) return path;
    if (whyNot != nullptr) *whyNot = "the runtime folder " + path + " " + problem;
    return std::string();
}

}  // namespace

std::string RuntimeFolder() { return TrustedFolder(nullptr); }

std::string ServingRuntimeFolder(std::string* whyNot) {
    std::string const path = TrustedFolder(whyNot);
    if (path.empty() || access(path.c_str(), W_OK | X_OK) == 0) return path;
    if (whyNot != nullptr) *whyNot = "the runtime folder " + path + " cannot be written (" + std::strerror(errno) + ")";
    return std::string();
}

}  // namespace platform
