/*
 * Tests the hooks, counts and threading of SimpleFileLock_ through subclasses whose hooks record,
 * rethrow, re-lock or block, and then the lockers, CorvanCriticalSection and the module counters
 * built on them. The scenario table is the core: each scenario gets a fresh RecordingLock, and
 * before every step the test clears the fired list and arms one hook to throw, then runs the step
 * through RunAction. After each step it checks which single hook ran and what the read and write
 * counts became, whether the step threw or not. The thread tests rely on promises to pin down
 * ordering and on short sleeps to give a blocked thread time to get past a lock it should not
 * pass.
 */
#include "engine/foundation/simple_file_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/foundation/module_init.h"

namespace {

// Records every hook it runs; the hook named in fThrowFrom throws once.
class RecordingLock : public SimpleFileLock_ {
public:
    // Hook names in the order they ran; the parameterised test empties it before every step.
    std::vector<std::string> fFired;
    // Name of the one hook that throws next; empty arms none.
    std::string fThrowFrom;

protected:
    void AcquiredReadLock() override { Fire("AcquiredReadLock"); }
    void AcquiredWriteLock() override { Fire("AcquiredWriteLock"); }
    void AboutToReleaseReadLock() override { Fire("AboutToReleaseReadLock"); }
    void AboutToReleaseWriteLock() override { Fire("AboutToReleaseWriteLock"); }

private:
    // The hook is recorded before it throws, so a throwing step still lists its hook, which the
    // scenarios with expectThrow set rely on; clearing fThrowFrom first makes the throw happen
    // once only.
    void Fire(std::string const& hook) {
        fFired.push_back(hook);
        if (hook == fThrowFrom) {
            fThrowFrom.clear();
            throw std::runtime_error(hook);
        }
    }
};

// The four lock calls a Step can make; RunAction maps each to its method.
enum class Action { kAcquireRead, kReleaseRead, kAcquireWrite, kReleaseWrite };

struct Step {
    Action action;
    char const* throwingHook;  // armed before the step; "" for none
    char const* expectedHook;  // the hook the step runs; "" for none
    bool expectThrow;
    // Counts expected after the step, checked the same way whether the step threw or not.
    uint32_t readsAfter;
    uint32_t writesAfter;
};

struct LockScenario {
    char const* name;
    std::vector<Step> steps;
};

// Lets gtest print a scenario by its name in failure messages instead of its raw bytes.
void PrintTo(LockScenario const& scenario, std::ostream* out) { *out << scenario.name; }

// Both acquires pass 0.0f as their argument.
void RunAction(RecordingLock& lock, Action action) {
    switch (action) {
        case Action::kAcquireRead:
            lock.AcquireReadLock(0.0f);
            break;
        case Action::kReleaseRead:
            lock.ReleaseReadLock();
            break;
        case Action::kAcquireWrite:
            lock.AcquireWriteLock(0.0f);
            break;
        case Action::kReleaseWrite:
            lock.ReleaseWriteLock();
            break;
    }
}

// Short aliases so each step in the table fits on one row.
constexpr Action AR = Action::kAcquireRead;
constexpr Action RR = Action::kReleaseRead;
constexpr Action AW = Action::kAcquireWrite;
constexpr Action RW = Action::kReleaseWrite;
constexpr char kNone[] = "";
constexpr char kAcqR[] = "AcquiredReadLock";
constexpr char kAcqW[] = "AcquiredWriteLock";
constexpr char kRelR[] = "AboutToReleaseReadLock";
constexpr char kRelW[] = "AboutToReleaseWriteLock";

// Worked example, NestedReadsFireOnce: reads go 0 to 1 (AcquiredReadLock runs), 1 to 2 (no hook),
// 2 to 1 (no hook), 1 to 0 (AboutToReleaseReadLock runs). The throwing cases show that a throwing
// acquire hook leaves its count where it was, while a throwing release hook still lowers it.
std::vector<LockScenario> const kLockScenarios = {
    {"NestedReadsFireOnce",
     {{AR, kNone, kAcqR, false, 1, 0},
      {AR, kNone, kNone, false, 2, 0},
      {RR, kNone, kNone, false, 1, 0},
      {RR, kNone, kRelR, false, 0, 0}}},
    {"NestedWritesFireOnce",
     {{AW, kNone, kAcqW, false, 0, 1},
      {AW, kAcqW, kNone, false, 0, 2},  // armed but not run: not outermost
      {RW, kNone, kNone, false, 0, 1},
      {RW, kNone, kRelW, false, 0, 0}}},
    {"ReadUnderWriteFiresReadHook",
     {{AW, kNone, kAcqW, false, 0, 1},
      {AR, kNone, kAcqR, false, 1, 1},
      {RR, kNone, kRelR, false, 0, 1},
      {RW, kNone, kRelW, false, 0, 0}}},
    {"WriteUnderReadFiresWriteHook",
     {{AR, kNone, kAcqR, false, 1, 0},
      {AW, kNone, kAcqW, false, 1, 1},
      {RW, kNone, kRelW, false, 1, 0},
      {RR, kNone, kRelR, false, 0, 0}}},
    {"ThrowingReadHookLeavesLockUntaken",
     {{AR, kAcqR, kAcqR, true, 0, 0}, {AR, kNone, kAcqR, false, 1, 0}, {RR, kNone, kRelR, false, 0, 0}}},
    {"ThrowingReadHookUnderHeldWriteKeepsWrite",
     {{AW, kNone, kAcqW, false, 0, 1}, {AR, kAcqR, kAcqR, true, 0, 1}, {AR, kNone, kAcqR, false, 1, 1}}},
    {"ThrowingWriteHookLeavesWriteCount",
     {{AW, kAcqW, kAcqW, true, 0, 0}, {AW, kNone, kAcqW, false, 0, 1}, {RW, kNone, kRelW, false, 0, 0}}},
    {"ThrowingReadReleaseHookStillReleases",
     {{AR, kNone, kAcqR, false, 1, 0}, {RR, kRelR, kRelR, true, 0, 0}, {AR, kNone, kAcqR, false, 1, 0}}},
    {"ThrowingWriteReleaseHookStillReleases",
     {{AW, kNone, kAcqW, false, 0, 1}, {RW, kRelW, kRelW, true, 0, 0}, {AW, kNone, kAcqW, false, 0, 1}}},
    {"ReleaseAtZeroIgnored",
     {{RR, kNone, kNone, false, 0, 0},
      {RW, kNone, kNone, false, 0, 0},
      {AR, kNone, kAcqR, false, 1, 0},
      {AW, kNone, kAcqW, false, 1, 1}}},
};

// Each instance runs one LockScenario from the table.
class SimpleFileLockHooks : public testing::TestWithParam<LockScenario> {};

TEST_P(SimpleFileLockHooks, FireAtOutermostAcquireAndReleaseOnly) {
    RecordingLock lock;
    int stepNumber = 0;
    for (Step const& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(stepNumber++));
        // Emptied and armed per step, so the check sees only this step's hooks.
        lock.fFired.clear();
        lock.fThrowFrom = step.throwingHook;
        if (step.expectThrow)
            EXPECT_THROW(RunAction(lock, step.action), std::runtime_error);
        else
            EXPECT_NO_THROW(RunAction(lock, step.action));
        std::vector<std::string> expected;
        // An empty expectedHook means the step must run no hook at all.
        if (*step.expectedHook != '\0') expected.push_back(step.expectedHook);
        EXPECT_EQ(lock.fFired, expected);
        EXPECT_EQ(lock.GetReadLockCount(), step.readsAfter);
        EXPECT_EQ(lock.GetWriteLockCount(), step.writesAfter);
    }
}

