// Serving events: listen on this process's socket in the runtime folder and
// answer events one at a time on the calling thread.  A sender may keep its
// connection open for further events, so several connections are watched;
// frames and replies move as far as each socket lets them without waiting,
// so that a sender that stalls mid-frame holds up nobody else.
#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ae_frame.h"
#include "platform/apple_events.h"
#include "platform/event_connection.h"
#include "platform/event_wait.h"
#include "platform/launch_report.h"
#include "platform/process_list_registry.h"
#include "platform/runtime_folder.h"
#include "platform/socket_io.h"

namespace platform {

namespace {

// A frame or reply under way that moves no byte for this long is given up,
// with its connection.
constexpr auto kStallLimit = std::chrono::milliseconds(10000);
// What a reply still going out when the server ends may take to leave.
constexpr auto kFinalFlushLimit = std::chrono::milliseconds(2000);
// Connections kept open at most; the one idle longest goes first.
constexpr std::size_t kMaxConnections = 32;
constexpr AEEventClass kReplyEventClass = FourCC("aevt");
constexpr AEEventID kReplyEventID = FourCC("ansr");

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fFd(fd) {}
    ~FileDescriptor() {
        if (fFd >= 0) close(fFd);
    }
    FileDescriptor(FileDescriptor const&) = delete;
    FileDescriptor& operator=(FileDescriptor const&) = delete;
    int fd() const { return fFd; }

private:
    int fFd;
};

// The listening socket and the registration that announces it; both go
// when this goes.
class Listener {
public:
    Listener(std::string folder, std::string const& bundleFileName)
        : fFolder(std::move(folder)), fSocket(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        std::string const path = SocketPath(fFolder, getpid());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path) {
            fProblem = "cannot listen in " + fFolder + " (its path is too long)";
            return;
        }
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        unlink(path.c_str());  // left by an earlier holder of our process id
        if (fSocket.fd() < 0 || bind(fSocket.fd(), reinterpret_cast<sockaddr const*>(&address), sizeof address) != 0) {
            fProblem = "cannot listen in " + fFolder + " (" + std::strerror(errno) + ")";
            return;
        }
        fBound = true;
        std::string error;
        if (listen(fSocket.fd(), SOMAXCONN) != 0) {
            fProblem = "cannot listen in " + fFolder + " (" + std::strerror(errno) + ")";
        } else if (!WriteRegistration(fFolder, bundleFileName, &error)) {
            fProblem = "cannot register in " + fFolder + " (" + error + ")";
        }
    }
    ~Listener() {
        if (fBound) RemoveRegistration(fFolder, getpid());
    }
    Listener(Listener const&) = delete;
    Listener& operator=(Listener const&) = delete;
    // Empty once it listens and is registered; else why it is not.
    std::string const& Problem() const { return fProblem; }
    int fd() const { return fSocket.fd(); }

private:
    std::string fFolder;
    FileDescriptor fSocket;
    bool fBound = false;
    std::string fProblem;
};

