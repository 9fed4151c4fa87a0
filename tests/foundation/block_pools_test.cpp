#include "engine/foundation/block_pools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/foundation/module_init.h"

namespace {

// The slots of a chunk: each links to the next, the last to null.
std::vector<char*> WalkChunk(void* first) {
    std::vector<char*> slots;
    for (void* slot = first; slot != nullptr; slot = *static_cast<void**>(slot)) slots.push_back(static_cast<char*>(slot));
    return slots;
}

TEST(BlockPools, AChunkHoldsMaxOfTenAnd65500OverSizeLinkedSlots) {
    struct {
        unsigned long size, slots;
    } const cases[] = {{8, 8187}, {80, 818}, {16, 4093}, {8000, 10}};
    for (auto const& c : cases) {
        void* const chunk = Block_Alloced_GetMem_Util(c.size);
        std::vector<char*> const slots = WalkChunk(chunk);
        ASSERT_EQ(slots.size(), c.slots) << c.size;
        EXPECT_EQ(slots[1] - slots[0], static_cast<long>(c.size)) << c.size;  // in order, one slot apart
        ::operator delete(chunk);
    }
    void* const shared = GetMem_Shared();
    EXPECT_EQ(WalkChunk(shared).size(), 256u);
    ::operator delete(shared);
}

TEST(BlockPools, SlotsComeFromTheFreeListAndGoBackToIt) {
    ModuleCounters const counters;  // the pools' critical sections
    using Pool = Block_Alloced_sizeof<24>;
    std::vector<void*> taken;
    for (int i = 0; i < 3000; ++i) taken.push_back(Pool::GetMem());  // more than one chunk
    EXPECT_EQ(std::set<void*>(taken.begin(), taken.end()).size(), taken.size());
    void* const last = taken.back();
    Pool::FreeMem(last);
    EXPECT_EQ(Pool::sNextLink, last);
    EXPECT_EQ(Pool::GetMem(), last);  // the last freed is the next handed out

    void* const counter = GetSharedCounter();
    FreeSharedCounter(counter);
    EXPECT_EQ(GetSharedCounter(), counter);
    FreeSharedCounter(counter);
    for (void* slot : taken) Pool::FreeMem(slot);
}

}  // namespace
