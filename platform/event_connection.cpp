/*
 * Holds one sender's socket with the frame coming in and the reply going out, and moves each only
 * as far as the socket allows without waiting. ReadSome appends to fInbox, and NoteHeader turns a
 * complete header into fWanted or marks the buffer foreign. Buffered then reports kFrameReady,
 * kKeep or kDrop. The caller takes Frame, then DropFrame, which also reads the next buffered
 * header. A reply is built in ReplyBuffer and handed to SendReply, and WriteSome continues it
 * later. Both directions update fLastProgress, which StallTime reads.
 */
#include "platform/event_connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/ae_frame.h"
#include "platform/socket_io.h"

namespace platform {

namespace {

// Stack buffer for one recv; a frame longer than this needs several ReadSome calls.
constexpr std::size_t kReadChunk = 64 * 1024;

bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK; }

}  // namespace

EventConnection::EventConnection(int fd, pid_t sender) : fFd(fd), fSender(sender), fLastProgress(Clock::now()) {}

EventConnection::~EventConnection() { Close(); }

EventConnection::EventConnection(EventConnection&& other) noexcept { *this = std::move(other); }

// The moved-from object is left with fd -1, so its destructor closes nothing; this object's own
// descriptor is closed first.
EventConnection& EventConnection::operator=(EventConnection&& other) noexcept {
    if (this != &other) {
        Close();
        fFd = std::exchange(other.fFd, -1);
        fSender = other.fSender;
        fInbox = std::move(other.fInbox);
        fWanted = other.fWanted;
        fForeign = other.fForeign;
        fOutbox = std::move(other.fOutbox);
        fSent = other.fSent;
        fLastProgress = other.fLastProgress;
    }
    return *this;
}

void EventConnection::Close() {
    if (fFd >= 0) close(fFd);
    fFd = -1;
}

EventConnection::Step EventConnection::ReadSome() {
    // The buffer grows with what arrives, never ahead of it: a header that
    // announces much and sends little costs nothing.
    char chunk[kReadChunk];
    ssize_t count;
    do count = recv(fFd, chunk, sizeof chunk, 0);
    while (count < 0 && errno == EINTR);
    // Would block: nothing new arrived, so report what is already buffered; any other failure
    // drops the connection.
    if (count < 0) return WouldBlock() ? Buffered() : Step::kDrop;
    // Zero bytes means the sender closed its end.
    if (count == 0) return Step::kDrop;
    fInbox.append(chunk, static_cast<std::size_t>(count));
    NoteHeader();
    // One whole frame, the usual case, is answered at once and leaves
    // nothing under way: no need to note the time.
    if (fInbox.size() != fWanted) fLastProgress = Clock::now();
    return Buffered();
}

void EventConnection::NoteHeader() {
    // A header is parsed once per frame; fForeign stays set, so Buffered keeps answering kDrop.
    if (fWanted != 0 || fForeign || fInbox.size() < kFrameHeaderSize) return;
    uint64_t payloadLength = 0;
    // fWanted counts the header too: a payload of 10 gives kFrameHeaderSize + 10.
    if (ParseFrameHeader(fInbox.data(), &payloadLength))
        fWanted = kFrameHeaderSize + payloadLength;
    else
        fForeign = true;
}

EventConnection::Step EventConnection::Buffered() const {
    if (fForeign) return Step::kDrop;
    // fWanted 0 means the header is not all here yet.
    return fWanted != 0 && fInbox.size() >= fWanted ? Step::kFrameReady : Step::kKeep;
}

std::string_view EventConnection::Frame() const {
    return std::string_view(fInbox).substr(0, static_cast<std::size_t>(fWanted));
}

void EventConnection::DropFrame() {
    // The min keeps erase within the buffer if fewer than fWanted bytes are held.
    fInbox.erase(0, static_cast<std::size_t>(std::min<uint64_t>(fWanted, fInbox.size())));
    fWanted = 0;
    // Memory grown by a large frame is released only when no following bytes remain.
    if (fInbox.empty() && fInbox.capacity() > kKeptFrameBuffer) fInbox = std::string();
    // A following frame that is already buffered gets its header read here, so Buffered can report
    // it with no further read.
    NoteHeader();
}

std::string* EventConnection::ReplyBuffer() { return &fOutbox; }

EventConnection::Step EventConnection::SendReply() {
    // A new reply always starts from its first byte.
    fSent = 0;
    Step const step = WriteSome();
    // A reply sent in full has already been cleared, so the time is noted only for a partial send.
    if (Sending()) fLastProgress = Clock::now();  // under way from now
    return step;
}

EventConnection::Step EventConnection::WriteSome() {
    std::size_t const before = fSent;
    while (fSent < fOutbox.size()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE failure instead of SIGPIPE.
        ssize_t const count = send(fFd, fOutbox.data() + fSent, fOutbox.size() - fSent, MSG_NOSIGNAL);
        if (count < 0) {
            if (errno == EINTR) continue;
            if (!WouldBlock()) return Step::kDrop;
            // Only a call that moved bytes pushes the stall time back.
            if (fSent != before) fLastProgress = Clock::now();
            return Step::kKeep;
        }
        fSent += static_cast<std::size_t>(count);
    }
    DoneWithReply();
    return Step::kKeep;
}

void EventConnection::Flush(std::chrono::milliseconds limit) {
    if (fSent >= fOutbox.size() || fFd < 0) return;
    // Only the unsent tail is written; the buffer is reset afterwards in every case.
    WriteAll(fFd, fOutbox.substr(fSent), Deadline::After(limit), nullptr);
    DoneWithReply();
}

void EventConnection::DoneWithReply() {
    fOutbox.clear();
    if (fOutbox.capacity() > kKeptFrameBuffer) fOutbox = std::string();
    fSent = 0;
}

EventConnection::Clock::time_point EventConnection::StallTime(std::chrono::milliseconds limit) const {
    // A partial frame, or a ready frame not yet dropped, counts as under way.
    bool const underWay = !fInbox.empty() || Sending();
    return underWay ? fLastProgress + limit : Clock::time_point::max();
}

}  // namespace platform
