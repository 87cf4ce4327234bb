// The module as the host sees it: loaded and unloaded with dlopen and dlclose,
// with and without a lock object from the core library, and exporting nothing
// but its three entries.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "converter/driverModule.h"
#include "corelib/standInControl.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"
#include "testStructure.h"

namespace {

using converter_n::driverModule_c;

TavrStandInLockStats lockStats() {
    TavrStandInLockStats stats{};
    TavrStandInLockStatsGet(&stats);
    return stats;
}

// Builds ethanol in a fresh reference molecule and writes it through the loaded module's write
// entry, with empty options and a null fourth argument. The entry's answer lands in result and the
// stream's text is returned, so each call here is one write and, in the tests below, one lock and
// one unlock.
std::string writeEthanol(const driverModule_c& module, int& result) {
    refhost::refMolecule_c molecule;
    writeTest_n::ethanol().build(molecule);
    refhost::memoryOutStream_c out;
    result = module.write()(&molecule, &out, "", nullptr);
    return out.text();
}

class moduleLifetime : public ::testing::Test {
protected:
    // Every test starts with lock creation on and all counters zeroed, so counts from earlier
    // tests or loads never reach its expectations.
    void SetUp() override {
        TavrStandInSetMutexCreation(1);
        TavrStandInLockStatsReset();
    }
    // Creation is switched back on even after a test that turned it off, since the setting
    // outlives the test.
    void TearDown() override { TavrStandInSetMutexCreation(1); }
};

TEST_F(moduleLifetime, lockMadeAtLoadAndReleasedAtUnload) {
    {
        // Loaded here and unloaded when the inner scope closes; the lock is made at load, before
        // any write, which is why created is already 1 while locks is still 0.
        const driverModule_c module(TAVR_MODULE_PATH);
        EXPECT_EQ(lockStats().created, 1);
        EXPECT_EQ(lockStats().locks, 0);
        int result = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(writeEthanol(module, result), "");
            EXPECT_EQ(result, 1);
        }
        const TavrStandInLockStats used = lockStats();
        EXPECT_EQ(used.created, 1);  // once per load, not per call
        EXPECT_EQ(used.locks, 3);
        EXPECT_EQ(used.unlocks, 3);
        EXPECT_EQ(used.released, 0);
    }
    // Read after the scope has closed, so the unload has run: the single lock is released once and
    // no counter reports misuse.
    const TavrStandInLockStats unloaded = lockStats();
    EXPECT_EQ(unloaded.released, 1);
    EXPECT_EQ(unloaded.misuse, 0);
}

TEST_F(moduleLifetime, eachLoadHasItsOwnLock) {
    // Two loads in turn; each makes a lock at load and releases it at unload, so both counters
    // reach 2.
    for (int load = 1; load <= 2; ++load) {
        const driverModule_c module(TAVR_MODULE_PATH);
        int result = 0;
        writeEthanol(module, result);
        EXPECT_EQ(result, 1);
    }
    const TavrStandInLockStats stats = lockStats();
    EXPECT_EQ(stats.created, 2);
    EXPECT_EQ(stats.released, 2);
    EXPECT_EQ(stats.misuse, 0);
}

// A core library that makes no lock object: the module loads, writes as
// before without locking, and has nothing to release at unload.
TEST_F(moduleLifetime, withoutLockObjectWritesStillWork) {
    std::string withLock;
    {
        const driverModule_c module(TAVR_MODULE_PATH);
        int result = 0;
        withLock = writeEthanol(module, result);
        ASSERT_EQ(result, 1);
    }
    // Switched off only after the first module is unloaded, and the counters are zeroed so that
    // the second load is counted alone.
    TavrStandInSetMutexCreation(0);
    TavrStandInLockStatsReset();
    {
        const driverModule_c module(TAVR_MODULE_PATH);
        int result = 0;
        EXPECT_EQ(writeEthanol(module, result), withLock);
        EXPECT_EQ(result, 1);
    }
    const TavrStandInLockStats stats = lockStats();
    EXPECT_EQ(stats.created, 0);
    EXPECT_EQ(stats.locks, 0);
    EXPECT_EQ(stats.released, 0);
    EXPECT_EQ(stats.misuse, 0);
}

// nm -D --defined-only: every function the module defines for others.
TEST(moduleExports, onlyTheThreeEntries) {
    // Single quotes keep a path with spaces as one argument; stderr is dropped so only nm's symbol
    // lines reach the pipe.
    const std::string command = std::string("nm -D --defined-only '") + TAVR_MODULE_PATH + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> functions, others;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        // Lines that do not split into address, type and name are skipped.
        if (!(fields >> address >> type >> name)) continue;
        // Text symbols (global and local), weak symbols and indirect functions count as functions.
        // Type A symbols are ignored. Any other defined symbol, such as data, goes into others and
        // fails the test.
        if (type == "T" || type == "t" || type == "W" || type == "w" || type == "i") {
            functions.insert(name);
        } else if (type != "A") {  // version-script nodes
            others.insert(name);
        }
    }
    // pclose gives nm's exit status; a nonzero status means nm failed and the sets may be
    // incomplete.
    ASSERT_EQ(pclose(pipe), 0) << "nm failed on " << TAVR_MODULE_PATH;
    EXPECT_EQ(functions, (std::set<std::string>{"TavrPreWrite", "TavrRead", "TavrWrite"}));
    std::string otherNames;
    for (const std::string& name : others) otherNames += name + " ";
    EXPECT_TRUE(others.empty()) << otherNames;
}

}  // namespace
