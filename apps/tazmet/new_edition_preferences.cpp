/*
 * Reads the current edition's preferences and joins the documents folder and the user dictionary's
 * name into the path that dictionary is opened from. Each check that fails ends the read through
 * Report, which prints the line that names the problem, an optional line of details, flushes, and
 * gives nullopt.
 */
#include "apps/tazmet/new_edition_preferences.h"

#include <cstdio>

#include "platform/home_path.h"
#include "platform/preferences.h"

namespace {

// Returning nullopt lets each check end in a single "return Report(...)"; an empty reason prints
// no second line.
std::nullopt_t Report(char const* line, std::string const& reason = std::string()) {
    std::puts(line);
    if (!reason.empty()) std::puts(reason.c_str());
    std::fflush(stdout);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadNewUserDictionaryPath() {
    using namespace platform;
    std::string reason;
    // reason holds the platform's details of a failed synchronize and becomes the second line.
    if (!PreferencesSynchronize(kTovikPathApplicationID, &reason)) return Report("Error TovikPath.plist", reason);

    std::optional<PropertyValue> const dictionaryPath =
        PreferencesCopyDictionary("DictionaryPath", kTovikPathApplicationID);
    if (!dictionaryPath) return Report("Error TovikPath.plist format");
    std::optional<std::string> const documentsFolder =
        PreferencesCopyString("DocumentsFolder", kTovikPathApplicationID);
    if (!documentsFolder) return Report("Error TovikPath.plist format");
    // An empty folder would put the dictionary at the root of the file system.
    if (documentsFolder->empty()) return Report("Error TovikPath.plist format", "DocumentsFolder is empty");
    std::string const folder = ExpandUserFolderTilde(*documentsFolder);

    // The system dictionary's name must be there, though nothing here opens it.
    if (!dictionaryPath->Member("SystemDictionaryEJName")) return Report("Error TovikPath.plist SystemDictionary");
    PropertyValue const* userDictionaryName = dictionaryPath->Member("UserDictionaryEJName");
    // A missing member and a member that is not a string give the same line.
    if (!userDictionaryName || !userDictionaryName->AsString()) return Report("Error TovikPath.plist UserDictionary");

    // For example, folder "/home/u/Docs" and name "User.dic" give "/home/u/Docs/User.dic".
    return qwcCFStringToUTF8string(folder + "/" + *userDictionaryName->AsString());
}
