#pragma once
// Replacing a whole file at once: the new bytes go to a new private file
// (mode 0600) in the same folder, are synced, and the new file is renamed over
// the name, so a reader of the name meets the old contents or the new ones,
// never half of either.
#include <sys/types.h>

#include <string>

// What the new file is given in place of the private mode: the mode of the
// file it replaces, and its owner and group where the process may give them
// (-1: the process's own).
struct ReplacedFileAttributes {
    mode_t mode = 0600;
    uid_t owner = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
};

// The folder that holds the file a path names ("." for a bare name), where
// the new file is made.
std::string FolderOf(std::string const& path);

// False, with the reason in *error ("<what>: <system message>"), when the
// bytes could not be written in full and put in place; the name then still
// holds what it held, no temporary file is left, and errno tells the cause.
bool ReplaceFile(std::string const& path, std::string const& bytes, std::string* error,
                 ReplacedFileAttributes const& attributes = {});
