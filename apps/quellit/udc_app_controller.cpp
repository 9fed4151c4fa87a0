/*
 * One press of the button runs one conversion. The Vorlip program gives an entry count and each
 * entry's bytes. These are joined into lines and written through writeEntryLines. Then Tazmet is
 * launched and asked to convert, and its log is decoded into the window's text. doConvert takes
 * the lock, RunSteps runs the steps in order, and endConversion follows every outcome.
 * fDisplayString builds up the UTF-8 window text across steps, while fOutputString collects the
 * Shift-JIS entry lines.
 */
#include "apps/quellit/udc_app_controller.h"

#include <utility>

#include "apps/quellit/display_text.h"
#include "platform/number_list_text.h"

namespace quellit {

using platform::ProcessSerialNumber;

namespace {

// Keys double as the English text, since localizedString gives back the key when the table has
// none.
constexpr char kCountFormatKey[] = "Entry item %d.";
constexpr char kNoEntryKey[] = "No Entry.";
constexpr char kProcEndKey[] = "Proc End";
constexpr char kCannotWriteKey[] = "The entry lines could not be written:";
constexpr char kUnreadEntriesKey[] = "Entries not read (index):";
constexpr char kInAllKey[] = "(%d in all)";
// A run that loses every entry must not fill the window with their indexes.
constexpr std::size_t kUnreadEntriesShown = 10;
constexpr char kNoLogKey[] = "The converter returned no log.";
constexpr char kBusyKey[] = "Another conversion is running on this computer; this one did not start.";
constexpr char kNoLockKey[] = "The conversion could not start:";
constexpr char kCannotLaunchKey[] = "A companion program could not start:";

}  // namespace

UDCAppController::UDCAppController(ConverterWindow& window, ControllerServices services)
    : fWindow(window), fServices(std::move(services)), fRequests(fServices.sender) {}

void UDCAppController::applicationWillFinishLaunching() {
    fDisplayString.clear();
    fOutputString.clear();
}

// Only a refused launch (-1) or a missing resource fails here; a launch whose process was not
// found still returns true.
bool UDCAppController::LoadConverter(char const* resourceName, ProcessSerialNumber* psn) {
    // The program an earlier run of this process launched is never talked
    // to again: it goes, and this run launches its own.
    if (!platform::IsNoProcess(*psn)) fRequests.Quit(*psn);
    *psn = ProcessSerialNumber{};
    std::string const path = fServices.pathForResource(resourceName, "app");
    std::string whyNot;
    if (path.empty()) {
        whyNot = "it is missing from the bundle";
    } else if (fServices.launchedApplication(path, psn, true, &whyNot) != -1) {
        return true;
    }
    // For example "Tazmet: it is missing from the bundle".
    fLaunchFailure = std::string(resourceName) + ": " + whyNot;
    return false;
}

bool UDCAppController::loadOldConverter() { return LoadConverter("Vorlip", &fOldConverter); }
bool UDCAppController::loadNewConverter() { return LoadConverter("Tazmet", &fNewConverter); }

std::string UDCAppController::CountLine(int32_t count) const {
    return FormatCountLine(fServices.localizedString(kCountFormatKey), count);
}

bool UDCAppController::initOldConverter() {
    // fOldDictionaryWhole is filled by the same request, false whenever the count could not be
    // read.
    auto const count = fRequests.EntryNumber(fOldConverter, &fOldDictionaryWhole);
    // A count of 0 or less is no entry: read as unsigned, -1 would ask for
    // four billion entries.
    if (!count || *count <= 0) {
        fEntryNum = 0;
        fWindow.SetText(fServices.localizedString(kNoEntryKey));
        return false;
    }
    fEntryNum = static_cast<uint32_t>(*count);
    fDisplayString += CountLine(*count);
    fWindow.SetText(fDisplayString);
    return true;
}

bool UDCAppController::procOldConverter(int32_t index) {
    // The unsigned cast makes a negative index fail too: -1 becomes 4294967295, which is never
    // below fEntryNum.
    if (static_cast<uint32_t>(index) >= fEntryNum) return false;
    // The bytes go on as the reader sent them: decoding and encoding again
    // would change some characters, and what is not Shift-JIS is for the
    // converter to log.
    if (auto text = fRequests.ReadEntry(fOldConverter, index)) {
        // Every entry is preceded by a newline, so the text starts with one and entries sit on
        // separate lines.
        fOutputString += '\n';
        fOutputString += *text;
    } else {
        // A missed entry only gets noted; the loop goes on, and the run can no longer count as
        // completed.
        fUnreadEntries.push_back(index);
    }
    return true;
}

bool UDCAppController::procNewConverter() {
    if (auto log = fRequests.Convert(fNewConverter, &fConverterCompleted)) {
        fDisplayString += '\n';
        fDisplayString += DecodeForDisplay(*log);
    } else {
        fLogMissing = true;
    }
    return true;
}

void UDCAppController::EndRunEnablingButton() {
    fWindow.SetProgressVisible(false);
    fWindow.SetButtonEnabled(true);
}

void UDCAppController::AppendTroubleNotes() {
    if (!fUnreadEntries.empty()) {
        fDisplayString += '\n';
        fDisplayString += fServices.localizedString(kUnreadEntriesKey) + " " +
                          platform::FirstNumbersOf(fUnreadEntries, kUnreadEntriesShown);
        if (fUnreadEntries.size() > kUnreadEntriesShown) {
            // kInAllKey is also the fallback format, so a translation that fails the check shows
            // the English "(%d in all)", e.g. "(25 in all)" for 25 unread entries.
            fDisplayString += " " + FormatCountLine(fServices.localizedString(kInAllKey),
                                                    static_cast<int32_t>(fUnreadEntries.size()), kInAllKey);
        }
    }
    if (fLogMissing) {
        fDisplayString += '\n';
        fDisplayString += fServices.localizedString(kNoLogKey);
    }
}

std::string UDCAppController::WithCompanionMessages(std::string text) const {
    // Without a companionMessages service, no messages are added.
    std::string const messages = fServices.companionMessages ? fServices.companionMessages() : std::string();
    if (messages.empty()) return text;
    if (!text.empty()) text += '\n';
    return text + messages;
}

void UDCAppController::ShowLaunchFailure(std::string text) {
    if (!text.empty()) text += '\n';
    text += fServices.localizedString(kCannotLaunchKey) + " " + fLaunchFailure;
    fWindow.SetText(WithCompanionMessages(text));
}

void UDCAppController::doConvert() {
    // Guards against a second press: a run in progress, or a completed run that left the button
    // disabled, does nothing.
    if (!fWindow.IsButtonEnabled()) return;
    fWindow.SetButtonEnabled(false);
    // Each run sends its own entries only, even after a run that failed.
    fOutputString.clear();
    fUnreadEntries.clear();
    fLaunchFailure.clear();
    fLogMissing = false;
    fConverterCompleted = false;
    fRunCompleted = false;

    std::string reason;
    ConversionLock::Outcome const lock =
        fServices.beginConversion ? fServices.beginConversion(&reason) : ConversionLock::Outcome::kHeld;
    if (lock != ConversionLock::Outcome::kHeld) {
        fWindow.SetText(lock == ConversionLock::Outcome::kBusy ? fServices.localizedString(kBusyKey)
                                                               : fServices.localizedString(kNoLockKey) + " " + reason);
        fWindow.SetButtonEnabled(true);
        return;
    }
    // Marked before anything launches, so the window shows only this run's messages.
    if (fServices.markCompanionMessages) fServices.markCompanionMessages();
    RunSteps();
    // Runs after every return from RunSteps, failures included, so the lock is always given back.
    if (fServices.endConversion) fServices.endConversion();
}

void UDCAppController::RunSteps() {
    if (!loadOldConverter()) {
        // An empty text leaves only the launch failure in the window.
        ShowLaunchFailure(std::string());
        fWindow.SetButtonEnabled(true);
        return;
    }
    if (!initOldConverter()) {
        // Why the reader found no entry is in its messages.
        fWindow.SetText(WithCompanionMessages(fWindow.Text()));
        fWindow.SetButtonEnabled(true);
        return;
    }

    fWindow.SetProgressVisible(true);
    for (uint32_t index = 0; index < fEntryNum; ++index) {
        procOldConverter(static_cast<int32_t>(index));
        // Progress is reported after each entry: with 3 entries, 1/3, 2/3, 3/3.
        fWindow.SetProgress(index + 1, fEntryNum);
    }

    std::string writeError;
    // If the lines cannot be written, the converter is never launched; the count line stays above
    // the error.
    if (!fServices.writeEntryLines(fOutputString, &writeError)) {
        fDisplayString += '\n';
        fDisplayString += fServices.localizedString(kCannotWriteKey) + " " + writeError;
        fWindow.SetText(WithCompanionMessages(fDisplayString));
        EndRunEnablingButton();
        return;
    }

    if (!loadNewConverter()) {
        // The count line built so far stays above the launch failure.
        ShowLaunchFailure(fDisplayString);
        EndRunEnablingButton();
        return;
    }
    procNewConverter();
    AppendTroubleNotes();
    // All three must hold: the converter reported completion, no entry was missed, and the count
    // covered the whole dictionary.
    fRunCompleted = fConverterCompleted && fUnreadEntries.empty() && fOldDictionaryWhole;
    std::string const messages = WithCompanionMessages(std::string());
    if (!messages.empty()) fDisplayString += "\n" + messages.substr(0, messages.size() - 1);
    fDisplayString += "\n\n" + fServices.localizedString(kProcEndKey);
    fWindow.SetText(fDisplayString);
    fWindow.SetProgressVisible(false);
    // A completed run is not repeated: the button stays disabled.
}

// Both companions get a quit request whether or not this run launched them, and both text buffers
// are cleared.
void UDCAppController::applicationShouldTerminate() {
    fRequests.Quit(fOldConverter);
    fRequests.Quit(fNewConverter);
    fDisplayString.clear();
    fOutputString.clear();
}

}  // namespace quellit
