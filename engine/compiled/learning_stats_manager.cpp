/*
 * Keeps the process-wide list of open statistics files and hands out shared handles, so callers
 * that name one file by different paths get the same StatsFile. DoOpen searches the list under the
 * registry lock and builds a new StatsFile only when nothing matches. AddMe and RemoveMe maintain
 * the list without duplicates.
 */
#include "engine/compiled/learning_stats_manager.h"

#include <sys/stat.h>

#include <algorithm>

using Helper = Dictionary_EX_70Compiled_LearningInterface_Helper;
using StatsFileManager = Helper::StatsFileManager;
using StatsFile = Helper::StatsFile;

StatsFileManager* StatsFileManager::Get() {
    // Never destroyed: files may be released from other static destructors.
    static StatsFileManager* const instance = new StatsFileManager;
    return instance;
}

QJShared<StatsFile> StatsFileManager::DoOpen(char const* path) {
    AutoCriticalSection lock(fLock);
    struct stat status;
    // A file that stat can see is matched by device and inode, so a hard link, symlink or relative
    // path to it finds the same entry.
    if (path != nullptr && stat(path, &status) == 0) {
        for (StatsFile* file : fFiles) {
            if (file->IsSameFile(status.st_dev, status.st_ino)) return QJShared<StatsFile>(file);
        }
    } else if (path != nullptr) {
        // A file not saved yet is known by the path that named it.
        for (StatsFile* file : fFiles) {
            // Only entries not yet on disk are compared by path; saved ones were already matched
            // by inode above.
            if (!file->Exists() && file->GetPath() == path) return QJShared<StatsFile>(file);
        }
    }
    // A null path, or no match, always yields a fresh StatsFile.
    return QJShared<StatsFile>(new StatsFile(path));
}

QJShared<StatsFile> StatsFileManager::DoOpen(char const* path, Dictionary_EX* /*dictionary*/) { return DoOpen(path); }

void StatsFileManager::DoRelease(std::unique_ptr<QJShared<StatsFile>> handle) {
    AutoCriticalSection lock(fLock);
    // Resetting inside the lock stops a DoOpen on another thread from finding the file between its
    // last handle going and its removal from the list.
    handle.reset();
}

void StatsFileManager::AddMe(StatsFile* file) {
    AutoCriticalSection lock(fLock);
    // A pointer already listed is not added twice.
    if (std::find(fFiles.begin(), fFiles.end(), file) == fFiles.end()) fFiles.push_back(file);
}

void StatsFileManager::RemoveMe(StatsFile* file) {
    AutoCriticalSection lock(fLock);
    // Erase-remove drops every occurrence; an unlisted pointer changes nothing.
    fFiles.erase(std::remove(fFiles.begin(), fFiles.end(), file), fFiles.end());
}
