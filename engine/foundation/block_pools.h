#pragma once
// Fixed-size block pools: one free list per record size, 4 to 80 bytes in
// steps of 4, and a pool of shared reference counters.  A pool grows by a
// chunk at a time and never gives memory back; its lists change only under
// its module's critical section (module_init.h), so a source that uses a
// pool holds that module's counter.  A slot holds at least a pointer, the
// link to the next free slot, so the smallest slots are pointer-sized.
#include <cstddef>

// Carves a chunk of max(10, 65500 / size) linked slots of `size` bytes (at
// least a pointer's) for a free list; the first slot.  Each slot's first word
// links to the next, the last to null.
void* Block_Alloced_GetMem_Util(unsigned long size);

// A slot from the free list of `size`-byte slots, carving a new chunk when
// it is empty; a slot put back on it.  Under gBlockAllocatedCritSec.
void* Block_Alloced_Pop(void*& list, unsigned long size);
void Block_Alloced_Push(void*& list, void* slot);

// The pool of records of kSize bytes: sNextLink is its free list.
template <std::size_t kSize>
class Block_Alloced_sizeof {
    static_assert(kSize % 4 == 0 && kSize >= 4 && kSize <= 80, "pools are 4 to 80 bytes in steps of 4");

public:
    inline static void* sNextLink = nullptr;
    static void* GetMem() { return Block_Alloced_Pop(sNextLink, kSize); }
    // Puts a slot got from GetMem back on the list; null is ignored.
    static void FreeMem(void* slot) { Block_Alloced_Push(sNextLink, slot); }
};

// Carves a block of 1024 bytes' worth of counters (256 of them) into a
// linked list for the shared-count pool; the first counter.
void* GetMem_Shared();

// The shared-count pool: its free list, and a counter from it or back to it.
extern void* sCounterList_Shared;
void* GetSharedCounter();
void FreeSharedCounter(void* counter);
