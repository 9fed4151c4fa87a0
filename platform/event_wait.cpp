/*
 * Builds one epoll set, plus a signalfd that carries SIGTERM and SIGINT into it. The constructor
 * installs a handler that only notes a stop and blocks both signals, and the destructor restores
 * the old handlers and mask. Wait fills the caller's list with ready descriptors, reads the
 * signalfd itself and keeps it off the list. StopRequested combines what the signalfd and the
 * handler saw.
 */
#include "platform/event_wait.h"

#include <sys/epoll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// Descriptors beyond this count are reported by a later Wait.
constexpr int kMostEventsAWait = 64;

// Set only by the handler, which runs for a signal that arrives while the signals are not blocked;
// the constructor resets it so an earlier instance's note does not carry over.
volatile sig_atomic_t gStopSignalled = 0;

void NoteStopSignal(int) { gStopSignalled = 1; }

sigset_t StopSignalSet() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    return stops;
}

}  // namespace

EventWait::EventWait() {
    gStopSignalled = 0;
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // The handlers go in before the block, so a signal in between is noted instead of taking its
    // previous action.
    sigaction(SIGTERM, &action, &fPreviousTerm);
    sigaction(SIGINT, &action, &fPreviousInt);
    sigset_t const stops = StopSignalSet();
    sigprocmask(SIG_BLOCK, &stops, &fPreviousMask);
    fEpoll = epoll_create1(EPOLL_CLOEXEC);
    // One sent before the block is pending now and shows in the signalfd.
    fSignals = signalfd(-1, &stops, SFD_NONBLOCK | SFD_CLOEXEC);
    // A signalfd that cannot join the set is closed, so Ready reports false.
    if (fSignals >= 0 && !Watch(fSignals, EPOLLIN)) {
        close(fSignals);
        fSignals = -1;
    }
}

EventWait::~EventWait() {
    if (fEpoll >= 0) close(fEpoll);
    if (fSignals >= 0) close(fSignals);
    // The mask is restored before the handlers, so a pending stop signal delivered on unblocking
    // still reaches the noting handler.
    sigprocmask(SIG_SETMASK, &fPreviousMask, nullptr);
    sigaction(SIGTERM, &fPreviousTerm, nullptr);
    sigaction(SIGINT, &fPreviousInt, nullptr);
}

bool EventWait::Watch(int fd, uint32_t events) {
    epoll_event entry{};
    entry.events = events;
    entry.data.fd = fd;
    return fEpoll >= 0 && epoll_ctl(fEpoll, EPOLL_CTL_ADD, fd, &entry) == 0;
}

bool EventWait::Change(int fd, uint32_t events) {
    epoll_event entry{};
    entry.events = events;
    entry.data.fd = fd;
    return epoll_ctl(fEpoll, EPOLL_CTL_MOD, fd, &entry) == 0;
}

bool EventWait::Wait(int timeoutMs, std::vector<int>* ready) {
    ready->clear();
    epoll_event events[kMostEventsAWait];
    int const count = epoll_wait(fEpoll, events, kMostEventsAWait, timeoutMs);
    // An interrupted wait counts as success with an empty list.
    if (count < 0) return errno == EINTR;
    for (int i = 0; i < count; ++i) {
        if (events[i].data.fd == fSignals)
            TakeSignals();
        else
            ready->push_back(events[i].data.fd);
    }
    return true;
}

void EventWait::TakeSignals() {
    signalfd_siginfo info;
    while (read(fSignals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) fStopRequested = true;
}

bool EventWait::StopRequested() const { return fStopRequested || gStopSignalled != 0; }

}  // namespace platform
