/*
 * Tests CREALLOC_Helper, which moves an array from an old element count to a new one: it keeps the
 * elements both counts cover, zero-fills any growth, returns the same pointer when the counts are
 * equal, and throws std::bad_alloc when the byte size cannot be formed.
 */
#include "engine/foundation/c_realloc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::vector<uint32_t> Elements(void* array, unsigned long count) {
    auto const* values = static_cast<uint32_t const*>(array);
    return std::vector<uint32_t>(values, values + count);
}

TEST(CReallocHelper, KeepsWhatBothCountsHoldAndZeroesTheRest) {
    struct {
        unsigned long oldCount, newCount;
        std::vector<uint32_t> elements;
    } const cases[] = {
        {0, 3, {0, 0, 0}},
        {2, 4, {7, 8, 0, 0}},
        {3, 1, {7}},
    };
    for (auto const& c : cases) {
        void* old = nullptr;
        // With an old count of 0 there is no array, and null is passed.
        if (c.oldCount != 0) {
            old = std::malloc(c.oldCount * sizeof(uint32_t));
            // The old elements are 7, 8, 9 and so on, so {2, 4} must give 7, 8, 0, 0 and {3, 1}
            // must give just 7.
            for (unsigned long i = 0; i < c.oldCount; ++i) static_cast<uint32_t*>(old)[i] = 7 + i;
        }
        void* const grown = CREALLOC_Helper(old, c.oldCount, c.newCount, sizeof(uint32_t));
        EXPECT_EQ(Elements(grown, c.newCount), c.elements) << c.oldCount << " to " << c.newCount;
        // The result is freed with std::free.
        std::free(grown);
    }
}

TEST(CReallocHelper, EqualCountsGiveTheSameArrayAndAnImpossibleSizeThrows) {
    void* const array = std::malloc(8);
    EXPECT_EQ(CREALLOC_Helper(array, 2, 2, 4), array);
    // ~0ul times 16 overflows unsigned long, so the call must throw rather than allocate.
    EXPECT_THROW(CREALLOC_Helper(array, 2, ~0ul, 16), std::bad_alloc);
    std::free(array);  // still the caller's after the failure
}

}  // namespace
