// Request/reply round trips shaped like the front end's entry reads: a
// 'long' index out, a list of one untyped ~60-byte text back, against a
// server forked for the run.  Beside them, the floor: a bare ping-pong of
// the same bytes over a socket pair, each side polling, reading and
// answering, with no messaging layer at all.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/apple_events.h"
#include "platform/process_list.h"

namespace {

using namespace platform;

constexpr std::size_t kEntryTextBytes = 60;
constexpr int kRoundTrips = 30000;

// The reader program makes its line from the dictionary; this one copies a
// line made once, so that what is measured is the messaging.
void AnswerReadEntry(AppleEvent const& event, AppleEvent* reply) {
    static std::string const line = [] {
        std::string text = "headword\tnoun\tNOUN\t\x96\xbc\x8e\x8c\t";
        text.resize(kEntryTextBytes - 1, 'x');
        return text + '\r';
    }();
    AEDesc index;
    int32_t value = 0;
    if (AEGetParamDesc(event, keyDirectObject, typeSInt32, &index) != noErr || !AEGetLong(index, &value)) return;
    AEDesc list = AEMakeListDesc();
    AEPutDesc(&list, 0, AEMakeDesc(typeWildCard, line));
    reply->PutParam(keyDirectObject, std::move(list));
}

bool IsRegistered(pid_t pid) {
    ProcessSerialNumber psn;
    while (GetNextProcess(&psn) == noErr) {
        if (psn.lowLongOfPSN == static_cast<uint32_t>(pid)) return true;
    }
    return false;
}

// A serving child in a runtime folder of its own, ended with the run.
class ServerForRun {
public:
    ServerForRun() {
        char pattern[] = "/tmp/aebench.XXXXXX";
        folder_ = mkdtemp(pattern);
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        pid_ = fork();
        if (pid_ == 0) {
            AppleEventManager& manager = AppleEventManager::Shared();
            manager.SetEventHandler(kConverterEventClass, kEventReadEntry, AnswerReadEntry);
            _exit(manager.Run("Bench.app") == noErr ? 0 : 1);
        }
        while (!IsRegistered(pid_)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServerForRun() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        std::filesystem::remove_all(folder_);
        unsetenv("XDG_RUNTIME_DIR");
    }
    ProcessSerialNumber Psn() const { return ProcessSerialNumber{0, static_cast<uint32_t>(pid_)}; }

private:
    std::string folder_;
    pid_t pid_ = 0;
};

// The front end's side of one entry read through the messaging layer.
class EntryReader {
public:
    explicit EntryReader(ProcessSerialNumber const& server) {
        AECreateAppleEvent(kConverterEventClass, kEventReadEntry, AEMakeProcessDesc(server), kAutoGenerateReturnID,
                           kAnyTransactionID, &event_);
    }
    bool RoundTrip() {
        event_.PutParam(keyDirectObject, AEMakeLongDesc(index_++));
        AppleEvent reply;
        return AESend(event_, &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout) == noErr &&
               reply.FindParam(keyDirectObject) != nullptr;
    }

private:
    AppleEvent event_;
    int32_t index_ = 0;
};

// Reads exactly `size` bytes, polling before each read as the messaging
// layer does; false at end of stream or on an error.
bool PollAndRead(int fd, char* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        pollfd entry{fd, POLLIN, 0};
        if (poll(&entry, 1, -1) < 0) return false;
        ssize_t const count = recv(fd, buffer + got, size - got, 0);
        if (count <= 0) return false;
        got += static_cast<std::size_t>(count);
    }
    return true;
}

bool SendAll(int fd, std::string const& bytes) {
    return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The frames an entry read puts on the wire, request and reply.
struct EntryReadFrames {
    std::string request;
    std::string reply;

    EntryReadFrames() {
        AppleEvent event;
        AECreateAppleEvent(kConverterEventClass, kEventReadEntry, AEMakeProcessDesc({0, 12345}), 7, kAnyTransactionID,
                           &event);
        event.PutParam(keyDirectObject, AEMakeLongDesc(29999));
        AppleEvent answer;
        answer.eventClass = FourCC("aevt");
        answer.eventID = FourCC("ansr");
        answer.returnID = event.returnID;
        AnswerReadEntry(event, &answer);
        request = AEEncodeEvent(event);
        reply = AEEncodeEvent(answer);
    }
};

// The same bytes as an entry read, request and reply, over a socket pair to
// a forked child: one send, one poll and one read on each side.
class BarePingPong {
public:
    BarePingPong() {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            std::string request(frames_.request.size(), '\0');
            while (PollAndRead(fds[1], request.data(), request.size()) && SendAll(fds[1], frames_.reply)) {
            }
            _exit(0);
        }
        close(fds[1]);
        fd_ = fds[0];
        reply_.resize(frames_.reply.size());
    }
    ~BarePingPong() {
        if (fd_ >= 0) close(fd_);  // the child sees the end and leaves
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    bool RoundTrip() { return SendAll(fd_, frames_.request) && PollAndRead(fd_, reply_.data(), reply_.size()); }

private:
    EntryReadFrames frames_;
    std::string reply_;
    int fd_ = -1;
    pid_t pid_ = -1;
};

// One round trip an iteration over either road.
template <typename Road>
void TimeRoundTrips(benchmark::State& state, Road& road) {
    for (auto _ : state) {
        if (!road.RoundTrip()) return state.SkipWithError("round trip failed");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ReadEntryRoundTrip(benchmark::State& state) {
    ServerForRun server;
    EntryReader reader(server.Psn());
    TimeRoundTrips(state, reader);
}
BENCHMARK(BM_ReadEntryRoundTrip)->Iterations(kRoundTrips)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_BarePingPongOfTheSameBytes(benchmark::State& state) {
    BarePingPong pingPong;
    TimeRoundTrips(state, pingPong);
}
BENCHMARK(BM_BarePingPongOfTheSameBytes)->Iterations(kRoundTrips)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Where the two ends of each road run: on one processor, so that each
// round trip is two switches between them there and the figures are the
// cost of the software; or on two, so that each message wakes a processor
// that was idle.  Left to the scheduler the ends move between the two
// states in the middle of a run, which the figures would mix.
class Placement {
public:
    explicit Placement(bool twoProcessors) {
        sched_getaffinity(0, sizeof fAllowed, &fAllowed);
        int first = -1, second = -1;
        for (int cpu = 0; cpu < CPU_SETSIZE && second < 0; ++cpu) {
            if (!CPU_ISSET(cpu, &fAllowed)) continue;
            (first < 0 ? first : second) = cpu;
        }
        fServer = first;
        fClient = twoProcessors ? second : first;
    }
    ~Placement() { sched_setaffinity(0, sizeof fAllowed, &fAllowed); }
    // False when the machine has not got the processors asked for.
    bool Usable() const { return fServer >= 0 && fClient >= 0; }
    // Servers forked after this run where it says.
    void ForServers() const { Pin(fServer); }
    void ForClient() const { Pin(fClient); }

private:
    static void Pin(int cpu) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    cpu_set_t fAllowed{};
    int fServer = -1;
    int fClient = -1;
};

// Both roads side by side, 30,000 round trips each, in alternating blocks
// so that a machine whose speed drifts slows both alike.  The figures are
// medians over the block pairs, the ratio taken pair by pair; the one to
// watch is road_over_bare.  Argument: the ends on one processor (0) or
// on two (1).
void BM_ReadEntryRoundTripBesideBarePingPong(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBlock = 500;
    Placement const placement(state.range(0) != 0);
    if (!placement.Usable()) return state.SkipWithError("not enough processors");
    placement.ForServers();
    ServerForRun server;
    BarePingPong pingPong;
    placement.ForClient();
    EntryReader reader(server.Psn());
    std::vector<double> road, bare, ratio;
    // Microseconds a round trip over a block of them; negative when one failed.
    auto timeBlock = [](auto& oneRoad) {
        auto const start = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            if (!oneRoad.RoundTrip()) return -1.0;
        }
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kBlock;
    };
    for (auto _ : state) {
        for (int block = 0; block < kRoundTrips / kBlock; ++block) {
            road.push_back(timeBlock(reader));
            bare.push_back(timeBlock(pingPong));
            if (road.back() < 0 || bare.back() < 0) return state.SkipWithError("round trip failed");
            ratio.push_back(road.back() / bare.back());
        }
    }
    state.counters["road_us"] = Median(road);
    state.counters["bare_us"] = Median(bare);
    state.counters["road_over_bare"] = Median(ratio);
}
BENCHMARK(BM_ReadEntryRoundTripBesideBarePingPong)
    ->ArgName("two_processors")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
