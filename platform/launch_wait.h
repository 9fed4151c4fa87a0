#pragma once
// Waiting for a launched program to serve: it has registered, or it has
// ended or not got ready in time, and then why.
#include <sys/types.h>

#include <string>

#include "platform/process_list.h"

namespace platform {

// True once the program has registered.  False, with the reason in
// *whyNot, when it ended first (what it wrote on the report pipe `reportFd`,
// which is read without blocking, else how it ended) or did not register
// within 10 seconds (it is then stopped).  A program of the launcher's own
// (kWhileLauncherLives) that did not get ready has been reaped on return.
bool AwaitRegistration(pid_t pid, ProgramLife life, int reportFd, std::string* whyNot);

}  // namespace platform
