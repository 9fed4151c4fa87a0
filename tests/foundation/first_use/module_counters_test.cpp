// The module counters in a program where nothing else holds one, so that the
// first construction and the last destruction really happen here.  (In the
// foundation's own test program the engine's sources hold counters from
// start-up on.)
#include <gtest/gtest.h>

#include "engine/foundation/critical_section.h"
#include "engine/foundation/module_init.h"

namespace {

TEST(ModuleCounters, TheFirstCounterBuildsTheSectionsAndTheLastFreesThem) {
    ASSERT_EQ(BlockAllocation_ModuleInit::sCount, 0u);
    ASSERT_EQ(Shared_ModuleInit::sCount, 0u);
    for (int round = 0; round < 2; ++round) {  // built again after being freed
        {
            ModuleCounters const first;
            EXPECT_EQ(BlockAllocation_ModuleInit::sCount, 1u);
            EXPECT_EQ(Shared_ModuleInit::sCount, 1u);
            {
                ModuleCounters const second;
                EXPECT_EQ(BlockAllocation_ModuleInit::sCount, 2u);
                AutoCriticalSection const block(gBlockAllocatedCritSec);
                AutoCriticalSection const shared(sCounterList_Shared_CritSec);
                AutoCriticalSection const again(sCounterList_Shared_CritSec);  // recursive
            }
            // The second's destruction freed nothing: the sections still work.
            EXPECT_EQ(BlockAllocation_ModuleInit::sCount, 1u);
            AutoCriticalSection const block(gBlockAllocatedCritSec);
            AutoCriticalSection const shared(sCounterList_Shared_CritSec);
        }
        EXPECT_EQ(BlockAllocation_ModuleInit::sCount, 0u) << round;
        EXPECT_EQ(Shared_ModuleInit::sCount, 0u) << round;
    }
}

}  // namespace
