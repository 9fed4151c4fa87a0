/*
 * Keeps one learning-statistics file's values in a map guarded by a critical section, from the
 * constructor's locate-and-load to the destructor's final save. Locate picks the path that is read
 * and replaced and whether the file exists yet; LoadFromFile fills the map and decides, through
 * CheckWritable or the unread lines, whether the file is read-only. Each change goes through
 * SaveEntry or ClearLearningValue and marks the map changed, and SaveToFile writes the whole map
 * in key order and swaps the new file in. The object is registered with StatsFileManager only
 * after a load succeeds.
 */
#include "engine/compiled/learning_stats_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "engine/compiled/learning_stats_manager.h"
#include "engine/compiled/learning_stats_text.h"
#include "engine/foundation/entry.h"
#include "engine/foundation/file_errors.h"
#include "engine/foundation/module_init.h"
#include "engine/foundation/warning.h"
#include "platform/files/file_system.h"
#include "platform/files/regular_file.h"
#include "platform/files/replace_file.h"

namespace {

ModuleCounters const sModuleCounters;

}  // namespace

using StatsFile = Dictionary_EX_70Compiled_LearningInterface_Helper::StatsFile;

namespace {

std::string UnreadReason(std::vector<std::size_t> const& unread) {
    std::string reason = "line " + std::to_string(unread.front());
    if (unread.size() > 1) reason += " and " + std::to_string(unread.size() - 1) + " more";
    return reason + (unread.size() > 1 ? " do" : " does") + " not read as learning statistics";
}

// realpath called with a null buffer returns storage from malloc, so it is released with free.
struct FreeResolved {
    void operator()(char* path) const { std::free(path); }
};

}  // namespace

// AddMe comes last, so a constructor that throws in Locate or LoadFromFile leaves nothing
// registered with the manager.
StatsFile::StatsFile(char const* path) : fPath(path != nullptr ? path : "") {
    AutoCriticalSection lock(fCriticalSection);
    Locate();
    LoadFromFile();
    StatsFileManager::Get()->AddMe(this);
}

StatsFile::~StatsFile() {
    // Unregisters before taking the lock, so the manager stops handing out this object before the
    // final save runs.
    StatsFileManager::Get()->RemoveMe(this);
    AutoCriticalSection lock(fCriticalSection);
    try {
        SaveToFile();
    } catch (FileException const& e) {
        PWarning("learning statistics: the values could not be saved", fPath.c_str(), e.Message(), __LINE__);
    }
}

