// The conversion run against stand-ins for the bundle, the launcher, the two
// companion programs and the file.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "apps/quellit/udc_app_controller.h"
#include "platform/apple_events.h"

namespace quellit {
namespace {

using namespace platform;

// The two pids differ so that each recorded send can be traced to the reader or to the converter.
constexpr uint32_t kVorlipPid = 101;
constexpr uint32_t kTazmetPid = 202;

// Keeps each thing the controller sets, so the tests can read the final window state. The progress
// total is ignored; only the done count is kept.
class RecordingWindow : public ConverterWindow {
public:
    void SetButtonEnabled(bool enabled) override { enabled_ = enabled; }
    bool IsButtonEnabled() const override { return enabled_; }
    void SetProgressVisible(bool visible) override { progressShown_ = visible; }
    void SetProgress(uint32_t done, uint32_t) override { lastProgress_ = done; }
    void SetText(std::string const& text) override { text_ = text; }
    std::string Text() const override { return text_; }

    // Starts enabled, as a window would be before any run.
    bool enabled_ = true;
    bool progressShown_ = false;
    uint32_t lastProgress_ = 0;
    std::string text_;
};

// What the two companion programs answer, and what reached them.
struct FakePrograms {
    // nullopt makes the count reply carry no direct object at all, which is a separate case from a
    // count of zero.
    std::optional<int32_t> count = 3;
    // Any index missing from the map is answered with "e<index>\r". An entry mapped to nullopt
    // gets a reply with no list, so that entry goes unread.
    std::map<int32_t, std::optional<std::string>> entries;  // absent index: "e<index>\r"
    // Passed through into the window text as it stands, tab and carriage return included.
    std::optional<std::string> log = std::string("line\t;; refused\r");
    bool tazmetLaunchRefused = false;
    bool vorlipLaunchRefused = false;
    bool vorlipMissing = false;
    bool writeFails = false;
    bool lockBusy = false;
    // Adds errConversionIncomplete to an otherwise normal convert reply, so the log is still
    // shown.
    bool convertIncomplete = false;      // the converter's reply carries 'errn'
    // Adds errEntriesNotServed next to a valid count, so entries are still read.
    bool oldDictionaryNotWhole = false;  // the reader's count reply carries 'errn'
    // Returned as-is whenever the controller asks for what the companions printed.
    std::string messages;                // what the companion programs printed

    // Count the lock's take and give-back calls, so a test can check they come in pairs.
    int begins = 0;
    int ends = 0;

    std::vector<std::string> launches;
    // Each send is recorded as target pid and event id before the no-process check, so sends that
    // failed show up as pid 0.
    std::vector<std::pair<uint32_t, AEEventID>> sends;
    std::vector<std::string> writes;
    std::vector<long> convertTimeouts;

    ControllerServices Services() {
        ControllerServices services;
        // Giving back an empty path is how a reader missing from the bundle is modelled; every
        // other resource gets a made-up bundle path.
        services.pathForResource = [this](std::string const& name, std::string const& type) -> std::string {
            if (name == "Vorlip" && vorlipMissing) return {};
            return "/bundle/Resources/" + name + "." + type;
        };
        // Keys come back unchanged, so the expected window texts below are the keys themselves.
        services.localizedString = [](std::string const& key) { return key; };
        // Whether the path names the converter is decided by a substring match. A refusal answers
        // -1 with a reason, and success sets psn to that program's fixed pid.
        services.launchedApplication = [this](std::string const& path, ProcessSerialNumber* psn, bool until,
                                              std::string* whyNot) {
            // Every launch from the controller is expected to wait until the program is found.
            EXPECT_TRUE(until);
            launches.push_back(path);
            bool const tazmet = path.find("Tazmet") != std::string::npos;
            if (tazmet ? tazmetLaunchRefused : vorlipLaunchRefused) {
                *whyNot = "it ended before it was ready";
                return -1;
            }
            *psn = ProcessSerialNumber{0, tazmet ? kTazmetPid : kVorlipPid};
            return 1;
        };
        // Each event id gets a reply like the real one would give: a count, one entry as a
        // one-item list, or the conversion log.
        services.sender = [this](AppleEvent const& event, AppleEvent* reply, int32_t, int32_t, long timeout) {
            sends.emplace_back(event.target.lowLongOfPSN, event.eventID);
            if (IsNoProcess(event.target)) return procNotFound;
            *reply = AppleEvent{};
            if (event.eventID == kEventEntryNumber) {
                if (count) reply->PutParam(keyDirectObject, AEMakeLongDesc(*count));
                if (oldDictionaryNotWhole) reply->PutParam(keyErrorNumber, AEMakeLongDesc(errEntriesNotServed));
            } else if (event.eventID == kEventReadEntry) {
                // Stays -1 if the request carries no index.
                int32_t index = -1;
                AEGetLong(*event.FindParam(keyDirectObject), &index);
                auto const found = entries.find(index);
                std::optional<std::string> text =
                    found == entries.end() ? "e" + std::to_string(index) + "\r" : found->second;
                if (text) {
                    AEDesc list = AEMakeListDesc();
                    AEPutDesc(&list, 0, AEMakeDesc(typeWildCard, *text));
                    reply->PutParam(keyDirectObject, list);
                }
            } else if (event.eventID == kEventConvert) {
                // Kept so a test can check that the conversion is sent with no time limit.
                convertTimeouts.push_back(timeout);
                if (log) reply->PutParam(keyDirectObject, AEMakeDesc(typeText, *log));
                if (convertIncomplete) reply->PutParam(keyErrorNumber, AEMakeLongDesc(errConversionIncomplete));
            }
            return noErr;
        };
        // Accepted bytes are kept one string per call, so each run's file can be compared exactly.
        services.writeEntryLines = [this](std::string const& bytes, std::string* error) {
            if (writeFails) {
                *error = "disk full";
                return false;
            }
            writes.push_back(bytes);
            return true;
        };
        // A busy lock refuses the run.
        services.beginConversion = [this](std::string*) {
            ++begins;
            return lockBusy ? ConversionLock::Outcome::kBusy : ConversionLock::Outcome::kHeld;
        };
        services.endConversion = [this] { ++ends; };
        services.companionMessages = [this] { return messages; };
        return services;
    }

