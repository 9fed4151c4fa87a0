#include "platform/launch_report.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// The pipe named in the environment, taken once; the name is removed so
// that nothing this program starts takes it for its own.  -1 when there is
// none, or when the descriptor named is not a pipe.
int TakeReportPipe() {
    char const* value = std::getenv(kLaunchReportVariable);
    if (value == nullptr) return -1;
    char* end = nullptr;
    long const fd = std::strtol(value, &end, 10);
    bool const named = end != value && *end == '\0' && fd > 2 && fd < 1024;
    unsetenv(kLaunchReportVariable);
    struct stat info {};
    if (!named || fstat(static_cast<int>(fd), &info) != 0 || !S_ISFIFO(info.st_mode)) return -1;
    return static_cast<int>(fd);
}

int& ReportPipe() {
    static int fd = TakeReportPipe();
    return fd;
}

void CloseReportPipe() {
    int& fd = ReportPipe();
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

void ReportServing() { CloseReportPipe(); }

void ReportCannotServe(std::string const& reason) {
    int const fd = ReportPipe();
    if (fd < 0) std::fprintf(stderr, "%s\n", reason.c_str());
    std::size_t sent = 0;
    while (fd >= 0 && sent < reason.size()) {
        ssize_t const wrote = write(fd, reason.data() + sent, reason.size() - sent);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) break;
        sent += static_cast<std::size_t>(wrote);
    }
    CloseReportPipe();
}

}  // namespace platform
