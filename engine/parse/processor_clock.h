#pragma once
// The clock of a sentence's time limit: the processor time the translating
// thread has used, in ticks of 1/100 s.  Processor time, not the wall clock,
// so that a sentence reaches its limit after the same work whatever else
// the machine runs, and translates the same under load as alone.
#include <cstdint>

constexpr unsigned kProcessorTicksPerSecond = 100;

// The calling thread's processor time so far, in ticks of 1/100 s; it wraps
// at 2^32 ticks.
uint32_t ThreadProcessorTicks();
