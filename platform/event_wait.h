#pragma once
// What the event server sleeps on: one epoll set holding the listening
// socket, every connection and a signalfd of the stop signals.  The set is
// made once, so a wait costs the same however many descriptors are watched
// and swaps no signal mask in and out.
//
// SIGTERM and SIGINT are blocked for the life of an EventWait and taken
// from the signalfd, so that one sent at any moment ends the next wait.
// Their previous handling comes back when it ends; one that arrives in
// between runs a handler that only notes it.
#include <signal.h>

#include <cstdint>
#include <vector>

namespace platform {

class EventWait {
public:
    EventWait();
    ~EventWait();
    EventWait(EventWait const&) = delete;
    EventWait& operator=(EventWait const&) = delete;

    // False when the epoll set or the signalfd could not be made.
    bool Ready() const { return fEpoll >= 0 && fSignals >= 0; }

    // Watches fd for reading (EPOLLIN) or writing (EPOLLOUT); Change for a
    // descriptor already watched.  A descriptor leaves the set when closed.
    bool Watch(int fd, uint32_t events);
    bool Change(int fd, uint32_t events);

    // Waits up to timeoutMs (-1 without limit, 0 not at all) and puts the
    // descriptors that are ready into *ready.  False on a failure other
    // than an interruption.
    bool Wait(int timeoutMs, std::vector<int>* ready);

    // SIGTERM or SIGINT has arrived.
    bool StopRequested() const;

private:
    void TakeSignals();

    int fEpoll = -1;
    int fSignals = -1;
    bool fStopRequested = false;
    struct sigaction fPreviousTerm {};
    struct sigaction fPreviousInt {};
    sigset_t fPreviousMask{};
};

}  // namespace platform