// The scenario names become the test names, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Scenarios, SimpleFileLockHooks, testing::ValuesIn(kLockScenarios),
                         [](testing::TestParamInfo<LockScenario> const& info) { return info.param.name; });

// Like a file object that rebuilds its caches under a nested write lock from
// its first read-lock hook.
class RebuildingLock : public RecordingLock {
protected:
    // Takes and drops a write lock from inside the read hook of the same lock; the test below
    // shows this neither deadlocks nor leaves the write count raised.
    void AcquiredReadLock() override {
        RecordingLock::AcquiredReadLock();
        AcquireWriteLock(0.0f);
        ReleaseWriteLock();
    }
};

TEST(SimpleFileLock, HookMayTakeTheSameLockAgain) {
    RebuildingLock lock;
    lock.AcquireReadLock(0.0f);
    // The write hooks appear between the read hook's start and the return, that is nested inside
    // it.
    EXPECT_EQ(lock.fFired, (std::vector<std::string>{kAcqR, kAcqW, kRelW}));
    EXPECT_EQ(lock.GetReadLockCount(), 1u);
    EXPECT_EQ(lock.GetWriteLockCount(), 0u);
}

// A hook blocks until released, to see whether another thread's acquire waits.
class BlockingLock : public SimpleFileLock_ {
public:
    // Set by the hook; a promise may be set only once, so a second run of the hook would throw,
    // which also holds the hook to one run.
    std::promise<void> fHookEntered;
    // Shared so the hook can wait on it while the test keeps the promise that releases it.
    std::shared_future<void> fMayLeaveHook;
    std::atomic<int> fHookRuns{0};

protected:
    // Counts its runs, signals that it is inside, then blocks until the test lets it leave.
    void AcquiredReadLock() override {
        ++fHookRuns;
        fHookEntered.set_value();
        fMayLeaveHook.wait();
    }
};

