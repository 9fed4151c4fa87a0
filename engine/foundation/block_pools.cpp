/*
 * Implements fixed-size free lists whose only bookkeeping is the first word of each free slot,
 * which points to the next free slot. Popping takes the head and pushing makes a slot the new
 * head. An empty list is refilled with a freshly carved chunk, and memory never goes back to the
 * system.
 */
#include "engine/foundation/block_pools.h"

#include <algorithm>

#include "engine/foundation/module_init.h"

namespace {

constexpr unsigned long kChunkBytes = 65500;
constexpr unsigned long kFewestSlots = 10;
constexpr unsigned long kSharedBlockBytes = 1024;
constexpr unsigned long kCounterBytes = 4;

void*& Link(void* slot) { return *static_cast<void**>(slot); }

// `count` slots of `size` bytes in one new array, linked in order.
void* CarveLinkedSlots(unsigned long count, unsigned long size) {
    // The link lives inside the slot, so smaller sizes are widened; on a 64-bit build a 4-byte
    // slot takes 8 bytes.
    size = std::max<unsigned long>(size, sizeof(void*));
    char* const chunk = static_cast<char*>(::operator new(count * size));
    for (unsigned long i = 0; i + 1 < count; ++i) Link(chunk + i * size) = chunk + (i + 1) * size;
    Link(chunk + (count - 1) * size) = nullptr;
    return chunk;
}

}  // namespace

void* Block_Alloced_GetMem_Util(unsigned long size) {
    // For example, size 80 gives 65500 / 80 = 818 slots; sizes above 6550 would give fewer than
    // 10, so 10 is the floor.
    return CarveLinkedSlots(std::max(kFewestSlots, kChunkBytes / size), size);
}

void* Block_Alloced_Pop(void*& list, unsigned long size) {
    AutoCriticalSection const locked(gBlockAllocatedCritSec);
    // The list is refilled only when it is empty.
    if (list == nullptr) list = Block_Alloced_GetMem_Util(size);
    void* const slot = list;
    // The head moves on to the slot's stored link.
    list = Link(slot);
    return slot;
}

void Block_Alloced_Push(void*& list, void* slot) {
    // Null returns before the lock is taken.
    if (slot == nullptr) return;
    AutoCriticalSection const locked(gBlockAllocatedCritSec);
    Link(slot) = list;
    list = slot;
}

void* sCounterList_Shared = nullptr;

// That is 1024 / 4 = 256 counters, each widened to pointer size by CarveLinkedSlots.
void* GetMem_Shared() { return CarveLinkedSlots(kSharedBlockBytes / kCounterBytes, kCounterBytes); }

void* GetSharedCounter() {
    AutoCriticalSection const locked(sCounterList_Shared_CritSec);
    if (sCounterList_Shared == nullptr) sCounterList_Shared = GetMem_Shared();
    void* const counter = sCounterList_Shared;
    sCounterList_Shared = Link(counter);
    return counter;
}

void FreeSharedCounter(void* counter) {
    if (counter == nullptr) return;
    AutoCriticalSection const locked(sCounterList_Shared_CritSec);
    Link(counter) = sCounterList_Shared;
    sCounterList_Shared = counter;
}
