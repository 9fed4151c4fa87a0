#include "platform/files/small_regular_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/files/file_system.h"

namespace {

// Closes the descriptor on every way out.
class OpenFile {
public:
    explicit OpenFile(int fd) : fFd(fd) {}
    ~OpenFile() {
        if (fFd >= 0) Files().Close(fFd);
    }
    OpenFile(OpenFile const&) = delete;
    OpenFile& operator=(OpenFile const&) = delete;
    int Fd() const { return fFd; }

private:
    int fFd;
};

bool Refuse(std::string* reason, std::string text) {
    *reason = std::move(text);
    return false;
}

}  // namespace

bool ReadSmallRegularFile(std::string const& path, std::size_t limit, std::string* bytes, std::string* reason) {
    bytes->clear();
    // O_NONBLOCK: opening a FIFO without a writer, or a device that waits
    // for its line, returns at once; the status below refuses both.
    OpenFile file(Files().Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0));
    if (file.Fd() < 0) return Refuse(reason, std::strerror(errno));
    FileStatus status;
    if (Files().Status(file.Fd(), &status) != 0) return Refuse(reason, std::strerror(errno));
    if (!status.regular) return Refuse(reason, "not a regular file");
    std::string const tooLarge = "larger than " + std::to_string(limit) + " bytes";
    if (status.size > limit) return Refuse(reason, tooLarge);
    // The size may change while the file is read: reading stops one chunk
    // past the limit, which is enough to tell that it grew too large.
    bytes->reserve(static_cast<std::size_t>(status.size));
    char chunk[8192];
    for (;;) {
        ssize_t const got = Files().Read(file.Fd(), chunk, sizeof chunk);
        if (got < 0) return Refuse(reason, std::strerror(errno));
        if (got == 0) return true;
        bytes->append(chunk, static_cast<std::size_t>(got));
        if (bytes->size() > limit) return Refuse(reason, tooLarge);
    }
}
