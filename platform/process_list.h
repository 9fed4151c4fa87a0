#pragma once
// Launching program bundles and walking the list of running programs.  A
// program is "running" while it is registered in the per-user runtime folder
// (AppleEventManager::Run registers it) and its process is alive.
#include <sys/types.h>

#include <string>

#include "platform/process_serial_number.h"

namespace platform {

// How long a launched program may run.
enum class ProgramLife {
    // Until the launcher ends, however it ends (kill -9 included): the
    // program is the launcher's child and is sent SIGTERM when the thread
    // that launched it ends.  A front end launches its companions so.
    kWhileLauncherLives,
    // On after the launcher (the command-line sender, whose later calls
    // find the program by name): nobody's child.
    kDetached,
};

// Launches the program of a bundle folder ("…/Vorlip.app" runs
// "…/Vorlip.app/Vorlip") in a session of its own, and returns once it has
// registered, so that the first look finds it: its process id, or 0 when it
// could not be started, with the reason in *whyNot (when given): no usable
// runtime folder, the program missing or not executable, the program ended
// before it registered (what it said, or how it ended), or it did not
// register within 10 seconds (it is then stopped).
// What the program prints (standard output and error) is appended to its
// messages file (ProgramMessagesPath), so that the launcher can show it.
pid_t LaunchApplication(std::string const& bundlePath, std::string* whyNot = nullptr,
                        ProgramLife life = ProgramLife::kWhileLauncherLives);

// The file that collects the messages of a launched program ("Vorlip") in
// the runtime folder; empty when there is no runtime folder.
std::string ProgramMessagesPath(std::string const& programName);

// Advances *psn to the next running program in ascending process order,
// starting after {0, 0}.  procNotFound at the end of the list, with *psn back
// to {0, 0}.  Stale registrations (process gone) are skipped.
int GetNextProcess(ProcessSerialNumber* psn);

// The bundle file name ("Tazmet.app") the program registered under.
int GetProcessBundleFileName(ProcessSerialNumber const& psn, std::string* bundleFileName);

}  // namespace platform
