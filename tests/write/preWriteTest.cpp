/*
 * Tests the pre-write entry against a reference host whose molecule and attribute set log every
 * call they receive, in order. The tests cover how the entry declares the format property and the
 * 2D/3D flag, which atoms it asks for and how often, how it handles failed declarations and host
 * throws, and whether the atom set's heap block goes back on each tested path. preWriteRun_c hooks
 * both host objects to one shared log and an optional thrower. Each table-driven test builds a
 * molecule, runs the entry once per case and compares the log with a sequence made from the
 * logged() helpers. The last test repeats a few cases through the entry exported by the built
 * module.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "converter/driverModule.h"
#include "corelib/standInControl.h"
#include "driver/entries.h"
#include "host/hostCodes.h"
#include "host/tavrelException_c.h"
#include "refhost/refAttributes.h"
#include "refhost/refMolecule.h"
#include "tests/support/hostCallLog.h"
#include "tests/support/keepModuleMapped.h"

namespace {

using refhost::attributeCall_c;
using refhost::hostCall_c;
using refhost::refAttributes_c;
using refhost::refMolecule_c;
using testSupport_n::hostCallLog_c;
using calls_t = std::vector<std::string>;

// Both helpers format a call exactly as the hook logs it, so expected sequences compare as plain
// strings.
std::string describe(const hostCall_c& call) { return hostCallLog_c::line(call); }
std::string logged(const char* op, int32_t arg0, int32_t arg1) { return hostCallLog_c::line(op, arg0, arg1); }

// Expected log lines, in the order the entry makes them: open the format group, set its format
// key, list the atoms, then, once the walk decides, open the coordinates group, mark coordinates
// known and set the 3D key to 0 or 1.
const std::string open65 = logged("openGroup", attributeGroupFormat, 0);
const std::string format = logged("setProperty", attributeKeyFormat, 1);
const std::string kinds = logged("objectsOfKind", kindAtom, 0);
const std::string open10 = logged("openGroup", attributeGroupCoordinates, 0);
const std::string known = logged("setValue", attributeKeyCoordinates, 1);
const std::string flat = logged("setValue", attributeKeyThreeD, 0);
const std::string threeD = logged("setValue", attributeKeyThreeD, 1);
// The z3D line carries one more argument than the other lines, always 0 here.
std::string atomAt(uint32_t i) { return hostCallLog_c::line("atomAt", i, 0); }
std::string z(uint32_t i) { return hostCallLog_c::line("z3D", i, 0, 0); }

// Adds an atom of the given kind at (1.5, -2.0, zValue) and returns its index; the tests vary only
// z, and x and y stay fixed.
uint32_t atomWithZ(refMolecule_c& molecule, double zValue, int32_t kind = kindAtom) {
    const uint32_t i = molecule.newAtom("C", kind);
    molecule.atom(i)->place(1.5, -2.0, zValue);
    return i;
}

// One pre-write against the reference host, every host call logged in order.
// A call the thrower picks is logged and then throws.
class preWriteRun_c {
public:
    preWriteRun_c() {
        // One hook serves both objects, so molecule and attribute calls interleave in a single
        // log. The call is logged before the thrower may throw, so a throwing call is still the
        // log's last entry.
        auto hook = [this](const hostCall_c& call) {
            calls.push_back(describe(call));
            if (thrower) thrower(call);
        };
        molecule.setHook(hook);
        attributes.setHook(hook);
    }
    // Defaults to the entry linked into the test; the module test passes the exported one instead.
    // The third argument is always null.
    int run(TavrPreWriteFn entry = TavrPreWrite) { return entry(&attributes, &molecule, nullptr); }
    // The value declared for the 3D flag; -1 when it was not declared.
    int threeDFlag() const {
        // Reads the attribute set's own call record, not the shared log, so clearing run.calls
        // does not affect it; the first setValue on the 3D key is the one returned.
        for (const auto& c : attributes.calls())
            if (std::string(c.op) == "setValue" && c.key == attributeKeyThreeD) return c.value;
        return -1;
    }

    refMolecule_c molecule;
    refAttributes_c attributes;
    calls_t calls;
    std::function<void(const hostCall_c&)> thrower;
};

// With either host object null the answer is 16, and no call reaches either object, not even the
// format group.
TEST(preWrite, withoutAttributeSetOrMoleculeAnswers16AndCallsNothing) {
    preWriteRun_c run;
    atomWithZ(run.molecule, 0);
    EXPECT_EQ(TavrPreWrite(nullptr, &run.molecule, nullptr), 16);
    EXPECT_EQ(TavrPreWrite(&run.attributes, nullptr, nullptr), 16);
    EXPECT_EQ(TavrPreWrite(nullptr, nullptr, nullptr), 16);
    EXPECT_TRUE(run.calls.empty());
    EXPECT_TRUE(run.attributes.calls().empty());
}

struct orderCase_c {
    const char* name;
    std::function<void(refMolecule_c&)> build;
    calls_t expected;
};

TEST(preWrite, callsTheHostInTheExactOrder) {
    // Read together, the expected logs show that z3D is asked once for an atom below the negative
    // bound and twice for any other, even one above the positive bound. The walk stops at the
    // first 3D atom. Group 10 is declared only when at least two atoms are counted, missing atoms
    // included and kinds 45 and 51 excluded; with fewer, the log ends after the walk.
    const orderCase_c cases[] = {
        {"no atoms", [](refMolecule_c&) {}, {open65, format, kinds}},
        {"one flat atom: asked, but group 10 not declared",
         [](refMolecule_c& m) { atomWithZ(m, 0); },
         {open65, format, kinds, atomAt(0), z(0), z(0)}},
        {"one 3D atom", [](refMolecule_c& m) { atomWithZ(m, -1); }, {open65, format, kinds, atomAt(0), z(0)}},
        {"two flat atoms",
         [](refMolecule_c& m) { atomWithZ(m, 0); atomWithZ(m, 0); },
         {open65, format, kinds, atomAt(0), z(0), z(0), atomAt(1), z(1), z(1), open10, known, flat}},
        {"3D below at the lowest index: one atomAt, one z3D",
         [](refMolecule_c& m) { atomWithZ(m, -1); atomWithZ(m, 0); },
         {open65, format, kinds, atomAt(0), z(0), open10, known, threeD}},
        {"3D above at the lowest index: z3D asked twice",
         [](refMolecule_c& m) { atomWithZ(m, 1); atomWithZ(m, 0); },
         {open65, format, kinds, atomAt(0), z(0), z(0), open10, known, threeD}},
        {"a bond between the atoms; the walk stops at the first 3D atom",
         [](refMolecule_c& m) {
             // The bond takes the molecule's next index, 2, so the z -5 atom is index 3. atomAt is
             // never asked for the bond, and atom 4 is never reached because the walk stops at
             // index 3.
             const uint32_t a = atomWithZ(m, 0), b = atomWithZ(m, 0);
             m.newBond(a, b, 1);
             atomWithZ(m, -5);
             atomWithZ(m, 0);
         },
         {open65, format, kinds, atomAt(0), z(0), z(0), atomAt(1), z(1), z(1), atomAt(3), z(3), open10, known,
          threeD}},
        {"a missing atom is skipped but counted",
         [](refMolecule_c& m) { m.newMissingAtom(); atomWithZ(m, 0); },
         {open65, format, kinds, atomAt(0), atomAt(1), z(1), z(1), open10, known, flat}},
        {"a missing atom before a 3D one",
         [](refMolecule_c& m) { m.newMissingAtom(); atomWithZ(m, 2); },
         {open65, format, kinds, atomAt(0), atomAt(1), z(1), z(1), open10, known, threeD}},
        {"only missing atoms",
         [](refMolecule_c& m) { m.newMissingAtom(); m.newMissingAtom(); },
         {open65, format, kinds, atomAt(0), atomAt(1), open10, known, flat}},
        {"atoms of kinds 45 and 51 are neither asked nor counted",
         [](refMolecule_c& m) {
             // Only the middle atom, index 1, is asked for; the z 9 atoms are not counted, so a
             // single counted atom leaves group 10 undeclared.
             atomWithZ(m, 9, kindOtherAtom45);
             atomWithZ(m, 0);
             atomWithZ(m, 9, kindOtherAtom51);
         },
         {open65, format, kinds, atomAt(1), z(1), z(1)}},
    };
    // A fresh run for each case, so each log starts empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preWriteRun_c run;
        c.build(run.molecule);
        EXPECT_EQ(run.run(), 1);
        EXPECT_EQ(run.calls, c.expected);
    }
}

struct zCase_c {
    const char* name;
    double z;
    bool threeD;
    int zCalls;
};

TEST(preWrite, zOnTheOpenIntervalBoundsAndBeyond) {
    const double bound = 1.1920928955078125e-07;  // 2^-23
    const double half = 5.9604644775390625e-08;   // 2^-24
    const double inf = std::numeric_limits<double>::infinity();
    // Flat means z strictly inside (-2^-23, +2^-23): each bound itself counts as 3D, while the
    // next double towards zero does not. NaN and both infinities count as 3D. z3D is asked once
    // for -2^-23, -infinity and NaN, and twice for every other value.
    const zCase_c cases[] = {
        {"+2^-23", bound, true, 2},
        {"-2^-23", -bound, true, 1},
        {"+2^-24", half, false, 2},
        {"-2^-24", -half, false, 2},
        {"just below +2^-23", std::nextafter(bound, 0.0), false, 2},
        {"just above -2^-23", std::nextafter(-bound, 0.0), false, 2},
        {"zero", 0.0, false, 2},
        {"negative zero", -0.0, false, 2},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), true, 1},
        {"+infinity", inf, true, 2},
        {"-infinity", -inf, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preWriteRun_c run;
        atomWithZ(run.molecule, c.z);
        // A second flat atom brings the count to two, so the 3D flag is declared and threeDFlag
        // reads 0 or 1 rather than -1.
        atomWithZ(run.molecule, 0);
        EXPECT_EQ(run.run(), 1);
        EXPECT_EQ(run.threeDFlag(), c.threeD ? 1 : 0);
        int zCalls = 0;
        // Counts only the first atom's z3D lines.
        for (const auto& call : run.calls) zCalls += call == z(0);
        EXPECT_EQ(zCalls, c.zCalls);
    }
}

struct statusCase_c {
    const char* name;
    std::function<uint32_t(const attributeCall_c&)> status;
    int expected;
};

bool is(const attributeCall_c& call, const char* op, int32_t key) { return std::string(call.op) == op && call.key == key; }

// A failed declaration marks the result 5 and stops nothing.
TEST(preWrite, failedDeclarationsAnswer5AndTheSequenceRunsToItsEnd) {
    // Statuses are judged by bit 0 alone: 0xFFFFFFFE fails even with every other bit set, and
    // 0x80000003 succeeds.
    const statusCase_c cases[] = {
        {"all succeed", [](const attributeCall_c&) { return 1u; }, 1},
        {"openGroup(0x65) fails", [](const attributeCall_c& c) { return is(c, "openGroup", attributeGroupFormat) ? 0u : 1u; }, 5},
        {"setProperty fails", [](const attributeCall_c& c) { return is(c, "setProperty", attributeKeyFormat) ? 0u : 1u; }, 5},
        {"openGroup(10) fails", [](const attributeCall_c& c) { return is(c, "openGroup", attributeGroupCoordinates) ? 0u : 1u; }, 5},
        {"the last setValue fails", [](const attributeCall_c& c) { return is(c, "setValue", attributeKeyThreeD) ? 0u : 1u; },
         5},
        {"bit 0 clear among other bits", [](const attributeCall_c&) { return 0xFFFFFFFEu; }, 5},
        {"bit 0 set among other bits", [](const attributeCall_c&) { return 0x80000003u; }, 1},
    };
    // Two flat atoms, so the log reaches every declaration. The log is the same in each case,
    // since a failed status only changes the result.
    const calls_t everything = {open65, format, kinds, atomAt(0), z(0), z(0), atomAt(1), z(1), z(1),
                                open10, known,  flat};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preWriteRun_c run;
        atomWithZ(run.molecule, 0);
        atomWithZ(run.molecule, 0);
        run.attributes.setStatus(c.status);
        EXPECT_EQ(run.run(), c.expected);
        EXPECT_EQ(run.calls, everything);
    }
}

// A subclass of the host exception carrying extra data; its code, 11, must still come back as the
// answer.
struct richHostFailure_c : tavrelException_c {
    std::string detail;
};

struct throwCase_c {
    const char* name;
    std::string throwingCall;
    std::function<void()> raise;
    int expected;
};

// Any throw ends the sequence at once: nothing is called after the throwing
// call, a host exception's code replaces an earlier 5, anything else gives 16.
TEST(preWrite, aHostThrowEndsTheSequence) {
    // The thrown host code comes back unchanged even when it is 0, 1 or negative, so a thrown 1
    // reads as success; any other thrown type answers 16.
    const throwCase_c cases[] = {
        {"code 7 from atomAt", atomAt(0), [] { throw tavrelException_c{7}; }, 7},
        {"code 0", atomAt(0), [] { throw tavrelException_c{0}; }, 0},
        {"code 1", atomAt(0), [] { throw tavrelException_c{1}; }, 1},
        {"negative code", atomAt(0), [] { throw tavrelException_c{-3}; }, -3},
        {"code from openGroup(0x65)", open65, [] { throw tavrelException_c{2}; }, 2},
        {"code from objectsOfKind", kinds, [] { throw tavrelException_c{42}; }, 42},
        {"code of a derived host exception", threeD,
         [] { throw richHostFailure_c{{11}, "detail"}; }, 11},
        {"runtime_error from z3D", z(0), [] { throw std::runtime_error("z"); }, 16},
        {"an int from setValue", known, [] { throw 5; }, 16},
        {"bad_alloc from objectsOfKind", kinds, [] { throw std::bad_alloc(); }, 16},
    };
    // Atom 0 at z -1 settles 3D after a single z3D, so with a second atom present this is the full
    // log; each case cuts it after its throwing call.
    const calls_t everything = {open65, format, kinds, atomAt(0), z(0), open10, known, threeD};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        preWriteRun_c run;
        atomWithZ(run.molecule, -1);
        atomWithZ(run.molecule, 0);
        // The format group always fails, so the result is already 5 when a later call throws; the
        // expected answers show that the thrown code, or 16, replaces it.
        run.attributes.setStatus([](const attributeCall_c& call) { return is(call, "openGroup", attributeGroupFormat) ? 0u : 1u; });
        const std::string throwing = c.throwingCall;
        const auto raise = c.raise;
        run.thrower = [throwing, raise](const hostCall_c& call) {
            if (describe(call) == throwing) raise();
        };
        EXPECT_EQ(run.run(), c.expected);

        // The full sequence cut just after the throwing call, which is itself logged.
        calls_t expected;
        for (const auto& call : everything) {
            expected.push_back(call);
            if (call == c.throwingCall) break;
        }
        EXPECT_EQ(run.calls, expected);
    }
}

// 200 atoms need a heap block; it goes back on the normal path, when a host
// call throws half way through the walk, and when the host cannot fill the set.
TEST(preWrite, theAtomSetIsReleasedOnEveryPath) {
    const long before = TavrStandInLiveBlocks();
    {
        preWriteRun_c run;
        // 200 flat atoms: the walk asks for every one, and the count is large enough that the set
        // needs a heap block.
        for (int i = 0; i < 200; ++i) atomWithZ(run.molecule, 0);
        EXPECT_EQ(run.run(), 1);
        EXPECT_EQ(run.threeDFlag(), 0);
        EXPECT_EQ(TavrStandInLiveBlocks(), before);

        // The same run object is reused; the throw comes at atom 150, mid-walk, after the block
        // has been taken.
        run.thrower = [](const hostCall_c& call) {
            if (describe(call) == atomAt(150)) throw tavrelException_c{3};
        };
        EXPECT_EQ(run.run(), 3);
        EXPECT_EQ(TavrStandInLiveBlocks(), before);

        run.thrower = nullptr;
        run.calls.clear();
        // With every core-library allocation failing, the entry answers 16 right after listing the
        // atoms, before any atomAt. Failing is switched off before the checks so that later code
        // allocates normally.
        TavrStandInFailAllAllocations(1);
        const int result = run.run();
        TavrStandInFailAllAllocations(0);
        EXPECT_EQ(result, 16);
        EXPECT_EQ(run.calls, (calls_t{open65, format, kinds}));
        EXPECT_EQ(TavrStandInLiveBlocks(), before);
    }
}

// Through the built module, as a host would call it: the entry is exported and
// a host exception thrown from the host's side is still told apart by its code.
TEST(preWriteModule, exportedEntryAnswersAsTheLinkedOne) {
    testSupport_n::keepModuleMapped();
    const converter_n::driverModule_c module(TAVR_MODULE_PATH);
    // The entry resolved from the loaded library, passed to run() in place of the linked one.
    const TavrPreWriteFn entry = module.preWrite();

    preWriteRun_c plain;
    atomWithZ(plain.molecule, 0);
    // z 3 lies above the positive bound, so atom 1 settles 3D on its second z3D.
    atomWithZ(plain.molecule, 3);
    EXPECT_EQ(plain.run(entry), 1);
    EXPECT_EQ(plain.calls, (calls_t{open65, format, kinds, atomAt(0), z(0), z(0), atomAt(1), z(1), z(1), open10,
                                    known, threeD}));

    preWriteRun_c failing;
    atomWithZ(failing.molecule, 0);
    // One atom only, so no declaration follows. The throw at z(0) still decides the answer across
    // the library boundary: 7 from a host exception, 16 from anything else.
    failing.thrower = [](const hostCall_c& call) {
        if (describe(call) == z(0)) throw tavrelException_c{7};
    };
    EXPECT_EQ(failing.run(entry), 7);
    failing.thrower = [](const hostCall_c& call) {
        if (describe(call) == z(0)) throw std::runtime_error("host");
    };
    EXPECT_EQ(failing.run(entry), 16);
}

}  // namespace
