#pragma once
// Reading a small settings file whole, such as a property list, without
// trusting what the path leads to: a FIFO, a device or a folder planted at
// the path (or at the end of a symbolic link) is refused at once instead of
// blocking the reader or feeding it without end, and so is a file larger
// than the caller's limit.
#include <cstddef>
#include <string>

// Every byte of the regular file at `path` when it holds at most `limit`
// bytes.  Otherwise false, with *reason saying why in a few words: the
// system's message when it cannot be opened or read, "not a regular file",
// or "larger than <limit> bytes".
bool ReadSmallRegularFile(std::string const& path, std::size_t limit, std::string* bytes, std::string* reason);
