#pragma once
// One sender's connection as the server sees it: the frame being received
// and the reply being sent, each moved as far as the socket lets it without
// waiting, so that one slow or stalled sender never holds up the others.
// What has arrived is read at once, as much as is there: a whole frame
// takes one read, and bytes of a following frame wait in the buffer.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class EventConnection {
public:
    enum class Step { kKeep, kFrameReady, kDrop };
    using Clock = std::chrono::steady_clock;

    EventConnection(int fd, pid_t sender);
    ~EventConnection();
    EventConnection(EventConnection&& other) noexcept;
    EventConnection& operator=(EventConnection&& other) noexcept;
    EventConnection(EventConnection const&) = delete;
    EventConnection& operator=(EventConnection const&) = delete;

    int fd() const { return fFd; }
    pid_t Sender() const { return fSender; }
    // A reply is going out: the connection waits to write, not to read.
    bool Sending() const { return fSent < fOutbox.size(); }

    // Takes what has arrived with one read; then as Buffered.  kDrop also
    // when the sender closed.
    Step ReadSome();
    // kFrameReady while a whole frame is buffered (Frame), kDrop once
    // the buffer begins with a header that is not ours, else kKeep.
    Step Buffered() const;
    // The first buffered frame, valid until DropFrame; what came after it
    // stays buffered.
    std::string_view Frame() const;
    void DropFrame();

    // The buffer a reply is made in (SendReply then sends it); its room is
    // kept from one reply to the next.
    std::string* ReplyBuffer();
    // Starts sending the reply and sends what the socket takes now.
    Step SendReply();
    // Sends more of the reply; kDrop when the sender has gone.
    Step WriteSome();
    // Sends what is left of the reply, waiting up to `limit`.
    void Flush(std::chrono::milliseconds limit);

    // When a frame or reply that has begun would count as stalled: no byte
    // has moved for `limit`.  Clock::time_point::max() when nothing is
    // under way.
    Clock::time_point StallTime(std::chrono::milliseconds limit) const;

private:
    void Close();
    // Reads the header at the front of the buffer once it is all there.
    void NoteHeader();
    // Empties the reply buffer, keeping its room unless a large reply made
    // it big.
    void DoneWithReply();

    int fFd = -1;
    pid_t fSender = 0;
    std::string fInbox;
    uint64_t fWanted = 0;   // bytes of the frame at the front of fInbox, once its header is in
    bool fForeign = false;  // that header is not ours
    std::string fOutbox;
    std::size_t fSent = 0;
    Clock::time_point fLastProgress;
};

}  // namespace platform
