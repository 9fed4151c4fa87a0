#pragma once
// How a launched program tells its launcher that its start went wrong.  The
// launcher hands it the writing end of a pipe and names the descriptor in
// the environment (kLaunchReportVariable); the program writes the reason it
// cannot serve there before it ends, or closes the pipe once it serves.  A
// program started any other way has no such pipe and reports nothing.
#include <string>

namespace platform {

inline constexpr char kLaunchReportVariable[] = "TOVIKAN_LAUNCH_REPORT_FD";

// The program serves: the pipe is closed.
void ReportServing();
// The program cannot serve, for `reason`: written to the pipe, which is
// then closed, or to standard error when there is no pipe.
void ReportCannotServe(std::string const& reason);

}  // namespace platform