    // Tells whether the run got as far as starting the converter.
    bool TazmetLaunched() const {
        for (auto const& path : launches)
            if (path.find("Tazmet") != std::string::npos) return true;
        return false;
    }
};

// The controller is built late, in Start, so that it can take the window and services of an object
// that already exists. The services' lambdas hold the address of programs, so a Scenario must stay
// where it is once started.
struct Scenario {
    FakePrograms programs;
    RecordingWindow window;
    std::optional<UDCAppController> controller;

    // Every test runs the launch hook before doConvert, the same order an application would
    // follow.
    void Start() {
        controller.emplace(window, programs.Services());
        controller->applicationWillFinishLaunching();
    }
    // One run with the stand-ins as `set` leaves them.
    void RunWith(void (*set)(FakePrograms&)) {
        set(programs);
        Start();
        controller->doConvert();
    }
};

// No reply, zero and a negative count all end the run at once. Only the count request is sent,
// nothing is written, the converter is never started, and the button comes back.
TEST(ConversionRun, NoCountEndsTheRunWithNoEntry) {
    struct Case {
        char const* name;
        std::optional<int32_t> count;
    };
    for (Case const& c : {Case{"no reply", std::nullopt}, Case{"zero", 0}, Case{"negative", -1}}) {
        SCOPED_TRACE(c.name);
        Scenario run;
        run.programs.count = c.count;
        run.Start();
        run.controller->doConvert();
        EXPECT_EQ(run.window.Text(), "No Entry.");
        EXPECT_TRUE(run.window.IsButtonEnabled());
        EXPECT_TRUE(run.programs.writes.empty());
        EXPECT_FALSE(run.programs.TazmetLaunched());
        EXPECT_EQ(run.programs.sends.size(), 1u);  // the count request only
    }
}

// The file is "\n" followed by each served entry's text as received, in index order. Unread
// indexes are listed after the log. For example, with 40 entries and 2 to 39 unanswered, the first
// ten are named and then "(38 in all)". Empty text still counts as read, and high bytes pass
// through unchanged.
TEST(ConversionRun, WritesEveryServedEntryAndReportsTheOthers) {
    struct Case {
        char const* name;
        std::map<int32_t, std::optional<std::string>> entries;
        std::string file;
        std::string note;
        int32_t count = 3;
    };
    Case const cases[] = {
        {"all served", {}, "\ne0\r\ne1\r\ne2\r", ""},
        {"second unanswered", {{1, std::nullopt}}, "\ne0\r\ne2\r", "\nEntries not read (index): 1"},
        // A reader that stops answering would otherwise fill the window.
        {"from the third on unanswered",
         [] {
             // Indexes 2 through 39 each map to nullopt: 38 unanswered entries out of 40.
             std::map<int32_t, std::optional<std::string>> lost;
             for (int32_t i = 2; i < 40; ++i) lost[i] = std::nullopt;
             return lost;
         }(),
         "\ne0\r\ne1\r", "\nEntries not read (index): 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, ... (38 in all)", 40},
        {"empty text", {{1, std::string()}}, "\ne0\r\n\ne2\r", ""},
        {"bytes kept as sent", {{0, std::string("\x82\xA0\xFF\r")}}, "\n\x82\xA0\xFF\r\ne1\r\ne2\r", ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario run;
        run.programs.entries = c.entries;
        run.programs.count = c.count;
        run.Start();
        run.controller->doConvert();
        ASSERT_EQ(run.programs.writes.size(), 1u);
        EXPECT_EQ(run.programs.writes[0], c.file);
        // The final text is the count line, then the log, then any unread-entry note, then a blank
        // line and "Proc End".
        EXPECT_EQ(run.window.Text(),
                  "Entry item " + std::to_string(c.count) + ".\nline\t;; refused\r" + c.note + "\n\nProc End");
        // After a finished run the button stays disabled, the progress bar is hidden and the
        // progress count reached the entry count.
        EXPECT_FALSE(run.window.IsButtonEnabled());
        EXPECT_FALSE(run.window.progressShown_);
        EXPECT_EQ(run.window.lastProgress_, static_cast<uint32_t>(c.count));
    }
}

// Every run tries to take the lock once. Only a busy lock leaves nothing to give back, so failures
// after the lock was taken, even an empty count, still give it back once.
TEST(ConversionRun, EachRunSaysWhetherItCompleted) {
    struct Case {
        char const* name;
        void (*set)(FakePrograms&);
        bool completed;
        int ends;  // the lock is given back and the entry lines removed once per run that took it
    };
    Case const cases[] = {
        {"completed", [](FakePrograms&) {}, true, 1},
        {"another run holds the lock", [](FakePrograms& p) { p.lockBusy = true; }, false, 0},
        {"no entry", [](FakePrograms& p) { p.count = 0; }, false, 1},
        {"write failed", [](FakePrograms& p) { p.writeFails = true; }, false, 1},
        {"converter not launched", [](FakePrograms& p) { p.tazmetLaunchRefused = true; }, false, 1},
        {"converter did not complete", [](FakePrograms& p) { p.convertIncomplete = true; }, false, 1},
        {"no log", [](FakePrograms& p) { p.log = std::nullopt; }, false, 1},
        {"an entry not read",
         [](FakePrograms& p) {
             p.entries = {{1, std::nullopt}};
         },
         false, 1},
        {"the old dictionary holds entries its reader cannot serve",
         [](FakePrograms& p) { p.oldDictionaryNotWhole = true; }, false, 1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario run;
        run.RunWith(c.set);
        EXPECT_EQ(run.controller->runCompleted(), c.completed);
        EXPECT_EQ(run.programs.begins, 1);
        EXPECT_EQ(run.programs.ends, c.ends);
    }
}

// The lock is checked before the reader is launched, so a refused run launches nothing and writes
// nothing.
TEST(ConversionRun, ASecondRunIsRefusedBeforeAnythingIsLaunchedOrWritten) {
    Scenario run;
    run.programs.lockBusy = true;
    run.Start();
    run.controller->doConvert();
    EXPECT_EQ(run.window.Text(), "Another conversion is running on this computer; this one did not start.");
    EXPECT_TRUE(run.window.IsButtonEnabled());
    EXPECT_TRUE(run.programs.launches.empty());
    EXPECT_TRUE(run.programs.writes.empty());
}

// The companions' printed messages follow the run's own lines, and "Proc End" comes after them
// when the run got that far.
TEST(ConversionRun, TheCompanionProgramsMessagesAreShown) {
    struct Case {
        char const* name;
        void (*set)(FakePrograms&);
        std::string text;
    };
    Case const cases[] = {
        {"completed", [](FakePrograms&) {}, "Entry item 3.\nline\t;; refused\r\nTazmet: a note\n\nProc End"},
        {"no entry", [](FakePrograms& p) { p.count = std::nullopt; }, "No Entry.\nTazmet: a note\n"},
        {"converter not launched", [](FakePrograms& p) { p.tazmetLaunchRefused = true; },
         "Entry item 3.\nA companion program could not start: Tazmet: it ended before it was ready\nTazmet: a note\n"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario run;
        run.programs.messages = "Tazmet: a note\n";
        run.RunWith(c.set);
        EXPECT_EQ(run.window.Text(), c.text);
    }
}

// A reader failure comes before the count is read, so there is no "Entry item" line. A converter
// failure comes after it.
TEST(ConversionRun, ACompanionThatCannotStartIsNamedWithTheReason) {
    struct Case {
        char const* name;
        void (*set)(FakePrograms&);
        std::string text;
    };
    Case const cases[] = {
        {"reader missing from the bundle", [](FakePrograms& p) { p.vorlipMissing = true; },
         "A companion program could not start: Vorlip: it is missing from the bundle"},
        {"reader refused", [](FakePrograms& p) { p.vorlipLaunchRefused = true; },
         "A companion program could not start: Vorlip: it ended before it was ready"},
        {"converter refused", [](FakePrograms& p) { p.tazmetLaunchRefused = true; },
         "Entry item 3.\nA companion program could not start: Tazmet: it ended before it was ready"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario run;
        run.RunWith(c.set);
        EXPECT_EQ(run.window.Text(), c.text);
        EXPECT_TRUE(run.window.IsButtonEnabled());
        EXPECT_FALSE(run.controller->runCompleted());
    }
}

// A missing log has its own line. The one recorded timeout shows that the conversion was sent
// exactly once.
TEST(ConversionRun, FinalTextWithoutALog) {
    Scenario run;
    run.programs.log = std::nullopt;
    run.Start();
    run.controller->doConvert();
    EXPECT_EQ(run.window.Text(), "Entry item 3.\nThe converter returned no log.\n\nProc End");
    // The conversion waits as long as it takes.
    EXPECT_EQ(run.programs.convertTimeouts, std::vector<long>{kNoTimeOut});
}

// The first run fails at the converter launch. That failure re-enables the button and hides the
// progress, so a second press can run in full.
TEST(ConversionRun, ARunAfterAFailedLaunchSendsEachEntryOnce) {
    Scenario run;
    run.programs.tazmetLaunchRefused = true;
    run.Start();
    run.controller->doConvert();
    EXPECT_TRUE(run.window.IsButtonEnabled());
    EXPECT_FALSE(run.window.progressShown_);

    run.programs.tazmetLaunchRefused = false;
    run.programs.sends.clear();
    run.controller->doConvert();
    // The first run had already written its file before the converter failed, so this run's file
    // is the second one.
    ASSERT_EQ(run.programs.writes.size(), 2u);
    EXPECT_EQ(run.programs.writes[1], "\ne0\r\ne1\r\ne2\r");
    EXPECT_FALSE(run.window.IsButtonEnabled());
    // The reader the first run launched is asked to quit before this run
    // launches its own; only that one is talked to afterwards.
    ASSERT_FALSE(run.programs.sends.empty());
    EXPECT_EQ(run.programs.sends.front(), std::make_pair(kVorlipPid, kEventQuit));
}

// The file is written before the converter is launched, so a failed write means the converter
// never starts.
TEST(ConversionRun, AFailedWriteEndsTheRunWithAMessage) {
    Scenario run;
    run.programs.writeFails = true;
    run.Start();
    run.controller->doConvert();
    EXPECT_EQ(run.window.Text(), "Entry item 3.\nThe entry lines could not be written: disk full");
    EXPECT_TRUE(run.window.IsButtonEnabled());
    EXPECT_FALSE(run.programs.TazmetLaunched());
}

// The reader's path is looked up before any launch or send, so a missing reader stops everything.
TEST(ConversionRun, MissingReaderEndsTheRunBeforeAnySend) {
    Scenario run;
    run.programs.vorlipMissing = true;
    run.Start();
    run.controller->doConvert();
    EXPECT_TRUE(run.window.IsButtonEnabled());
    EXPECT_TRUE(run.programs.sends.empty());
    EXPECT_TRUE(run.programs.launches.empty());
}

// A finished run leaves the button disabled, so a second press must send nothing more.
TEST(ConversionRun, PressingWhileDisabledDoesNothing) {
    Scenario run;
    run.Start();
    run.controller->doConvert();
    auto const sendsAfterRun = run.programs.sends.size();
    run.controller->doConvert();
    EXPECT_EQ(run.programs.sends.size(), sendsAfterRun);
}

// With no program launched both targets are no process, so each quit goes to pid 0 and fails. The
// fake still records both sends.
TEST(ConversionRun, QuittingWithoutARunSendsTwoFailingQuits) {
    Scenario run;
    run.Start();
    run.controller->applicationShouldTerminate();
    ASSERT_EQ(run.programs.sends.size(), 2u);
    for (auto const& [pid, id] : run.programs.sends) {
        EXPECT_EQ(pid, 0u);
        EXPECT_EQ(id, kEventQuit);
    }
    // The real sender refuses {0, 0} itself, before any system call.
    EXPECT_EQ(AESend(AppleEvent{}, nullptr, kAENoReply, kAENormalPriority, kAEDefaultTimeout), procNotFound);
}

// Quitting after a run asks the reader first, then the converter.
TEST(ConversionRun, QuittingAfterARunAsksBothProgramsToQuit) {
    Scenario run;
    run.Start();
    run.controller->doConvert();
    run.programs.sends.clear();
    run.controller->applicationShouldTerminate();
    std::vector<std::pair<uint32_t, AEEventID>> const expected{{kVorlipPid, kEventQuit}, {kTazmetPid, kEventQuit}};
    EXPECT_EQ(run.programs.sends, expected);
}

}  // namespace
}  // namespace quellit
