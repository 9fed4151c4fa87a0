#pragma once
// What a pipeline's per-token stores offer for forgetting the oldest tokens:
// erasing a range of serials from an ordered map or set keyed by serial, and
// the callback through which a store names the tokens its entries refer to.
#include <cstdint>
#include <functional>

#include "engine/foundation/token.h"

// Told the serial an entry is stored under and one token the entry names.
using NamedTokenVisitor = std::function<void(uint32_t serial, Token token)>;

// Erases the keys first..end-1.
template <class Ordered>
void EraseSerials(Ordered& container, uint32_t first, uint32_t end) {
    if (first < end) container.erase(container.lower_bound(first), container.lower_bound(end));
}