// A bundle file name becomes one line of the registration and names no
// other folder.
bool IsPlainFileName(std::string const& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\n\r", 0) == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// A connection and what the wait watches it for.
struct ServedConnection {
    EventConnection connection;
    uint32_t watchedFor;
};

uint32_t WantedWatch(EventConnection const& connection) { return connection.Sending() ? EPOLLOUT : EPOLLIN; }

// Takes one waiting connection off the listener; a peer of another user is
// closed at once.
void AcceptOne(Listener const& listener, EventWait* wait, std::vector<ServedConnection>* connections) {
    int const fd = accept4(listener.fd(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    pid_t const sender = SameUserPeer(fd);
    if (sender == 0 || !wait->Watch(fd, EPOLLIN)) {
        close(fd);
        return;
    }
    if (connections->size() >= kMaxConnections) connections->erase(connections->begin());
    connections->push_back(ServedConnection{EventConnection(fd, sender), EPOLLIN});
}

// A connection that has a whole frame to answer without reading more.
bool HasFrameWaiting(EventConnection const& connection) {
    return !connection.Sending() && connection.Buffered() == EventConnection::Step::kFrameReady;
}

// How long the loop may wait, in milliseconds: not at all while a frame
// waits to be answered, else until the first frame or reply under way
// would count as stalled; without limit (-1) when none is.
int WaitLimit(std::vector<ServedConnection> const& connections) {
    auto earliest = EventConnection::Clock::time_point::max();
    for (ServedConnection const& served : connections) {
        if (HasFrameWaiting(served.connection)) return 0;
        earliest = std::min(earliest, served.connection.StallTime(kStallLimit));
    }
    if (earliest == EventConnection::Clock::time_point::max()) return -1;
    auto const left = std::chrono::ceil<std::chrono::milliseconds>(earliest - EventConnection::Clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, kStallLimit.count()));
}

}  // namespace

AppleEventManager& AppleEventManager::Shared() {
    static AppleEventManager manager;
    return manager;
}

void AppleEventManager::SetEventHandler(AEEventClass eventClass, AEEventID eventID, Handler handler) {
    for (HandlerEntry& entry : fHandlers) {
        if (entry.eventClass == eventClass && entry.eventID == eventID) {
            entry.handler = std::move(handler);
            return;
        }
    }
    fHandlers.push_back(HandlerEntry{eventClass, eventID, std::move(handler)});
}

void AppleEventManager::Terminate() { fTerminateRequested = true; }

void AppleEventManager::Dispatch(AppleEvent const& event, pid_t sender, AppleEvent* reply) {
    reply->eventClass = kReplyEventClass;
    reply->eventID = kReplyEventID;
    reply->target = ProcessSerialNumber{0, static_cast<uint32_t>(sender)};
    reply->returnID = event.returnID;
    reply->transactionID = event.transactionID;
    reply->parameters.clear();
    for (HandlerEntry const& entry : fHandlers) {
        if (entry.eventClass != event.eventClass || entry.eventID != event.eventID) continue;
        try {
            entry.handler(event, reply);
        } catch (...) {
            // Whatever the handler left half-made is not an answer.
            reply->parameters.clear();
            reply->PutParam(keyErrorNumber, AEMakeLongDesc(errAEEventFailed));
        }
        return;
    }
    reply->PutParam(keyErrorNumber, AEMakeLongDesc(errAEEventNotHandled));
}

bool AppleEventManager::Advance(EventConnection& connection) {
    using Step = EventConnection::Step;
    if (connection.Sending()) return connection.WriteSome() != Step::kDrop;
    // A frame that came in with the previous one is answered before more is
    // read.
    Step step = connection.Buffered();
    if (step == Step::kKeep) step = connection.ReadSome();
    if (step != Step::kFrameReady) return step != Step::kDrop;
    std::string_view const frame = connection.Frame();
    bool const decoded = AEDecodeEvent(frame.data(), frame.size(), &fEvent);
    connection.DropFrame();
    if (!decoded) return false;
    // A sender that asked for no reply has closed already; the failed write
    // ends that connection and nothing else.
    Dispatch(fEvent, connection.Sender(), &fReply);
    EncodeEventFrame(fReply, fReply.returnID, connection.ReplyBuffer());
    return connection.SendReply() != Step::kDrop;
}

int AppleEventManager::Run(std::string const& bundleFileName) {
    fTerminateRequested = false;
    std::string whyNot;
    std::string const folder = ServingRuntimeFolder(&whyNot);
    if (!IsPlainFileName(bundleFileName)) whyNot = "\"" + bundleFileName + "\" is no bundle file name";
    if (folder.empty() || !IsPlainFileName(bundleFileName)) {
        ReportCannotServe(whyNot);
        return errAERegistrationFailed;
    }
    EventWait wait;
    if (!wait.Ready()) {
        ReportCannotServe(std::string("cannot wait for events (") + std::strerror(errno) + ")");
        return errAERegistrationFailed;
    }
    Listener listener(folder, bundleFileName);
    std::string problem = listener.Problem();
    if (problem.empty() && !wait.Watch(listener.fd(), EPOLLIN)) {
        problem = std::string("cannot wait for events (") + std::strerror(errno) + ")";
    }
    if (!problem.empty()) {
        ReportCannotServe(problem);
        return errAERegistrationFailed;
    }
    ReportServing();
    std::vector<ServedConnection> connections;
    std::vector<int> ready;
    while (!fTerminateRequested && !wait.StopRequested()) {
        if (!wait.Wait(WaitLimit(connections), &ready)) break;
        auto const isReady = [&ready](int fd) { return std::find(ready.begin(), ready.end(), fd) != ready.end(); };
        // Connections first, oldest first; each ready one moves one step.
        // The clock is read only when something is under way.
        std::optional<EventConnection::Clock::time_point> now;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            ServedConnection& served = connections[i];
            bool keep = true;
            bool const due = isReady(served.connection.fd()) || HasFrameWaiting(served.connection);
            if (!fTerminateRequested && due) keep = Advance(served.connection);
            if (keep && WantedWatch(served.connection) != served.watchedFor) {
                served.watchedFor = WantedWatch(served.connection);
                keep = wait.Change(served.connection.fd(), served.watchedFor);
            }
            auto const stallTime = served.connection.StallTime(kStallLimit);
            if (keep && stallTime != EventConnection::Clock::time_point::max()) {
                if (!now) now = EventConnection::Clock::now();
                keep = stallTime > *now;
            }
            if (keep) connections[kept++] = std::move(served);
        }
        connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(kept), connections.end());
        if (!fTerminateRequested && isReady(listener.fd())) AcceptOne(listener, &wait, &connections);
    }
    // Replies already made still go out.
    for (ServedConnection& served : connections) served.connection.Flush(kFinalFlushLimit);
    fTerminateRequested = false;
    return noErr;
}

}  // namespace platform
