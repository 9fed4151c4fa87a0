#pragma once
// One writer at a time on a user dictionary file.  Whoever opens a dictionary
// to write to it (the converter, uwconvert, a facade adding it writable)
// takes an exclusive advisory lock (flock) on the file's descriptor first and
// keeps it until the file is closed; a second writer, in this process or
// another, is refused before it has read or written a byte.  The reader
// program's shared lock on the old dictionary keeps a writer off it too.
// Takes the lock on the open file; false (errno set) when another open of
// the file holds a lock on it.  Never waits.  Closing the file releases it.
bool HoldUserDictForWriting(int fd);
