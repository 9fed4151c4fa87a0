#include "apps/vorlip/vorlip_controller.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/vorlip/corvan_dict_if_file_specifier.h"
#include "apps/vorlip/entry_text.h"
#include "engine/foundation/file_errors.h"
#include "engine/userdict/corvan_dict_if.h"
#include "engine/userdict/ud_format.h"
#include "platform/home_path.h"
#include "platform/number_list_text.h"
#include "platform/preferences.h"

namespace {

// The system log of this program is its standard error, one line a message.
bool Report(char const* line) {
    std::fprintf(stderr, "%s\n", line);
    return false;
}

// The second line of an "Engine Error": what kept the old dictionary from
// being read, where the dictionary said.
char const* WhyNotOpened(std::exception_ptr const& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (LockAttemptFailed const&) {
        return "The old user dictionary is being written by another program; it was not read.";
    } catch (NotAUserDictionaryFile const&) {
        return "The old user dictionary's file is no user dictionary; it was not read.";
    } catch (unsigned short code) {
        if (code == kUDFileCorrupt) return "The old user dictionary is damaged (code 202); it was not read.";
        if (code == kUDWrongVersion)
            return "The old user dictionary has another format version (code 5); it was not read.";
    } catch (...) {
        // Said in general terms below.
    }
    return "The old user dictionary could not be opened.";
}

// One line for the damaged entries, however many, and one for groups the
// header counts that are not there.
void ReportLosses(UserDictLosses const& losses) {
    std::vector<uint32_t> const& blocks = losses.entries;
    constexpr std::size_t kShown = 10;
    if (blocks.size() == 1) {
        std::fprintf(stderr, "Entry not read: the old dictionary has a damaged entry at block %u\n",
                     static_cast<unsigned>(blocks.front()));
    } else if (blocks.size() > 1) {
        std::fprintf(stderr, "Entry not read: the old dictionary has %zu damaged entries, at blocks %s\n",
                     blocks.size(), platform::FirstNumbersOf(blocks, kShown).c_str());
    }
    if (losses.groupsNotFound != 0) {
        std::fprintf(stderr, "Entry not read: the old dictionary's header counts %u more entries than it holds\n",
                     static_cast<unsigned>(losses.groupsNotFound));
    }
}

}  // namespace

int uwEntryNumber() {
    try {
        return static_cast<int>(gCorvanEngine.CountUserDictEntry(0));
    } catch (...) {
        // Not open, or a dictionary that cannot be read.
        return 0;
    }
}

void VorlipController::RegisterHandlers(platform::AppleEventManager& manager) {
    using namespace platform;
    auto bind = [this](void (VorlipController::*handler)(AppleEvent const&, AppleEvent*)) {
        return [this, handler](AppleEvent const& event, AppleEvent* reply) { (this->*handler)(event, reply); };
    };
    manager.SetEventHandler(kConverterEventClass, kEventQuit, bind(&VorlipController::handleAppleEventsQT));
    manager.SetEventHandler(kConverterEventClass, kEventEntryNumber, bind(&VorlipController::handleAppleEventsNM));
    manager.SetEventHandler(kConverterEventClass, kEventReadEntry, bind(&VorlipController::handleAppleEventsRE));
}

bool VorlipController::uwInitialize() {
    using namespace platform;
    fLosses = UserDictLosses();
    std::string reason;
    if (!PreferencesSynchronize(kUserPathApplicationID, &reason)) {
        Report("Error UserPath.plist");
        return Report(reason.c_str());
    }
    std::optional<std::string> const value = PreferencesCopyString("EtoJUserDict", kUserPathApplicationID);
    if (!value) return Report("Error UserPath.plist format");

    FSSpec spec;
    if (!qwcCFStringToFSSpec(qwcCFStringToUTF8string(ExpandUserFolderTilde(*value)), &spec)) {
        return Report("Error UserDictionary");
    }
    try {
        // The old dictionary is the user's only copy: it is read, never
        // written, and whatever needs mending is mended in memory only.
        if (AddUserDict(spec, true) < 0) return Report("Engine Error");
    } catch (...) {
        Report("Engine Error");
        return Report(WhyNotOpened(std::current_exception()));
    }
    fLosses = LossesOfUserDict(0);
    ReportLosses(fLosses);
    return true;
}

void VorlipController::handleAppleEventsQT(platform::AppleEvent const&, platform::AppleEvent*) {
    platform::AppleEventManager::Shared().Terminate();
}

void VorlipController::handleAppleEventsNM(platform::AppleEvent const&, platform::AppleEvent* reply) {
    reply->PutParam(platform::keyDirectObject, platform::AEMakeLongDesc(uwEntryNumber()));
    // The count cannot include what cannot be served; the front end must
    // still know that the old dictionary is not whole.
    if (fLosses.Any())
        reply->PutParam(platform::keyErrorNumber, platform::AEMakeLongDesc(platform::errEntriesNotServed));
}

void VorlipController::handleAppleEventsRE(platform::AppleEvent const& event, platform::AppleEvent* reply) {
    using namespace platform;
    AEDesc indexDesc;
    int32_t index = 0;
    if (AEGetParamDesc(event, keyDirectObject, typeSInt32, &indexDesc) != noErr || !AEGetLong(indexDesc, &index)) {
        return;
    }
    std::string text;
    if (!uwGetText(static_cast<unsigned int>(index), &text)) return;
    AEDesc list = AEMakeListDesc();
    AEPutDesc(&list, 0, AEMakeDesc(typeWildCard, std::move(text)));
    reply->PutParam(keyDirectObject, std::move(list));
}
