#pragma once
// What every concurrency suite holds the driver to, checked in one place:
// after the watch and the lock statistics were reset, each of `conversions`
// library calls held the library lock, none overlapped another, and no host
// operation ran under the lock.

#include <gtest/gtest.h>

#include "corelib/standInControl.h"
#include "libraryCallWatch.h"
#include "refhost/hostCall.h"

namespace testSupport_n {

// Resets what expectSerialised reads.
inline void resetSerialisation() {
    libraryWatch_n::resetLibraryCalls();
    refhost::resetLockHeldDuringHostCall();
    TavrStandInLockStatsReset();
}

// Answers the lock statistics, for the suite's own figures.
inline TavrStandInLockStats expectSerialised(long conversions) {
    const libraryWatch_n::libraryCalls_c calls = libraryWatch_n::libraryCalls();
    EXPECT_EQ(calls.identifiers + calls.parses, conversions);
    EXPECT_EQ(calls.mostConversionsAtOnce, 1) << "two conversion calls overlapped";
    EXPECT_EQ(calls.conversionsUnlocked, 0);
    EXPECT_EQ(refhost::lockHeldDuringHostCall(), 0u);
    TavrStandInLockStats lock{};
    TavrStandInLockStatsGet(&lock);
    EXPECT_EQ(lock.locks, conversions);
    EXPECT_EQ(lock.unlocks, conversions);
    EXPECT_EQ(lock.misuse, 0);
    return lock;
}

}  // namespace testSupport_n