// A second thread's acquire must wait while the first thread is still inside its hook, and must
// not run the hook again: afterwards there is one hook run and two reads held.
TEST(SimpleFileLock, HookIsSerialisedWithOtherThreadsAcquires) {
    BlockingLock lock;
    std::promise<void> leave;
    lock.fMayLeaveHook = leave.get_future().share();
    std::thread first([&] { lock.AcquireReadLock(0.0f); });
    // The second thread starts only once the first is surely inside the hook.
    lock.fHookEntered.get_future().wait();

    std::atomic<bool> secondDone{false};
    std::thread second([&] {
        lock.AcquireReadLock(0.0f);
        secondDone = true;
    });
    // Gives the second acquire time to get through if it were not made to wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(secondDone);
    leave.set_value();
    first.join();
    second.join();
    EXPECT_EQ(lock.fHookRuns, 1);
    EXPECT_EQ(lock.GetReadLockCount(), 2u);
}

// A locker takes every listed lock, copies take them again, and assignment trades the target's
// holds for the source's.
TEST(SimpleFileLocker, HoldsEveryListedLockAndCopiesTakeThemAgain) {
    RecordingLock a, b;
    {
        // The null entry is passed over; only a and b are counted.
        SimpleFileLocker_READ locker({&a, nullptr, &b});
        EXPECT_EQ(a.GetReadLockCount(), 1u);
        EXPECT_EQ(b.GetReadLockCount(), 1u);
        {
            SimpleFileLocker_READ copy(locker);
            EXPECT_EQ(a.GetReadLockCount(), 2u);
            EXPECT_EQ(b.GetReadLockCount(), 2u);
        }
        SimpleFileLocker_READ other(&a);
        other = locker;  // gives up its own hold on a, takes a and b
        EXPECT_EQ(a.GetReadLockCount(), 2u);
        EXPECT_EQ(b.GetReadLockCount(), 2u);
    }
    // Every hold, the original's, the copy's and the assigned one's, is given back at scope end.
    EXPECT_EQ(a.GetReadLockCount(), 0u);
    EXPECT_EQ(b.GetReadLockCount(), 0u);
    EXPECT_EQ(a.GetWriteLockCount(), 0u);
}

TEST(SimpleFileLocker, WriteLockerTakesWriteLocks) {
    RecordingLock lock;
    {
        SimpleFileLocker_WRITE locker(&lock);
        SimpleFileLocker_WRITE copy(locker);
        EXPECT_EQ(lock.GetWriteLockCount(), 2u);
        EXPECT_EQ(lock.GetReadLockCount(), 0u);
    }
    EXPECT_EQ(lock.GetWriteLockCount(), 0u);
    // Two write holds, but only the outermost acquire and the last release run hooks.
    EXPECT_EQ(lock.fFired, (std::vector<std::string>{kAcqW, kRelW}));
}

// When one lock in the list throws, those already taken are released before the exception leaves
// the constructor.
TEST(SimpleFileLocker, FailedAcquireReleasesTheLocksTakenAndPassesOn) {
    RecordingLock a, b;
    b.fThrowFrom = kAcqR;
    EXPECT_THROW(SimpleFileLocker_READ({&a, &b}), std::runtime_error);
    EXPECT_EQ(a.GetReadLockCount(), 0u);
    EXPECT_EQ(b.GetReadLockCount(), 0u);

    SimpleFileLocker_READ locker({&a, &b});
    a.ReleaseReadLock();  // so that the copy's acquire of a is outermost again
    a.fThrowFrom = kAcqR;
    // The copy fails on a, so b keeps only the original locker's hold.
    EXPECT_THROW(SimpleFileLocker_READ copy(locker), std::runtime_error);
    EXPECT_EQ(a.GetReadLockCount(), 0u);
    EXPECT_EQ(b.GetReadLockCount(), 1u);
    a.AcquireReadLock(0.0f);  // give back what the locker will release
}

