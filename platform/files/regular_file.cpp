#include "platform/files/regular_file.h"

#include <fcntl.h>

#include <cerrno>

int OpenRegularFile(char const* path, int flags, FileStatus* status) {
    // O_NONBLOCK makes the open of a FIFO return at once; the status then
    // tells what the file is before anything reads it.
    int const fd = Files().Open(path, (flags & ~O_CREAT) | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) return -1;
    FileStatus found;
    int error = 0;
    if (Files().Status(fd, &found) != 0)
        error = errno;
    else if (!found.regular)
        error = found.directory ? EISDIR : ENXIO;
    else if ((flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        Files().Close(fd);
        errno = error;
        return -1;
    }
    if (status != nullptr) *status = found;
    return fd;
}
