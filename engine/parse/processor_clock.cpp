/*
 * Converts the calling thread's CPU time from clock_gettime into 1/100 s ticks, returning 0 when
 * the call fails.
 */
#include "engine/parse/processor_clock.h"

#include <time.h>

uint32_t ThreadProcessorTicks() {
    timespec used{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0) return 0;
    uint64_t const ticks = static_cast<uint64_t>(used.tv_sec) * kProcessorTicksPerSecond +
                           static_cast<uint64_t>(used.tv_nsec) / (1000000000u / kProcessorTicksPerSecond);
    return static_cast<uint32_t>(ticks);
}
