// Allocation failure, everywhere it can happen: for each sample molecule the
// k-th allocation of a TavrWrite and of a TavrRead is made to fail, for k = 1,
// 2, ... until the call completes without reaching the k-th allocation. Both
// heaps are swept: the core library's TavrNewMemory (the driver's sets and the
// host's set storage) and operator new (texts, maps, record arrays, and the
// host molecule's own growth during a read). Every call must answer 0 or 1,
// give back every block, and leave the molecule as the driver promises: a
// write never changes it, and a failed read keeps what it built so far and
// declares nothing. A call that answers 1 despite a failure must still have
// done the whole work. Each molecule lives in the reference host and in the
// strict host (tests/strictHost), which must see no breach of the host
// contract on any path.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "contractBreach.h"
#include "corelib/standInControl.h"
#include "driver/entries.h"
#include "failingHeap.h"
#include "heapFreeHost.h"
#include "host/hostCodes.h"
#include "moleculeSnapshot.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"
#include "sampleMolecules.h"
#include "strictCopy.h"
#include "strictMolecule.h"
#include "strictSnapshot.h"

namespace {

using testSupport_n::heapFreeAttributes_c;
using testSupport_n::heapFreeOutStream_c;
using testSupport_n::armedFailure_c;
using testSupport_n::heap_e;
using refhost::refMolecule_c;
using strictHost_n::strictMolecule_c;

enum class host_e { reference, strict };

void PrintTo(host_e host, std::ostream* out) { *out << (host == host_e::reference ? "reference host" : "strict host"); }

// A molecule of either host, seen through the host interfaces, with the texts
// that tell what it holds.
class sweptMolecule_c {
public:
    explicit sweptMolecule_c(host_e host) : host_(host) {}
    molecule_c& molecule() {
        if (host_ == host_e::reference) return reference_;
        return strict_;
    }
    std::string snapshot() {
        return host_ == host_e::reference ? testSupport_n::snapshot(reference_) : strictHost_n::snapshot(strict_);
    }
    std::vector<std::string> shapes() {
        return host_ == host_e::reference ? testSupport_n::objectShapes(reference_)
                                          : strictHost_n::objectShapes(strict_);
    }
    // Builds the sample into the reference host, and copies it over when the
    // strict host is the one swept.
    void build(const testSupport_n::sampleMolecule_c& sample) {
        sample.build(reference_);
        if (host_ == host_e::strict) strictHost_n::copyMolecule(reference_, strict_);
    }

private:
    host_e host_;
    refMolecule_c reference_;
    strictMolecule_c strict_;
};

struct heapCounts_c {
    long coreLibrary = TavrStandInLiveBlocks();
    long operatorNew = testSupport_n::liveHeapBlocks();
};

// Blocks taken since `before` and not given back, over both heaps.
long blocksTakenSince(const heapCounts_c& before) {
    const heapCounts_c now;
    return (now.coreLibrary - before.coreLibrary) + (now.operatorNew - before.operatorNew);
}

// Room for the texts of one outcome, reserved before the heap is counted, so
// that filling them in changes no block count.
std::string roomForText() {
    std::string text;
    text.reserve(256 * 1024);
    return text;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

struct writeOutcome_c {
    int result = -1;
    bool failed = false;  // the k-th allocation was reached
    long blocksKept = 0;
    long breaches = 0;  // of the host contract
    int streamCalls = 0;
    std::string text = roomForText();
    std::string molecule = roomForText();
};

writeOutcome_c writeOnce(sweptMolecule_c& molecule, heap_e heap, long k) {
    writeOutcome_c outcome;
    const long breachesBefore = strictHost_n::contractBreaches();
    const heapCounts_c before;
    {
        heapFreeOutStream_c out;
        armedFailure_c failure(heap, k);
        outcome.result = TavrWrite(&molecule.molecule(), &out, "SUCF", nullptr);
        outcome.failed = failure.disarm();
        outcome.streamCalls = out.calls();
        outcome.text = out.text();
        outcome.molecule = molecule.snapshot();
    }
    outcome.blocksKept = blocksTakenSince(before);
    outcome.breaches = strictHost_n::contractBreaches() - breachesBefore;
    return outcome;
}

struct readOutcome_c {
    int result = -1;
    bool failed = false;
    long blocksKept = 0;
    long breaches = 0;
    std::string attributes = roomForText();
    std::string molecule = roomForText();
    std::string shapes = roomForText();  // objectShapes, one per line
};

// The molecule and the stream live inside the counted span, so that whatever
// the host or the driver took for the read must be back when they are gone.
readOutcome_c readOnce(host_e host, const std::string& input, heap_e heap, long k) {
    readOutcome_c outcome;
    const long breachesBefore = strictHost_n::contractBreaches();
    const heapCounts_c before;
    {
        sweptMolecule_c molecule(host);
        refhost::memoryInStream_c in(input);
        heapFreeAttributes_c attributes;
        armedFailure_c failure(heap, k);
        outcome.result = TavrRead(&molecule.molecule(), &in, &attributes, "", nullptr);
        outcome.failed = failure.disarm();
        outcome.attributes = attributes.text();
        outcome.molecule = molecule.snapshot();
        outcome.shapes = joined(molecule.shapes());
    }
    outcome.blocksKept = blocksTakenSince(before);
    outcome.breaches = strictHost_n::contractBreaches() - breachesBefore;
    return outcome;
}

const std::vector<testSupport_n::sampleMolecule_c>& molecules() {
    static const std::vector<testSupport_n::sampleMolecule_c> all = testSupport_n::sampleMolecules();
    return all;
}

// The sweeps stop long before this; reaching it means a call never completes.
constexpr long sweepLimit = 200000;

// Runs attempt(k) for k = 1, 2, ... until an attempt reaches no armed
// failure. Every outcome must answer 0 or 1, keep no block and breach nothing;
// check() holds it to the rest. Answers the k that ended the sweep.
template <class Attempt, class Check>
long sweep(Attempt attempt, Check check) {
    long k = 1;
    for (; k < sweepLimit; ++k) {
        const auto outcome = attempt(k);
        SCOPED_TRACE("allocation " + std::to_string(k));
        EXPECT_TRUE(outcome.result == 0 || outcome.result == 1) << outcome.result;
        EXPECT_EQ(outcome.blocksKept, 0);
        EXPECT_EQ(outcome.breaches, 0) << strictHost_n::latestBreach();
        check(outcome);
        if (!outcome.failed) {
            EXPECT_EQ(outcome.result, 1);
            break;
        }
        if (::testing::Test::HasFailure()) break;
    }
    return k;
}

class allocationSweep : public ::testing::TestWithParam<std::tuple<size_t, heap_e, host_e>> {
protected:
    void SetUp() override {
        if (heap() == heap_e::operatorNew && !testSupport_n::heapReplacementActive())
            GTEST_SKIP() << "a tool (sanitizer or valgrind) owns operator new here";
        molecule_.build(molecules()[std::get<0>(GetParam())]);
    }
    heap_e heap() const { return std::get<1>(GetParam()); }
    host_e host() const { return std::get<2>(GetParam()); }
    void report(long points) {
        RecordProperty("allocationPoints", static_cast<int>(points));
        std::printf("[  SWEPT   ] %s: %ld allocation points\n",
                    ::testing::UnitTest::GetInstance()->current_test_info()->name(), points);
    }

    sweptMolecule_c molecule_{std::get<2>(GetParam())};
};

TEST_P(allocationSweep, write) {
    const writeOutcome_c clean = writeOnce(molecule_, heap(), 0);
    ASSERT_EQ(clean.result, 1);
    ASSERT_EQ(clean.blocksKept, 0);
    ASSERT_EQ(clean.breaches, 0) << strictHost_n::latestBreach();
    const long k = sweep([&](long nth) { return writeOnce(molecule_, heap(), nth); },
                         [&](const writeOutcome_c& outcome) {
                             EXPECT_EQ(outcome.molecule, clean.molecule) << "a write changed the molecule";
                             if (outcome.result == 1) {
                                 EXPECT_EQ(outcome.text, clean.text);
                             } else {
                                 // Both texts are made before the first stream call.
                                 EXPECT_EQ(outcome.streamCalls, 0);
                             }
                         });
    ASSERT_LT(k, sweepLimit);
    report(k - 1);
}

TEST_P(allocationSweep, read) {
    // The text a read takes: the InChI and AuxInfo this molecule is written as.
    const writeOutcome_c written = writeOnce(molecule_, heap(), 0);
    ASSERT_EQ(written.result, 1);
    const readOutcome_c clean = readOnce(host(), written.text, heap(), 0);
    ASSERT_EQ(clean.result, 1);
    ASSERT_EQ(clean.blocksKept, 0);
    ASSERT_EQ(clean.breaches, 0) << strictHost_n::latestBreach();
    ASSERT_EQ(clean.attributes, "g" + std::to_string(attributeGroupCoordinates) + " v" +
                                  std::to_string(attributeKeyCoordinates) + "=1");
    const long k = sweep([&](long nth) { return readOnce(host(), written.text, heap(), nth); },
                         [&](const readOutcome_c& outcome) {
                             if (outcome.result == 1) {
                                 EXPECT_EQ(outcome.molecule, clean.molecule);
                                 EXPECT_EQ(outcome.attributes, clean.attributes);
                             } else {
                                 EXPECT_EQ(outcome.attributes, "") << "a failed read declared an attribute";
                                 // What was built so far: the objects of the complete read,
                                 // made in the same order, up to where the failure stopped it.
                                 EXPECT_EQ(clean.shapes.compare(0, outcome.shapes.size(), outcome.shapes), 0)
                                     << "built:\n" << outcome.shapes;
                             }
                         });
    ASSERT_LT(k, sweepLimit);
    report(k - 1);
}

TEST(allocationSweepMolecules, chainOutgrowsTheInlineSetWords) {
    refMolecule_c molecule;
    molecules().back().build(molecule);
    EXPECT_GT(molecule.indicesOfKind(kindAtom).size(), 128u);
}

std::string caseName(const ::testing::TestParamInfo<allocationSweep::ParamType>& info) {
    const char* heap = std::get<1>(info.param) == heap_e::coreLibrary ? "TavrNewMemory" : "operatorNew";
    const char* host = std::get<2>(info.param) == host_e::reference ? "" : "_strictHost";
    return molecules()[std::get<0>(info.param)].name + "_" + heap + host;
}

INSTANTIATE_TEST_SUITE_P(samples, allocationSweep,
                         ::testing::Combine(::testing::Range<size_t>(0, molecules().size()),
                                            ::testing::Values(heap_e::coreLibrary, heap_e::operatorNew),
                                            ::testing::Values(host_e::reference, host_e::strict)),
                         caseName);

}  // namespace
