// The only place the engine's file calls meet the system.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "platform/files/file_system.h"

namespace {

// Runs a system call again for as long as a signal interrupts it.
template <class Call>
auto Retrying(Call const& call) {
    for (;;) {
        auto const result = call();
        // Any other result, success or another error, is returned with its errno untouched.
        if (!(result < 0 && errno == EINTR)) return result;
    }
}

// Whether [offset, offset + size) can be addressed as off_t.
bool Addressable(uint64_t offset, std::size_t size) {
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<off_t>::max());
    // Written as a subtraction so offset + size cannot overflow: offset kMax with size 1 fails,
    // and with size 0 passes.
    if (offset <= kMax && size <= kMax - offset) return true;
    errno = EOVERFLOW;
    return false;
}

PosixFileSystem gPosix;
// Atomic so that Files() can read the pointer while ScopedFileSystem swaps it.
std::atomic<FileSystem*> gCurrent{&gPosix};

}  // namespace

int PosixFileSystem::Open(char const* path, int flags, mode_t mode) {
    return Retrying([&] { return ::open(path, flags, mode); });
}

// Never retried: after an interrupted close the descriptor is already gone.
int PosixFileSystem::Close(int fd) { return ::close(fd); }

// Gives the lowest free number and sets close-on-exec on the copy.
int PosixFileSystem::Duplicate(int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }

ssize_t PosixFileSystem::Read(int fd, void* buffer, std::size_t size) {
    return Retrying([&] { return ::read(fd, buffer, size); });
}

ssize_t PosixFileSystem::ReadAt(int fd, void* buffer, std::size_t size, uint64_t offset) {
    if (!Addressable(offset, size)) return -1;
    return Retrying([&] { return ::pread(fd, buffer, size, static_cast<off_t>(offset)); });
}

ssize_t PosixFileSystem::WriteAt(int fd, void const* buffer, std::size_t size, uint64_t offset) {
    if (!Addressable(offset, size)) return -1;
    return Retrying([&] { return ::pwrite(fd, buffer, size, static_cast<off_t>(offset)); });
}

int PosixFileSystem::Sync(int fd) {
    int const result = Retrying([&] { return ::fsync(fd); });
    // EINVAL and EROFS mean the descriptor cannot be synced, which counts as success.
    return result != 0 && (errno == EINVAL || errno == EROFS) ? 0 : result;
}

int PosixFileSystem::Truncate(int fd, uint64_t length) {
    // A size of 0 checks only that the length itself fits off_t.
    if (!Addressable(length, 0)) return -1;
    return Retrying([&] { return ::ftruncate(fd, static_cast<off_t>(length)); });
}

int PosixFileSystem::Lock(int fd, FileLockMode mode) {
    // kUnlock keeps LOCK_UN; LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK.
    int operation = LOCK_UN;
    if (mode == FileLockMode::kShared) operation = LOCK_SH | LOCK_NB;
    if (mode == FileLockMode::kExclusive) operation = LOCK_EX | LOCK_NB;
    return Retrying([&] { return ::flock(fd, operation); });
}

// Not retried, like Remove below.
int PosixFileSystem::Rename(char const* from, char const* to) { return ::rename(from, to); }

int PosixFileSystem::Remove(char const* path) { return ::unlink(path); }

int PosixFileSystem::Status(int fd, FileStatus* status) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return -1;
    // A negative st_size is reported as 0.
    status->size = info.st_size < 0 ? 0 : static_cast<uint64_t>(info.st_size);
    status->regular = S_ISREG(info.st_mode);
    status->directory = S_ISDIR(info.st_mode);
    // The file-type bits are dropped, keeping permissions and the setuid, setgid and sticky bits.
    status->mode = info.st_mode & 07777;
    status->owner = info.st_uid;
    status->group = info.st_gid;
    status->device = info.st_dev;
    status->inode = info.st_ino;
    return 0;
}

int PosixFileSystem::AccessMode(int fd) {
    int const flags = ::fcntl(fd, F_GETFL);
    return flags < 0 ? -1 : (flags & O_ACCMODE);
}

// A relaxed load is enough because replacements are installed while no other thread uses files.
FileSystem& Files() { return *gCurrent.load(std::memory_order_relaxed); }

// exchange hands back the previous pointer, so nested scopes restore in reverse order.
ScopedFileSystem::ScopedFileSystem(FileSystem& replacement) : fPrevious(gCurrent.exchange(&replacement)) {}

ScopedFileSystem::~ScopedFileSystem() { gCurrent.store(fPrevious); }

ssize_t ReadFullyAt(int fd, void* buffer, std::size_t size, uint64_t offset) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        // Each call asks only for the rest: for size 10 with a first read of 4, the next asks for
        // 6 at offset + 4.
        ssize_t const got = Files().ReadAt(fd, bytes + done, size - done, offset + done);
        if (got < 0) return -1;
        // End of file: the short count is returned, not an error.
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

ssize_t WriteFullyAt(int fd, void const* buffer, std::size_t size, uint64_t offset) {
    auto const* bytes = static_cast<unsigned char const*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        ssize_t const put = Files().WriteAt(fd, bytes + done, size - done, offset + done);
        if (put < 0) return -1;
        // A write that moves nothing stops the loop instead of spinning.
        if (put == 0) break;
        done += static_cast<std::size_t>(put);
    }
    return static_cast<ssize_t>(done);
}
