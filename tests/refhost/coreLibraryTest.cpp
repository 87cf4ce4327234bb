// The stand-in core library: its failure controls, the lock's figures and
// atomic masses, as tests of the driver rely on them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "corelib/standInControl.h"
#include "host/mutex_c.h"
#include "host/tavrelcore.h"

namespace {

TavrStandInLockStats lockStats()
{
    TavrStandInLockStats stats{};
    TavrStandInLockStatsGet(&stats);
    return stats;
}

class coreLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TavrStandInFailAllocationAt(0);
        TavrStandInFailAllAllocations(0);
        TavrStandInSetMutexCreation(1);
        TavrStandInLockStatsReset();
    }
    // Restoring the controls after each test stops a test that turns on fail-all or turns off lock
    // creation from affecting the tests that run after it.
    void TearDown() override { SetUp(); }

    // A fresh stand-in lock; null when the core library made none.
    static mutex_c* newLock()
    {
        // Starting at null lets the caller assert on the result whether or not a lock was made.
        mutex_c* lock = nullptr;
        TavrCreateMutex(&lock);
        return lock;
    }

    // The lock's figures of use since SetUp.
    static void expectUse(long locks, long unlocks, long overlaps, long misuse)
    {
        const TavrStandInLockStats stats = lockStats();
        EXPECT_EQ(stats.locks, locks);
        EXPECT_EQ(stats.unlocks, unlocks);
        EXPECT_EQ(stats.overlaps, overlaps);
        EXPECT_EQ(stats.misuse, misuse);
    }
};

TEST_F(coreLibraryTest, nthAllocationFailsOnceAndCountersFollowTheBlocks)
{
    // The allocation and live-block counters are not reset by SetUp, so the test compares against
    // their values before its own calls.
    const long calls = TavrStandInAllocationCalls();
    const long live = TavrStandInLiveBlocks();
    // With 2, only the second allocation after this call fails: first and third succeed, so the
    // call count grows by 3 and the live blocks by 2, since the failed call left no block.
    TavrStandInFailAllocationAt(2);
    void* first = TavrNewMemory(16);
    void* second = TavrNewMemory(16);
    void* third = TavrNewMemory(16);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(TavrStandInAllocationCalls(), calls + 3);
    EXPECT_EQ(TavrStandInLiveBlocks(), live + 2);
    TavrDeleteMemory(first);
    TavrDeleteMemory(third);
    // Deleting null is accepted and changes no count, as the final check against the starting live
    // count shows.
    TavrDeleteMemory(nullptr);
    EXPECT_EQ(TavrStandInLiveBlocks(), live);
}

TEST_F(coreLibraryTest, failAllHoldsUntilSwitchedOffAndZeroBytesIsNoFailure)
{
    TavrStandInFailAllAllocations(1);
    EXPECT_EQ(TavrNewMemory(8), nullptr);
    EXPECT_EQ(TavrNewMemory(8), nullptr);
    TavrStandInFailAllAllocations(0);
    // Once fail-all is off, even a zero-byte request gives a real block, which must still be
    // deleted.
    void* empty = TavrNewMemory(0);
    EXPECT_NE(empty, nullptr);
    TavrDeleteMemory(empty);
}

TEST_F(coreLibraryTest, lockCountsUseAndSaysWhichThreadHoldsIt)
{
    mutex_c* lock = newLock();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(TavrStandInLockHeldByThisThread(), 0);
    lock->lock();
    EXPECT_EQ(TavrStandInLockHeldByThisThread(), 1);
    int heldElsewhere = -1;
    // The query answers for the calling thread only: another thread sees 0 while this one holds
    // the lock.
    std::thread([&] { heldElsewhere = TavrStandInLockHeldByThisThread(); }).join();
    EXPECT_EQ(heldElsewhere, 0);
    lock->unlock();
    EXPECT_EQ(TavrStandInLockHeldByThisThread(), 0);
    lock->release();

    EXPECT_EQ(lockStats().created, 1);
    EXPECT_EQ(lockStats().released, 1);
    expectUse(1, 1, 0, 0);
}

