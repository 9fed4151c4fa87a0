#pragma once
// Making the process of a launched program: the fork, and what the new
// process does up to the exec of the program.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/process_list.h"

namespace platform {

struct ProgramStart {
    std::string program;            // the executable's path
    std::vector<std::string> environment;  // NAME=value, as the program gets it
    int messages = -1;              // becomes its standard output and error; -1: /dev/null
    int reportPipe = -1;            // the writing end of the launch report pipe (descriptor 3); -1: none
    ProgramLife life = ProgramLife::kWhileLauncherLives;
};

// The descriptor the program finds its launch report pipe on.
constexpr int kReportDescriptor = 3;

// The new process's id, or 0 when none could be made.  With
// kWhileLauncherLives it is this process's child and is sent SIGTERM when
// the thread calling this ends (however it ends); the caller reaps it.
// With kDetached it is nobody's child.  Either way it runs in a session of
// its own, its signal state reset, holding none of the caller's descriptors
// but the two given.
pid_t StartProgram(ProgramStart const& start);

}  // namespace platform
