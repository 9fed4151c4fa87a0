/*
 * Resizes by always allocating a new zeroed block and copying into it, so grown elements read as
 * zero.
 */
#include "engine/foundation/c_realloc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

void* CREALLOC_Helper(void* old, unsigned long oldCount, unsigned long newCount, unsigned long size) {
    if (oldCount == newCount) return old;
    // Checked before multiplying, so an oversized request throws instead of wrapping to a small
    // block.
    if (size != 0 && newCount > std::numeric_limits<std::size_t>::max() / size) throw std::bad_alloc();
    std::size_t const bytes = static_cast<std::size_t>(newCount) * size;
    // calloc zeroes the elements that are not copied.
    void* const grown = std::calloc(std::max<std::size_t>(bytes, 1), 1);
    if (grown == nullptr) throw std::bad_alloc();
    if (old != nullptr) std::memcpy(grown, old, static_cast<std::size_t>(std::min(oldCount, newCount)) * size);
    // Old is freed only after the copy, so a throw above leaves it intact.
    std::free(old);
    return grown;
}