void StatsFile::Locate() {
    if (fPath.empty()) throw FileException(fPath.c_str(), ENOENT);
    struct stat status {};
    // lstat looks at the link itself, so a dangling link is not taken as a missing file here;
    // realpath then fails on it with ENOENT.
    if (lstat(fPath.c_str(), &status) != 0) {
        if (errno != ENOENT) FileException::ThrowLastError(fPath.c_str());
        // A new file, made by the first save in a folder that is there.
        struct stat folder {};
        // A missing file is accepted only when its folder exists and is a folder, because the
        // first save creates the file there.
        if (stat(FolderOf(fPath).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
            throw FileException(fPath.c_str(), ENOENT);
        fSavePath = fPath;
        fExists = false;
        return;
    }
    std::unique_ptr<char, FreeResolved> const resolved(realpath(fPath.c_str(), nullptr));
    if (!resolved) FileException::ThrowLastError(fPath.c_str());
    fSavePath = resolved.get();
    fExists = true;
}

void StatsFile::CheckWritable(bool exists, mode_t mode) {
    // A file without write bits is read-only for every user: a save renames a
    // new file into place, which the folder alone would allow.
    if (exists && ((mode & 0222) == 0 || access(fSavePath.c_str(), W_OK) != 0))
        fReadOnlyReason = "the file is not writable";
    else if (access(FolderOf(fSavePath).c_str(), W_OK | X_OK) != 0)
        fReadOnlyReason = "its folder is not writable";
}

void StatsFile::LoadFromFile() {
    AutoCriticalSection lock(fCriticalSection);
    fReadOnlyReason.clear();
    if (!fExists) {
        CheckWritable(false, 0);
        return;
    }
    FileStatus status;
    int const fd = OpenRegularFile(fSavePath.c_str(), O_RDONLY | O_CLOEXEC, &status);
    if (fd < 0) FileException::ThrowLastError(fPath.c_str());
    // The file is read in one piece of the size that was reported when it was opened.
    std::string text(static_cast<std::size_t>(status.size), '\0');
    ssize_t const read = ReadFullyAt(fd, text.data(), text.size(), 0);
    // errno is taken before Close, which could change it.
    int const error = errno;
    Files().Close(fd);
    // A short read that set no error is reported with error 0.
    if (read != static_cast<ssize_t>(text.size())) throw FileReadError(fPath.c_str(), read < 0 ? error : 0);
    fDevice = status.device;
    fInode = status.inode;
    fMode = status.mode;
    fOwner = status.owner;
    fGroup = status.group;

    fUnreadLines.clear();
    // While fLoading is set, SaveEntry inserts without setting fChanged, so a value that is only
    // loaded never causes a save.
    fLoading = true;
    for (LearningStatsLine const& line : ParseLearningStatsText(text, &fUnreadLines))
        SaveThisEntry(line.key.headwordKey, line.key.featuresKey, line.key.paraphraseKey, line.value);
    fLoading = false;
    // Unread lines make the file read-only and skip CheckWritable, so the reason shown is the
    // unread lines.
    if (!fUnreadLines.empty())
        fReadOnlyReason = UnreadReason(fUnreadLines);
    else
        CheckWritable(true, status.mode);
}

void StatsFile::SaveToFile() {
    AutoCriticalSection lock(fCriticalSection);
    if (IsReadOnly() || !fChanged) return;
    std::string const text = ExportAllEntries();
    ReplacedFileAttributes attributes;
    // A file that did not exist yet gets the default fields of mode 0600 and owner and group -1.
    if (fExists) attributes = {fMode, fOwner, fGroup};
    std::string error;
    if (!ReplaceFile(fSavePath, text, &error, attributes)) throw FileWriteError(fPath.c_str(), errno);
    fChanged = false;
    fExists = true;
    struct stat saved {};
    // The replacement is a new file with a new inode, so the identity is read again for
    // IsSameFile.
    if (stat(fSavePath.c_str(), &saved) == 0) {
        fDevice = saved.st_dev;
        fInode = saved.st_ino;
    }
}

void StatsFile::SaveThisEntry(std::wstring const& key1, std::wstring const& key2, std::wstring const& key3,
                              float value) {
    if (key1.empty() || key2.empty() || key3.empty()) return;
    SaveEntry(Key{key1, key2, key3}, value);
}

std::string StatsFile::ExportEntry(Key const& key, float value) const { return FormatLearningStatsLine(key, value); }

std::string StatsFile::ExportAllEntries() const {
    AutoCriticalSection lock(fCriticalSection);
    std::string text;
    std::size_t unwritable = 0;
    for (auto const& [key, value] : fValues) {
        std::string const line = ExportEntry(key, value);
        // An empty line means the key could not be written, so that value is left out and only
        // counted for the warning.
        if (line.empty()) ++unwritable;
        text += line;
    }
    if (unwritable != 0)
        PWarning("learning statistics: values whose keys have no Shift-JIS form are not saved", fPath.c_str(),
                 std::to_string(unwritable).c_str(), __LINE__);
    return text;
}

void StatsFile::SaveEntry(Key const& key, float value) {
    AutoCriticalSection lock(fCriticalSection);
    if (fLoading) {
        fValues.insert_or_assign(key, value);
    } else if (!IsReadOnly()) {
        fValues.insert_or_assign(key, value);
        fChanged = true;
    }
}

void StatsFile::SetLearningValue(FinePOS_EX const& finePOS, Paraphrase_EX const& paraphrase, float value) {
    SaveEntry(Key::Make(finePOS, paraphrase), value);
}

void StatsFile::ClearLearningValue(FinePOS_EX const& finePOS, Paraphrase_EX const& paraphrase) {
    AutoCriticalSection lock(fCriticalSection);
    // fChanged is set only when a value was actually erased, so clearing an absent key does not
    // cause a save.
    if (!IsReadOnly() && fValues.erase(Key::Make(finePOS, paraphrase)) != 0) fChanged = true;
}

void StatsFile::DeleteAllEntries() {
    AutoCriticalSection lock(fCriticalSection);
    if (IsReadOnly() || fValues.empty()) return;
    fValues.clear();
    fChanged = true;
}

bool StatsFile::IsRecorded(FinePOS_EX const& finePOS, Paraphrase_EX const& paraphrase) const {
    AutoCriticalSection lock(fCriticalSection);
    return fValues.count(Key::Make(finePOS, paraphrase)) != 0;
}

bool StatsFile::GetLearningValue(FinePOS_EX const& finePOS, Paraphrase_EX const& paraphrase, float* value) const {
    AutoCriticalSection lock(fCriticalSection);
    auto const found = fValues.find(Key::Make(finePOS, paraphrase));
    if (found == fValues.end()) return false;
    if (value != nullptr) *value = found->second;
    return true;
}

StatsFile::ValueMap StatsFile::GetAllEntries() const {
    AutoCriticalSection lock(fCriticalSection);
    // Returns a copy made under the lock, so the caller can iterate it without holding the lock.
    return fValues;
}