// A release hook that throws during a locker's destruction is kept from escaping, and the write
// count still drops to 0.
TEST(SimpleFileLocker, ThrowingReleaseHookDoesNotEscapeDestruction) {
    RecordingLock lock;
    {
        SimpleFileLocker_WRITE locker(&lock);
        // Armed after construction, so only the release in the destructor throws.
        lock.fThrowFrom = kRelW;
    }
    EXPECT_EQ(lock.GetWriteLockCount(), 0u);
}

// Entered twice on a thread of its own, so that a section that is not
// recursive fails the test instead of hanging it.  Leaving the inner lock must
// not free the section for others.
TEST(CorvanCriticalSection, SameThreadMayEnterAgainAndHoldsUntilTheOuterLeaves) {
    // Left alive if the holder blocks: it still uses the section then.
    auto* const section = new CorvanCriticalSection;
    // innerLeft tells the test the nested enter and leave finished; mayLeave keeps the holder
    // inside the outer lock until the test has tried to enter from another thread.
    std::promise<void> innerLeft;
    std::future<void> const innerLeftSeen = innerLeft.get_future();
    std::promise<void> mayLeave;
    std::shared_future<void> const leave = mayLeave.get_future().share();
    std::thread holder([section, leave, innerLeft = std::move(innerLeft)]() mutable {
        AutoCriticalSection outer(*section);
        { AutoCriticalSection inner(*section); }
        innerLeft.set_value();
        leave.wait();
    });
    // Waits at most five seconds; if the holder blocked on its own second enter, detaching lets
    // the test fail instead of hanging.
    if (innerLeftSeen.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        holder.detach();
        FAIL() << "a second enter by the holding thread blocked";
    }
    std::atomic<bool> entered{false};
    std::thread other([&] {
        AutoCriticalSection guard(*section);
        entered = true;
    });
    // Gives the other thread time to enter if the inner leave had wrongly freed the section.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(entered) << "the outer lock still holds the section";
    mayLeave.set_value();
    holder.join();
    other.join();
    EXPECT_TRUE(entered);
    delete section;
}

// A guard held on one thread keeps another thread out until the guard's scope ends.
TEST(CorvanCriticalSection, ExcludesOtherThreadsUntilLeft) {
    CorvanCriticalSection section;
    std::atomic<bool> entered{false};
    std::thread other;
    {
        AutoCriticalSection guard(section);
        other = std::thread([&] {
            AutoCriticalSection otherGuard(section);
            entered = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(entered);
    }
    // Joined after the guard's scope, so the other thread can have entered only after the section
    // was left.
    other.join();
    EXPECT_TRUE(entered);
}

// Here the engine's sources already hold counters; the first construction
// and last destruction are tested by foundation/first_use.
TEST(ModuleInit, NestedCountersCountAndKeepTheSectionsUsable) {
    // Counts are checked relative to these starting values, which are above zero here.
    unsigned const blockBefore = BlockAllocation_ModuleInit::sCount;
    unsigned const sharedBefore = Shared_ModuleInit::sCount;
    unsigned const grammarBefore = Grammar_ModuleInit::sCount;
    {
        BlockAllocation_ModuleInit block;
        Shared_ModuleInit shared;
        Grammar_ModuleInit grammar;
        EXPECT_EQ(BlockAllocation_ModuleInit::sCount, blockBefore + 1);
        EXPECT_EQ(Shared_ModuleInit::sCount, sharedBefore + 1);
        EXPECT_EQ(Grammar_ModuleInit::sCount, grammarBefore + 1);
        // The sections stay usable while the counters are nested, and the shared one can be
        // entered twice by this thread.
        AutoCriticalSection blockGuard(gBlockAllocatedCritSec);
        AutoCriticalSection sharedGuard(sCounterList_Shared_CritSec);
        AutoCriticalSection again(sCounterList_Shared_CritSec);  // recursive
    }
    EXPECT_EQ(BlockAllocation_ModuleInit::sCount, blockBefore);
    EXPECT_EQ(Shared_ModuleInit::sCount, sharedBefore);
    EXPECT_EQ(Grammar_ModuleInit::sCount, grammarBefore);
}

}  // namespace
