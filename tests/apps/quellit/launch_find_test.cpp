// Launching a companion program and finding its process, against a fake
// process list, a fake launcher and a clock that never sleeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/quellit/tovik_common_module.h"

namespace quellit {
namespace {

using platform::ProcessSerialNumber;

// An empty bundleFileName makes the fake's name lookup answer procNotFound for that process, so a
// walk must get past a process whose name cannot be read.
struct FakeProcess {
    uint32_t pid;
    std::string bundleFileName;  // "" gives an error when asked
};

// A process list that can grow once the launch has been looked for a few
// times, and a record of what was asked of it.
class FakeSystem {
public:
    // When false, the launch records the path, writes a reason into whyNot and answers 0.
    bool launchAccepted = true;
    uint32_t launchedPid = 7;  // what the launch answers
    std::vector<FakeProcess> processes;
    // These are held back from every walk until the walk counter reaches appearsAtLook; with the
    // default 1 they show on the first walk.
    std::vector<FakeProcess> launched;  // appear at look number appearsAtLook
    int appearsAtLook = 1;

    // Counts walks, not steps: it rises only when a walk starts from no process.
    int looks = 0;
    std::vector<std::string> launchedPaths;
    std::vector<double> sleeps;

    ProcessServices Services() {
        ProcessServices services;
        // Every launch is recorded, refused or not, so a test can check that only one launch was
        // made.
        services.launch = [this](std::string const& path, std::string* whyNot) -> pid_t {
            launchedPaths.push_back(path);
            if (launchAccepted) return static_cast<pid_t>(launchedPid);
            *whyNot = "the program is missing";
            return 0;
        };
        services.nextProcess = [this](ProcessSerialNumber* psn) { return Next(psn); };
        // Looks only among processes the current walk can see, so a launched process has no name
        // until it appears.
        services.bundleFileName = [this](ProcessSerialNumber const& psn, std::string* name) {
            for (FakeProcess const& p : Visible()) {
                if (p.pid == psn.lowLongOfPSN && !p.bundleFileName.empty()) {
                    *name = p.bundleFileName;
                    return platform::noErr;
                }
            }
            return platform::procNotFound;
        };
        // Records the wait instead of sleeping, so a test can count the pauses between looks.
        services.sleep = [this](double seconds) { sleeps.push_back(seconds); };
        return services;
    }

private:
    // Processes that were running before the launch always come first, then the launched ones. For
    // example, with appearsAtLook 3 the first two walks see only the earlier processes.
    std::vector<FakeProcess> Visible() const {
        std::vector<FakeProcess> visible = processes;
        if (looks >= appearsAtLook) visible.insert(visible.end(), launched.begin(), launched.end());
        return visible;
    }

