#pragma once
// One learning-statistics file held in memory as a sorted map of learning
// values, shared by every learning interface opened on it.  Changes stay in
// memory until SaveToFile, which replaces the whole file at once.  Open it
// through StatsFileManager::DoOpen, which makes every user of a file share
// one object.
//
// A file is only ever written when every line of it was read, so that what
// is saved holds every value the file held: a file with lines that do not
// read as learning statistics (another file named by mistake, a damaged one)
// is opened read-only and left byte for byte as it is.
#include <sys/types.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/compiled/compiled_learning.h"
#include "engine/compiled/learning_stats_key.h"

class Dictionary_EX_70Compiled_LearningInterface_Helper::StatsFile : public QJSharedRep {
public:
    using Key = Dict70CompiledLearningDataKey;
    using ValueMap = std::map<Key, float, Key::Key_MapSorter>;

    // Reads the regular file at path, or takes a missing one as empty (it is
    // created by the first save), and registers with the manager.  A symbolic
    // link stands for its target, which saves replace whole.  Throws a
    // FileException, registering nothing, when the file cannot be read: a
    // folder (EISDIR) or another file that is not a regular one (ENXIO) is
    // refused without waiting, a missing folder or a link to nothing is ENOENT.
    explicit StatsFile(char const* path);
    // Saves and unregisters; save errors are logged through PWarning, never
    // thrown.
    ~StatsFile() override;

    StatsFile(StatsFile const&) = delete;
    StatsFile& operator=(StatsFile const&) = delete;

    std::string const& GetPath() const { return fPath; }
    // Read-only when the file or its folder may not be written, or the file
    // has lines that do not read; ReadOnlyReason says which ("" otherwise).
    bool IsReadOnly() const { return !fReadOnlyReason.empty(); }
    std::string const& ReadOnlyReason() const { return fReadOnlyReason; }
    // The 1-based numbers of the file's lines that did not read.
    std::vector<std::size_t> const& UnreadLines() const { return fUnreadLines; }
    // Whether the file was there when read, or has been saved since.
    bool Exists() const { return fExists; }
    // Same device and inode as the file read or last saved.
    bool IsSameFile(dev_t device, ino_t inode) const { return device == fDevice && inode == fInode; }

    // The changes are refused (nothing happens) on a read-only file.
    void SetLearningValue(FinePOS_EX const& finePOS, Paraphrase_EX const& paraphrase, float value);
    void ClearLearningValue(FinePOS_EX const& finePOS, Paraphrase_EX const& paraphrase);
    void DeleteAllEntries();
    bool IsRecorded(FinePOS_EX const& finePOS, Paraphrase_EX const& paraphrase) const;
    // True and *value when recorded; *value is untouched otherwise.
    bool GetLearningValue(FinePOS_EX const& finePOS, Paraphrase_EX const& paraphrase, float* value) const;

    // Puts a new file of the map's lines in the file's place, when a value
    // changed since the file was read or saved; nothing on a read-only file.
    // File errors are thrown, and the file then holds what it held.
    void SaveToFile();
    // Adds the file's well-formed lines to the map; the lines that do not
    // read make the file read-only.
    void LoadFromFile();

    // Records a loaded value when all three keys are non-empty.
    virtual void SaveThisEntry(std::wstring const& key1, std::wstring const& key2, std::wstring const& key3,
                               float value);
    // The file line of one value; "" when its key cannot be written whole.
    virtual std::string ExportEntry(Key const& key, float value) const;
    // The lines of every value in key order.
    virtual std::string ExportAllEntries() const;
    // Overwrites or inserts, while loading or when the file is writable.
    virtual void SaveEntry(Key const& key, float value);

    // A copy of the values, for inspection.
    ValueMap GetAllEntries() const;

private:
    // Finds the file to read and save, and whether it may be written.
    void Locate();
    // Decides whether saves may replace the file.
    void CheckWritable(bool exists, mode_t mode);

    std::string fPath;
    // The file read and replaced: the path's target when it is a link.
    std::string fSavePath;
    std::string fReadOnlyReason;
    std::vector<std::size_t> fUnreadLines;
    bool fExists = false;
    bool fLoading = false;
    bool fChanged = false;
    // What a save gives the new file: the old one's mode and owner.
    mode_t fMode = 0600;
    uid_t fOwner = static_cast<uid_t>(-1);
    gid_t fGroup = static_cast<gid_t>(-1);
    dev_t fDevice = 0;
    ino_t fInode = 0;
    ValueMap fValues;
};
