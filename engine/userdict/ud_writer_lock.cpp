/*
 * Asks the file system for an exclusive lock on the descriptor; true only when that call returns
 * zero.
 */
#include "engine/userdict/ud_writer_lock.h"

#include "platform/files/file_system.h"

bool HoldUserDictForWriting(int fd) { return Files().Lock(fd, FileLockMode::kExclusive) == 0; }