    // Answers the process after the one whose pid is in psn, starting from the first when psn
    // names no process. At the end of the list, or when psn's pid is not listed, psn is reset to
    // no process and procNotFound is returned.
    int Next(ProcessSerialNumber* psn) {
        if (platform::IsNoProcess(*psn)) ++looks;  // every walk starts from no process
        std::vector<FakeProcess> const visible = Visible();
        bool passedCurrent = platform::IsNoProcess(*psn);
        for (FakeProcess const& p : visible) {
            if (passedCurrent) {
                *psn = ProcessSerialNumber{0, p.pid};
                return platform::noErr;
            }
            passedCurrent = p.pid == psn->lowLongOfPSN;
        }
        *psn = ProcessSerialNumber{};
        return platform::procNotFound;
    }
};

// In "shows on the third look", walks 1 and 2 miss pid 7 and each is followed by a 3-second sleep,
// and walk 3 finds it: 3 looks, 2 sleeps. In "renamed bundle never found", all 20 looks fail and
// each one is followed by a sleep. A refused launch answers -1 and makes no look. With until false
// there is a single look and no sleep.
TEST(LaunchFindTest, LaunchAndLookCountsSleepsAndResults) {
    struct Case {
        char const* what;
        bool launchAccepted;
        std::vector<FakeProcess> launched;
        int appearsAtLook;
        bool until;
        std::string path;
        int32_t expectedResult;
        uint32_t expectedPid;
        int expectedLooks;
        std::size_t expectedSleeps;
    } const cases[] = {
        {"found at once", true, {{7, "Vorlip.app"}}, 1, true, "/b/Resources/Vorlip.app", 1, 7, 1, 0},
        {"trailing slash", true, {{7, "Vorlip.app"}}, 1, true, "/b/Resources/Vorlip.app/", 1, 7, 1, 0},
        {"one look without until", true, {{7, "Vorlip.app"}}, 2, false, "/b/Vorlip.app", 0, 0, 1, 0},
        {"shows on the third look", true, {{7, "Vorlip.app"}}, 3, true, "/b/Vorlip.app", 1, 7, 3, 2},
        {"renamed bundle never found", true, {{7, "Vorlip.app"}}, 1, true, "/b/Renamed.app", 0, 0, 20, 20},
        {"launch refused", false, {{7, "Vorlip.app"}}, 1, true, "/b/Vorlip.app", -1, 99, 0, 0},
    };
    for (Case const& c : cases) {
        FakeSystem system;
        system.launchAccepted = c.launchAccepted;
        // The Finder entry and the nameless pid 5 come before the launched process, so the search
        // has to skip a wrong name and a failed name lookup.
        system.processes = {{3, "Finder.app"}, {5, ""}};
        system.launched = c.launched;
        system.appearsAtLook = c.appearsAtLook;
        // Starting from 99 shows that a refused launch leaves psn as it was, while a search that
        // finds nothing clears it to 0.
        ProcessSerialNumber psn{0, 99};

        std::string whyNot;
        EXPECT_EQ(TovikCommonModule::LaunchedApplication(c.path, &psn, c.until, &whyNot, system.Services()),
                  c.expectedResult)
            << c.what;
        // The reason is filled in only for a refused launch, never for a search that merely fails.
        EXPECT_EQ(whyNot, c.expectedResult == -1 ? "the program is missing" : "") << c.what;
        EXPECT_EQ(psn.lowLongOfPSN, c.expectedPid) << c.what;
        EXPECT_EQ(system.looks, c.expectedLooks) << c.what;
        EXPECT_EQ(system.sleeps, std::vector<double>(c.expectedSleeps, 3.0)) << c.what;
        // One launch per call, however many times the search then looks.
        EXPECT_EQ(system.launchedPaths, std::vector<std::string>{c.path}) << c.what;
    }
}

// A program of the same name that was running before the launch (left by
// another run, serving another dictionary) is never taken for the one this
// launch started, wherever it stands in the list.
TEST(LaunchFindTest, OnlyTheProcessTheLaunchStartedIsFound) {
    // The process list already holds pids 4 and 9 with the launched program's name. The launch
    // answers pid 7, so a same-named process with any other pid is passed over.
    struct Case {
        char const* what;
        std::vector<FakeProcess> launched;
        int32_t expectedResult;
        uint32_t expectedPid;
    } const cases[] = {
        {"the launched one after an earlier one", {{7, "Vorlip.app"}}, 1, 7},
        {"the launched one never shows", {}, 0, 0},
    };
    for (Case const& c : cases) {
        FakeSystem system;
        system.processes = {{4, "Vorlip.app"}, {9, "Vorlip.app"}};
        system.launched = c.launched;
        ProcessSerialNumber psn;
        // A null whyNot is passed because here the launch is always accepted and never writes a
        // reason.
        EXPECT_EQ(TovikCommonModule::LaunchedApplication("/b/Vorlip.app", &psn, true, nullptr, system.Services()),
                  c.expectedResult)
            << c.what;
        EXPECT_EQ(psn.lowLongOfPSN, c.expectedPid) << c.what;
    }
}

TEST(LaunchFindTest, ProcessWalkFindsTheFirstMatchAndSkipsNamelessProcesses) {
    FakeSystem system;
    system.processes = {{3, ""}, {4, "Tazmet.app"}, {5, "Tazmet.app"}};
    ProcessServices const services = system.Services();
    ProcessSerialNumber psn;

    EXPECT_EQ(TovikCommonModule::GetPSN2Name("Tazmet.app", &psn, services), platform::noErr);
    EXPECT_EQ(psn.lowLongOfPSN, 4u);
    EXPECT_TRUE(TovikCommonModule::TargetApplicationName("Tazmet.app", &psn, services));
    EXPECT_EQ(psn.lowLongOfPSN, 4u);

    EXPECT_EQ(TovikCommonModule::GetPSN2Name("Vorlip.app", &psn, services), platform::procNotFound);
    EXPECT_TRUE(platform::IsNoProcess(psn));
    EXPECT_FALSE(TovikCommonModule::TargetApplicationName("", &psn, services));
    EXPECT_TRUE(platform::IsNoProcess(psn));
}

// GetNextPSN answers false while it yields a process and true once the list is used up. Starting
// from a default psn it walks 3, then 4, then ends.
TEST(LaunchFindTest, GetNextPSNIsTrueOnlyAtTheEndOfTheList) {
    FakeSystem system;
    system.processes = {{3, "A.app"}, {4, "B.app"}};
    ProcessServices const services = system.Services();
    ProcessSerialNumber psn;
    std::vector<uint32_t> walked;
    while (!TovikCommonModule::GetNextPSN(&psn, services)) walked.push_back(psn.lowLongOfPSN);
    EXPECT_EQ(walked, (std::vector<uint32_t>{3, 4}));
    EXPECT_TRUE(platform::IsNoProcess(psn));

    // A failing platform ends the walk too, with no process named.
    ProcessServices failing = services;
    // This platform never touches psn, so the reset to no process checked below comes from
    // GetNextPSN itself.
    failing.nextProcess = [](ProcessSerialNumber*) { return platform::connectionInvalid; };
    psn = ProcessSerialNumber{0, 3};
    EXPECT_TRUE(TovikCommonModule::GetNextPSN(&psn, failing));
    EXPECT_TRUE(platform::IsNoProcess(psn));
}

}  // namespace
}  // namespace quellit
