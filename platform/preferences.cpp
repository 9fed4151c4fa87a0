/*
 * Finds and reads per-user preference files, keeping one parsed dictionary per application
 * identifier in a process-wide cache under a mutex. PreferencesSynchronize always reloads the file
 * and replaces its cache entry. The copy functions load a file only on first use and afterwards
 * read the cache alone, so later changes to the file stay unseen until the next synchronize. A
 * failed load is cached as absent, so lookups then return nothing without trying the file again.
 */
#include "platform/preferences.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

namespace {

std::string EnvironmentValue(char const* name) {
    // An unset variable and one set to the empty string both give an empty string, which callers
    // treat as absent.
    char const* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// Where per-user settings live: $XDG_CONFIG_HOME when it is an absolute
// path (relative ones are to be ignored), else ~/.config.
std::string ConfigHome() {
    std::string const configured = EnvironmentValue("XDG_CONFIG_HOME");
    if (!configured.empty() && configured[0] == '/') return configured;
    return UserHomeFolder() + "/.config";
}

std::string LastPathComponent(std::string const& path) {
    std::string::size_type const slash = path.find_last_of('/');
    // "x/y/Name" gives "Name", and a path with no slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The last synchronized contents of each application's file; an absent
// value is a file that could not be loaded.
struct PreferencesCache {
    std::mutex mutex;
    // Keyed by application identifier. No entry means never loaded, while an entry holding no
    // value means the load failed.
    std::map<std::string, std::optional<PropertyValue>> loaded;
};

PreferencesCache& Cache() {
    // A function-local static is built on first call, and that first build is thread-safe.
    static PreferencesCache cache;
    return cache;
}

std::optional<PropertyValue> LoadDictionaryFile(std::string const& applicationID, std::string* reason = nullptr) {
    std::string const path = PreferencesFilePath(applicationID);
    std::string why;
    std::optional<PropertyValue> contents = ReadPropertyListFile(path, &why);
    // A list that parses but is not a dictionary is refused, because every lookup goes by key.
    if (contents && contents->kind != PropertyValue::Kind::Dictionary) {
        contents.reset();
        why = "its top level is not a dictionary";
    }
    // The reason is written only on failure, and always starts with the file's path.
    if (!contents && reason != nullptr) *reason = path + ": " + why;
    return contents;
}

// The top-level value under key, loading the file on first use.
std::optional<PropertyValue> CopyValue(std::string const& key, std::string const& applicationID,
                                       PropertyValue::Kind kind) {
    PreferencesCache& cache = Cache();
    // The lock is held across the first load, so two threads asking at once load the file only
    // once.
    std::lock_guard<std::mutex> lock(cache.mutex);
    auto found = cache.loaded.find(applicationID);
    if (found == cache.loaded.end())
        found = cache.loaded.emplace(applicationID, LoadDictionaryFile(applicationID)).first;
    if (!found->second) return std::nullopt;
    PropertyValue const* value = found->second->Member(key);
    if (value == nullptr || value->kind != kind) return std::nullopt;
    // Returns a copy, so it outlives a later synchronize that replaces the cached dictionary.
    return *value;
}

}  // namespace

std::string PreferencesFilePath(std::string const& applicationID) {
    return ConfigHome() + "/Quorindal/Tovikan/" + LastPathComponent(applicationID) + ".plist";
}

bool PreferencesSynchronize(std::string const& applicationID, std::string* reason) {
    // The file is read before the lock is taken, so the disk read does not hold up lookups.
    std::optional<PropertyValue> contents = LoadDictionaryFile(applicationID, reason);
    bool const loaded = contents.has_value();
    PreferencesCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    // Inserts or replaces the entry. A failed reload replaces an earlier good dictionary with an
    // absent one, so lookups then find nothing.
    cache.loaded[applicationID] = std::move(contents);
    return loaded;
}

std::optional<std::string> PreferencesCopyString(std::string const& key, std::string const& applicationID) {
    std::optional<PropertyValue> value = CopyValue(key, applicationID, PropertyValue::Kind::String);
    if (!value) return std::nullopt;
    return std::move(value->text);
}

std::optional<PropertyValue> PreferencesCopyDictionary(std::string const& key, std::string const& applicationID) {
    return CopyValue(key, applicationID, PropertyValue::Kind::Dictionary);
}

std::string UserHomeFolder() {
    std::string home = EnvironmentValue("HOME");
    if (!home.empty()) return home;
    // sysconf gives -1 when it suggests no size; the search then starts at 1024 bytes.
    long const suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* result = nullptr;
    int error = 0;
    // ERANGE means the buffer was too small, so it is doubled, up to 1 MiB; past that the error
    // stays set and the result is empty.
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result)) == ERANGE &&
           buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (error != 0 || result == nullptr || result->pw_dir == nullptr) return std::string();
    return result->pw_dir;
}

}  // namespace platform
