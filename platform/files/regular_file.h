#pragma once
// Opening a file that must be a plain one (a dictionary, a statistics file, a
// preferences file) without ever waiting: a FIFO, a device or a socket given
// by mistake is refused at once instead of blocking the open or the reads
// until some other program writes to it.
#include "platform/files/file_system.h"

// A descriptor on the regular file at path, opened through Files() with flags
// (as open(2) takes them, O_CREAT excepted), or -1 with errno set: EISDIR for
// a folder, ENXIO for anything else that is not a regular file.  *status,
// when given, receives the file's status.
int OpenRegularFile(char const* path, int flags, FileStatus* status = nullptr);
