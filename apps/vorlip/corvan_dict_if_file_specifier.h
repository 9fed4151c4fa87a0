#pragma once
// The dictionary facade's entry points by file specification, as the reader
// program uses them: the old dictionary is opened, never created, and while
// it is open the process also holds an advisory lock (flock) on it, so that
// other programs that honour such locks keep off while it is read.
#include <cstdint>
#include <vector>

#include "apps/vorlip/file_specifier.h"

// Opens the existing file as the next user dictionary of gCorvanEngine: for
// update unless readOnly, else (or when that fails) for reading.  The open
// dictionary records the user kind and the file's display name
// (qwcFSSpecStr63Name; empty when that fails).  0 opened
// for update, 1 for reading only, -1 when the file cannot be opened.  The
// dictionary's failures (not a dictionary, corrupt, an advisory lock held
// elsewhere: LockAttemptFailed) pass to the caller, the lists unchanged.
short AddUserDict(FSSpec const& spec, bool readOnly);

// What reading user dictionary n would lose: the entries that cannot be
// served whole (a head that cannot be read, a block a group links to that
// holds no entry, an entry its group's record cannot hold as stored:
// UD35EntryGroupInterface_EJ::EntriesNotServedWhole), by block number, and
// the groups its header counts that its blocks do not hold.  Nothing when
// there is no such dictionary.  Reads every group.
struct UserDictLosses {
    std::vector<uint32_t> entries;
    uint32_t groupsNotFound = 0;

    bool Any() const { return !entries.empty() || groupsNotFound != 0; }
};
UserDictLosses LossesOfUserDict(short n);

// Creates an empty file, only when none is there; creator and type are not
// used.  0, or -1 when the file exists or cannot be made.
short MakeNewUserDict(FSSpec const& spec, uint32_t creator, uint32_t type);