// Each misuse is counted and otherwise ignored: a second lock on one thread
// must not deadlock the test, and calls after release touch no freed memory.
TEST_F(coreLibraryTest, misuseIsCountedWithoutBlocking)
{
    mutex_c* lock = newLock();
    ASSERT_NE(lock, nullptr);
    // Misuse so far: an unlock of a lock not held (1) and a second lock on the holding thread (2);
    // that second lock returns instead of blocking, and one unlock then leaves the lock free.
    lock->unlock();  // not held
    lock->lock();
    lock->lock();  // held already on this thread
    lock->unlock();
    EXPECT_EQ(TavrStandInLockHeldByThisThread(), 0);
    EXPECT_EQ(lockStats().misuse, 2);

    // After release, the lock, unlock and second release each count as misuse, taking the count
    // from 2 to 5; released stays at 1.
    lock->release();
    lock->lock();
    lock->unlock();
    lock->release();
    EXPECT_EQ(TavrStandInLockHeldByThisThread(), 0);
    const TavrStandInLockStats stats = lockStats();
    EXPECT_EQ(stats.misuse, 5);
    EXPECT_EQ(stats.released, 1);
}

TEST_F(coreLibraryTest, releaseWhileHeldIsMisuse)
{
    mutex_c* lock = newLock();
    ASSERT_NE(lock, nullptr);
    lock->lock();
    lock->release();
    EXPECT_EQ(lockStats().misuse, 1);
    EXPECT_EQ(TavrStandInLockHeldByThisThread(), 0);
}

// The second thread's lock() is counted as an overlap before it blocks, so
// the main thread waits for that figure rather than for time to pass.
TEST_F(coreLibraryTest, aLockThatFindsAnotherHolderIsAnOverlap)
{
    mutex_c* lock = newLock();
    ASSERT_NE(lock, nullptr);
    lock->lock();
    std::atomic<bool> gotIt{false};
    std::thread other([&] {
        lock->lock();
        gotIt = true;
        lock->unlock();
    });
    // The test waits on the overlap counter, which rises before the other thread blocks, rather
    // than sleeping.
    while (lockStats().overlaps == 0)
        std::this_thread::yield();
    EXPECT_FALSE(gotIt.load());
    lock->unlock();
    other.join();
    EXPECT_TRUE(gotIt.load());
    lock->release();

    // Two locks and two unlocks, one pair from each thread, and the one blocked lock counted as an
    // overlap.
    expectUse(2, 2, 1, 0);
}

TEST_F(coreLibraryTest, noLockControlLeavesTheReferenceNull)
{
    TavrStandInSetMutexCreation(0);
    // A non-null starting value shows that create writes null, rather than leaving the reference
    // as it was.
    mutex_c* lock = reinterpret_cast<mutex_c*>(uintptr_t{0x10});
    TavrCreateMutex(&lock);
    EXPECT_EQ(lock, nullptr);
    EXPECT_EQ(lockStats().created, 0);

    TavrStandInSetMutexCreation(1);
    TavrCreateMutex(&lock);
    ASSERT_NE(lock, nullptr);
    lock->release();
    EXPECT_EQ(lockStats().created, 1);
}

TEST(atomicMass, publishedWeightsAndBracketedMassNumbers)
{
    // EXPECT_DOUBLE_EQ allows only a few ulps of difference, so each expected mass must match the
    // figure exactly as written, for example 12.011 for carbon.
    struct {
        int z;
        double mass;
    } const cases[] = {{1, 1.008}, {6, 12.011}, {7, 14.007}, {8, 15.999}, {17, 35.45},
                       {35, 79.904}, {43, 98}, {92, 238.03}, {118, 294}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TavrAtomicNumberToMass(c.z, 0), c.mass) << "Z = " << c.z;
}

TEST(atomicMass, everyElementHasAMassAndNothingElseHasOne)
{
    // A mass above Z is a loose check that each element from 1 to 118 has an entry; numbers
    // outside that range give 0.0.
    for (int z = 1; z <= 118; ++z)
        EXPECT_GT(TavrAtomicNumberToMass(z, 0), z) << "Z = " << z;
    for (int z : {-1, 0, 119, 1000})
        EXPECT_EQ(TavrAtomicNumberToMass(z, 0), 0.0) << "Z = " << z;
}

}  // namespace
