#pragma once
// The serial-number source of one translation pipeline.  A stage that makes a
// token raises the counter first and uses the new value as the token's
// serial, so serial 0 is never handed out and serials are unique among the
// tokens the pipeline still knows: the per-token stores are keyed by them.
//
// A pipeline that forgets its oldest tokens as it goes (a long text written
// sentence by sentence) releases their serials, and after the largest serial
// the count starts again at 1.  One that never releases any stops at the
// largest serial: a wrapped serial would make two tokens share their stored
// text.
#include <cstdint>
#include <stdexcept>

// A token keeps its serial in its high 24 bits.
constexpr unsigned kTokenSerialBits = 24;
constexpr uint32_t kMaxTokenSerial = (uint32_t{1} << kTokenSerialBits) - 1;

class TokenCreator {
public:
    // A counter whose last serial handed out is `last` (0: none yet), with
    // none released.
    constexpr TokenCreator(uint32_t last = 0) : fMade(last) {}

    // The last serial handed out; 0 before the first.
    constexpr operator uint32_t() const { return SerialOf(fMade); }

    // Serials handed out in all, and the oldest of them released.
    uint64_t Made() const { return fMade; }
    uint64_t Released() const { return fReleased; }
    // How many serials were handed out after `serial`, taken as the latest
    // use of it: 0 for the last one.
    uint32_t AgeOf(uint32_t serial) const {
        uint32_t const last = *this;
        return serial <= last ? last - serial : last + kMaxTokenSerial - serial;
    }
    // The serial of the count-th serial handed out (counting from 1).
    static constexpr uint32_t SerialOf(uint64_t count) {
        return count == 0 ? 0 : static_cast<uint32_t>((count - 1) % kMaxTokenSerial + 1);
    }

    // Raises the counter and returns the new serial.  While every serial is
    // still in use, std::overflow_error and the counter stays.
    uint32_t Next() {
        if (fMade - fReleased >= kMaxTokenSerial) throw std::overflow_error("token serials exhausted");
        return SerialOf(++fMade);
    }
    // The first `count` serials handed out are no longer in use: they may be
    // handed out again.  Never lowers what was released before; a count past
    // those handed out counts as all of them.
    void Release(uint64_t count) {
        if (count > fMade) count = fMade;
        if (count > fReleased) fReleased = count;
    }

private:
    uint64_t fMade;
    uint64_t fReleased = 0;
};

// Raises the counter and returns the new serial (TokenCreator::Next).
inline uint32_t NextTokenSerial(TokenCreator* creator) { return creator->Next(); }
