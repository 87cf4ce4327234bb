// Worker processes isolate the records whose conversion brings a process
// down: a record that crashes or exits its worker twice (the second time
// alone, in a fresh worker), or overruns --timeout once, fails alone, keeps
// its place, is saved by --failed, and the run goes on with a fresh worker.

#include <gtest/gtest.h>

#include "inchiMain.h"
#include "molfileText.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;
using namespace molfileText_n;

namespace {

struct faultyRecord_c {
    size_t number;        // 1-based place in the input
    const char* symbol;   // the atom that the faulty module reacts to
    const char* message;  // the failure told for it
};

// Crashes, a hang and an exit among good records; the test module writes
// "InChI=1S/fake" for every record without one of these atoms.
const faultyRecord_c faults[] = {
    {4, "U", "bad.sdf: record 4 \"r4\": the conversion crashed twice: signal 11"},
    {8, "Pu", "bad.sdf: record 8 \"r8\": took more than 1 s"},
    {9, "Np", "bad.sdf: record 9 \"r9\": the conversion ended its worker process twice, with status 7"},
    {12, "Am", "bad.sdf: record 12 \"r12\": the conversion failed: americium"},
};
constexpr size_t recordCount = 14;

const faultyRecord_c* faultAt(size_t number) {
    for (const faultyRecord_c& fault : faults)
        if (fault.number == number)
            return &fault;
    return nullptr;
}

std::string recordText(size_t number) {
    const faultyRecord_c* fault = faultAt(number);
    return v2000({{"C"}, {fault ? fault->symbol : "O"}}, {{1, 2}}, {}, false, "r" + std::to_string(number)) + "$$$$\n";
}

TEST(IsolationTest, AFaultyRecordFailsAloneForEveryJobCount) {
    scratchDir_c dir;
    std::string input, expectedFailed;
    for (size_t n = 1; n <= recordCount; ++n) {
        input += recordText(n);
        if (faultAt(n))
            expectedFailed += recordText(n);
    }
    const std::string bad = dir.file("bad.sdf", input);
    // --jobs 1 with a time limit converts in one worker process.
    for (const char* jobs : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string(jobs) + " jobs");
        const std::string failedPath = dir.path() + "/failed" + jobs + ".sdf";
        const runResult_c result = runTool(
            {"write", "--module", TAVR_FAULTY_MODULE, "--jobs", jobs, "--timeout", "1", "--failed", failedPath, bad});
        EXPECT_EQ(result.exitCode, 1) << result.err;
        const std::vector<std::string> out = lines(result.out);
        ASSERT_EQ(out.size(), 2 * recordCount) << result.out;
        for (size_t n = 1; n <= recordCount; ++n) {
            EXPECT_EQ(out[2 * n - 2], faultAt(n) ? "" : "InChI=1S/fake") << "record " << n;
            EXPECT_EQ(out[2 * n - 1], faultAt(n) ? "" : "AuxInfo=1/fake") << "record " << n;
        }
        const std::vector<std::string> messages = lines(result.err);
        ASSERT_EQ(messages.size(), std::size(faults)) << result.err;
        for (size_t k = 0; k < messages.size(); ++k)
            EXPECT_NE(messages[k].find(faults[k].message), std::string::npos) << messages[k];
        EXPECT_EQ(readFile(failedPath), expectedFailed);
    }
}

// Without workers a thrown exception still fails its record alone; a crash
// ends the run, as --help says.
TEST(IsolationTest, InProcessAnExceptionFailsItsRecordAndACrashEndsTheRun) {
    scratchDir_c dir;
    const runResult_c thrown = runTool({"write", "--module", TAVR_FAULTY_MODULE, "--jobs", "1",
                                        dir.file("am.sdf", recordText(1) + recordText(12) + recordText(2))});
    EXPECT_EQ(thrown.exitCode, 1);
    EXPECT_EQ(lines(thrown.out),
              (std::vector<std::string>{"InChI=1S/fake", "AuxInfo=1/fake", "", "", "InChI=1S/fake", "AuxInfo=1/fake"}));
    EXPECT_NE(thrown.err.find("am.sdf: record 2 \"r12\": the conversion failed: americium"), std::string::npos)
        << thrown.err;

    const runResult_c crashed =
        runTool({"write", "--module", TAVR_FAULTY_MODULE, "--jobs", "1", dir.file("u.sdf", recordText(4))});
    EXPECT_EQ(crashed.exitCode, 128 + 11);
}

// A worker that keeps ending outside any record's work (here: it cannot
// answer the batch with the xenon record) ends the run, after every record
// before that batch, and the message says where the output stops.
TEST(IsolationTest, WorkersThatKeepEndingOutsideARecordEndTheRunSayingWhereTheOutputStops) {
    scratchDir_c dir;
    std::string input;
    for (size_t n = 1; n <= 6; ++n)
        input += v2000({{"C"}, {n == 5 ? "Xe" : "O"}}, {{1, 2}}, {}, false, "x" + std::to_string(n)) + "$$$$\n";
    const std::string path = dir.file("xenon.sdf", input);
    const runResult_c result = runTool({"write", "--module", TAVR_FAULTY_MODULE, "--jobs", "2", path});
    EXPECT_EQ(result.exitCode, 2);
    const std::string said = "a worker process exited with status 3 while converting records; the output stops ";
    const size_t at = result.err.find(said);
    ASSERT_NE(at, std::string::npos) << result.err;
    const std::vector<std::string> out = lines(result.out);
    const std::string where = out.empty() ? "before the first record of " + path
                                          : "after record " + std::to_string(out.size() / 2) + " of " + path;
    EXPECT_EQ(result.err.substr(at + said.size()), where + "\n");
    EXPECT_LT(out.size(), 10u);
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], i % 2 == 0 ? "InChI=1S/fake" : "AuxInfo=1/fake");
}

}  // namespace
