// Launching a companion program and finding its process by bundle name
// and the process id the launch gave.
#include <chrono>
#include <thread>

#include "apps/quellit/tovik_common_module.h"
#include "platform/process_list.h"

namespace quellit {

using platform::ProcessSerialNumber;

namespace {

// A launched program may take a while to show in the process list.
constexpr int kLooks = 20;
constexpr double kSecondsBetweenLooks = 3.0;

std::string LastPathComponent(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::string::size_type const slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Walks the process list from its start to the first process `wanted`
// takes (by its bundle file name and serial number): noErr with *psn
// naming it, else procNotFound with *psn naming no process.
int FindProcess(std::function<bool(std::string const&, ProcessSerialNumber const&)> const& wanted,
                ProcessSerialNumber* psn, ProcessServices const& services) {
    *psn = ProcessSerialNumber{};
    while (!TovikCommonModule::GetNextPSN(psn, services)) {
        std::string bundleFileName;
        if (services.bundleFileName(*psn, &bundleFileName) != platform::noErr) continue;
        if (!bundleFileName.empty() && wanted(bundleFileName, *psn)) return platform::noErr;
    }
    return platform::procNotFound;
}

}  // namespace

ProcessServices const& ProcessServices::Real() {
    static ProcessServices const real{
        [](std::string const& bundlePath, std::string* whyNot) {
            return platform::LaunchApplication(bundlePath, whyNot, platform::ProgramLife::kWhileLauncherLives);
        },
        &platform::GetNextProcess,
        &platform::GetProcessBundleFileName,
        [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); },
    };
    return real;
}

int32_t TovikCommonModule::LaunchedApplication(std::string const& bundlePath, ProcessSerialNumber* psn, bool until,
                                               std::string* whyNot, ProcessServices const& services) {
    std::string reason;
    pid_t const launched = services.launch(bundlePath, &reason);
    if (launched <= 0) {
        if (whyNot != nullptr) *whyNot = reason;
        return -1;
    }
    std::string const name = LastPathComponent(bundlePath);
    auto const ours = [&name, launched](std::string const& bundleFileName, ProcessSerialNumber const& candidate) {
        return bundleFileName == name && candidate == ProcessSerialNumber{0, static_cast<uint32_t>(launched)};
    };
    for (int look = 0; look < kLooks; ++look) {
        if (FindProcess(ours, psn, services) == platform::noErr) return 1;
        if (!until) return 0;
        services.sleep(kSecondsBetweenLooks);
    }
    return 0;
}

bool TovikCommonModule::TargetApplicationName(std::string const& bundleFileName, ProcessSerialNumber* psn,
                                              ProcessServices const& services) {
    return GetPSN2Name(bundleFileName, psn, services) == platform::noErr;
}

bool TovikCommonModule::GetNextPSN(ProcessSerialNumber* psn, ProcessServices const& services) {
    if (services.nextProcess(psn) == platform::noErr) return false;
    // Any failure ends the walk, so that no caller can loop on it.
    *psn = ProcessSerialNumber{};
    return true;
}

int TovikCommonModule::GetPSN2Name(std::string const& name, ProcessSerialNumber* psn, ProcessServices const& services) {
    return FindProcess([&name](std::string const& bundleFileName, ProcessSerialNumber const&) {
        return bundleFileName == name;
    }, psn, services);
}

}  // namespace quellit
