/*
 * Writes the new bytes into a uniquely named temporary file in the target's folder, gives it the
 * requested attributes, then syncs and closes it. Only then is it renamed over the path. On any
 * failure the temporary file is removed and errno still holds the first cause.
 */
#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/files/file_system.h"

namespace {

// Reads errno when called, so it must come right after the failing call.
std::string Reason(std::string const& what) { return what + ": " + std::strerror(errno); }

// Gives the new file what it takes over; an owner the process may not give
// is let go (only the privileged may give a file away).
bool TakeAttributes(int fd, ReplacedFileAttributes const& attributes) {
    if (attributes.owner != static_cast<uid_t>(-1) || attributes.group != static_cast<gid_t>(-1)) {
        // EPERM is ignored, so an owner the process may not give is let go.
        if (::fchown(fd, attributes.owner, attributes.group) != 0 && errno != EPERM) return false;
    }
    // 0600 is skipped because mkostemp already created the file with it.
    return (attributes.mode & 07777) == 0600 || ::fchmod(fd, attributes.mode & 07777) == 0;
}

}  // namespace

std::string FolderOf(std::string const& path) {
    auto const slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // "/x" gives "/", not an empty folder.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool ReplaceFile(std::string const& path, std::string const& bytes, std::string* error,
                 ReplacedFileAttributes const& attributes) {
    // "a/b.txt" gives "a/.replace.XXXXXX" and "b.txt" gives "./.replace.XXXXXX".
    std::string const pattern = FolderOf(path) + "/.replace.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int const fd = ::mkostemp(name.data(), O_CLOEXEC);  // mode 0600, never an existing file
    if (fd < 0) {
        *error = Reason("cannot create a temporary file beside " + path);
        return false;
    }
    bool ok = TakeAttributes(fd, attributes) &&
              WriteFullyAt(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
              Files().Sync(fd) == 0;
    if (!ok) *error = Reason("cannot write " + path);
    // close can report a delayed write error; only the first error's message is kept.
    if (Files().Close(fd) != 0 && ok) {
        ok = false;
        *error = Reason("cannot write " + path);
    }
    if (ok && Files().Rename(name.data(), path.c_str()) != 0) {
        ok = false;
        *error = Reason(path);
    }
    if (!ok) {
        // Remove may change errno, so the cause is saved and put back for the caller.
        int const cause = errno;
        Files().Remove(name.data());
        errno = cause;
    }
    return ok;
}
