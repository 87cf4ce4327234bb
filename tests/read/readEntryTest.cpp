// TavrRead against the InChI library: the attribute declaration, the library's
// answers, failures before and during the build, the lock and the freeing of
// the library's record. The library's calls are watched (tests/support).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corelib/standInControl.h"
#include "driver/entries.h"
#include "driver/libraryLock.h"
#include "driver/moduleLifetime.h"
#include "host/hostCodes.h"
#include "libraryCallWatch.h"
#include "refhost/refAttributes.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"
#include "tests/support/hostCallLog.h"

using libraryWatch_n::libraryCalls;
using libraryWatch_n::libraryCalls_c;
using testSupport_n::hostCallLog_c;
using refhost::attributeCall_c;
using refhost::refAttributes_c;
using refhost::refMolecule_c;

namespace {

// Ethanol with hand-set coordinates: C0 at (0,0,0), C1 at (1.5,0,0), O2 at (2,1,0).
const std::string ethanolAux = "AuxInfo=1/0/N:1,2,3/rA:3nCCO/rB:s1;s2;/rC:0,0,0;1.5,0,0;2,1,0;";
// Each record is a header line starting with "InChI=" and then an AuxInfo line, both ending in a
// newline; several tests join records by concatenating these strings.
const std::string ethanol = "InChI=1S/C2H6O/c1-2-3/h3H,2H2,1H3\n" + ethanolAux + "\n";

// The two attribute-set calls a successful read makes, in this order: open the coordinates group,
// then set the coordinates key. Every test that expects a completed read compares against this
// list.
const std::vector<attributeCall_c> declared = {{"openGroup", attributeGroupCoordinates, 0},
                                               {"setValue", attributeKeyCoordinates, 1}};

// Wraps the text in a memory stream that lives only for this call and passes no final argument;
// options default to the empty string, and optionTextChangesNothing also passes null.
int read(refMolecule_c& molecule, const std::string& text, refAttributes_c& attributes,
         const char* options = "") {
    refhost::memoryInStream_c stream(text);
    return TavrRead(&molecule, &stream, &attributes, options, nullptr);
}

// Lists atoms in host order with x and y at std::to_string's six decimals, then bonds as
// "first-second:order", where the ends are host object indices and not atom numbers.
std::string describe(refMolecule_c& molecule) {
    std::string text;
    for (uint32_t index : molecule.indicesOfKind(kindAtom)) {
        refhost::refAtom_c* atom = molecule.atom(index);
        text += atom->symbolText() + "(" + std::to_string(atom->x()) + "," + std::to_string(atom->y()) + ") ";
    }
    for (uint32_t index : molecule.bondIndices()) {
        refhost::refBond_c* bond = molecule.bond(index);
        text += std::to_string(bond->first()) + "-" + std::to_string(bond->second()) + ":" +
                std::to_string(bond->orderValue()) + " ";
    }
    return text;
}

// Each test owns one molecule and one attribute set. The watched library counters are global, so
// SetUp clears them and TearDown removes any parse tamper a test left behind.
class readEntry : public testing::Test {
protected:
    void SetUp() override {
        libraryWatch_n::resetLibraryCalls();
        libraryWatch_n::setParseTamper(nullptr);
    }
    void TearDown() override {
        libraryWatch_n::setParseTamper(nullptr);
        // This forces every test to end with exactly one read that got past argument checking.
        // Tests that read several times call resetLibraryCalls and then read once more. The check
        // also shows that a stream refused before the parse still frees the record once.
        EXPECT_EQ(libraryCalls().inputFrees, 1) << "the library's record is freed once on every path";
    }
    refMolecule_c molecule;
    refAttributes_c attributes;
};

}  // namespace

TEST_F(readEntry, buildsTheStructureAndDeclaresItsAttribute) {
    EXPECT_EQ(read(molecule, ethanol, attributes), 1);
    EXPECT_EQ(attributes.calls(), declared);
    // Bond ends are host indices in creation order: first C is 0, its neighbour C is 1, their bond
    // is 2, and O, made while the second record is built, is 3. So "1-3" is the C-O bond.
    EXPECT_EQ(describe(molecule), "C(0.000000,0.000000) C(1.500000,0.000000) O(2.000000,1.000000) 0-1:1 1-3:1 ");
    EXPECT_EQ(molecule.atom(0)->countValue(countImplicitH), 0) << "the library adds no hydrogens";
    // One parse per read: only the first record's AuxInfo line is handed to the library.
    EXPECT_EQ(libraryCalls().parses, 1);
}

TEST_F(readEntry, refusedDeclarationsLeaveTheReadSuccessful) {
    // The status callback answers 0 for every attribute call, yet the read still returns 1 and the
    // same two calls are made.
    attributes.setStatus([](const attributeCall_c&) { return 0u; });
    EXPECT_EQ(read(molecule, ethanol, attributes), 1);
    EXPECT_EQ(attributes.calls(), declared);
}

TEST_F(readEntry, aThrowingAttributeSetFailsTheReadWithoutAnExceptionLeaving) {
    // An int is thrown from each of the two attribute calls in turn. The read must catch it,
    // answer 0 and keep the three atoms already built.
    for (const char* throwingOp : {"openGroup", "setValue"}) {
        refMolecule_c fresh;
        refAttributes_c throwing;
        throwing.setStatus([&](const attributeCall_c& call) -> uint32_t {
            if (std::string(call.op) == throwingOp) throw 7;
            return 1;
        });
        EXPECT_EQ(read(fresh, ethanol, throwing), 0) << throwingOp;
        EXPECT_EQ(fresh.indicesOfKind(kindAtom).size(), 3u) << "the built molecule stays";
    }
    // The loop made two reads, so the counters are cleared and one more read leaves exactly one
    // free for TearDown.
    libraryWatch_n::resetLibraryCalls();
    read(molecule, ethanol, attributes);
}

TEST_F(readEntry, aLibraryWarningCountsAsSuccess) {
    // The tamper receives the parser's return code and the parsed data and returns the code the
    // read sees. Here 0 becomes 1, which the read must take as a warning and still build the
    // structure.
    libraryWatch_n::setParseTamper([](int code, InchiInpData&) { return code == 0 ? 1 : code; });
    EXPECT_EQ(read(molecule, ethanol, attributes), 1);
    EXPECT_EQ(molecule.indicesOfKind(kindAtom).size(), 3u);
    EXPECT_EQ(attributes.calls(), declared);
}

// The library answers an empty structure with a warning.
TEST_F(readEntry, anEmptyStructureIsASuccessWithoutAtoms) {
    hostCallLog_c log;
    molecule.setHook(log.hook());
    // The InChI layer and all three AuxInfo layers (rA, rB, rC) are empty, so the build runs but
    // only asks for the owner handle.
    EXPECT_EQ(read(molecule, "InChI=1S//\nAuxInfo=1/0/rA:0n/rB:/rC:\n", attributes), 1);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"ownerHandle -1 0"});
    EXPECT_EQ(attributes.calls(), declared);
}

TEST_F(readEntry, otherLibraryCodesFailWithoutTouchingTheMolecule) {
    // Every code here other than 0 and 1 must make the read answer 0 before any host call or
    // attribute call.
    for (int code : {2, 3, -1, 4}) {
        libraryWatch_n::setParseTamper([code](int, InchiInpData&) { return code; });
        refMolecule_c fresh;
        refAttributes_c fresh_attributes;
        hostCallLog_c log;
        fresh.setHook(log.hook());
        EXPECT_EQ(read(fresh, ethanol, fresh_attributes), 0) << code;
        EXPECT_TRUE(log.lines().empty()) << code;
        EXPECT_TRUE(fresh_attributes.calls().empty()) << code;
    }
    // The tamper is still set from the last loop pass, so it is cleared along with the counters
    // before the single read that TearDown counts.
    libraryWatch_n::resetLibraryCalls();
    libraryWatch_n::setParseTamper(nullptr);
    read(molecule, ethanol, attributes);
}

TEST_F(readEntry, aStreamWithoutHeaderOrAuxInfoNeverReachesTheLibrary) {
    // Three refusals: a lowercase "inchi=" header (the match is case-sensitive), a header with no
    // AuxInfo line, and a bare "InChI=" with nothing after it.
    for (const std::string& text : {std::string("inchi=1S/CH4/h1H4\n") + ethanolAux, std::string("InChI=1S/CH4/h1H4\n"),
                                   std::string("InChI=")}) {
        refMolecule_c fresh;
        hostCallLog_c log;
        fresh.setHook(log.hook());
        EXPECT_EQ(read(fresh, text, attributes), 0) << text;
        EXPECT_TRUE(log.lines().empty()) << text;
    }
    EXPECT_TRUE(attributes.calls().empty());
    EXPECT_EQ(libraryCalls().parses, 0);
    libraryWatch_n::resetLibraryCalls();
    // A refused text still frees the library's record once, which is all TearDown needs.
    read(molecule, "InChI=", attributes);
}

// The parser joins every AuxInfo line it is given into one molecule; the read
// gives it the first record's line only.
TEST_F(readEntry, aStreamOfTwoRecordsReadsTheFirst) {
    // The water record has its own AuxInfo line. If it reached the parser, its atom would be
    // joined into the molecule and the description below would change.
    const std::string water = "InChI=1S/H2O/h1H2\nAuxInfo=1/0/N:1/rA:1nO/rB:/rC:5,5,0;\n";
    EXPECT_EQ(read(molecule, ethanol + water, attributes), 1);
    EXPECT_EQ(describe(molecule), "C(0.000000,0.000000) C(1.500000,0.000000) O(2.000000,1.000000) 0-1:1 1-3:1 ");
    // Only the first AuxInfo line is passed, without its trailing newline.
    EXPECT_EQ(libraryWatch_n::lastParsedText(), ethanolAux);
}

TEST_F(readEntry, theParserSeesTheAuxInfoLineWithoutItsLineEnd) {
    // CRLF line ends and trailing text after the record must not reach the parser; the "\r" is
    // stripped as well as the "\n".
    EXPECT_EQ(read(molecule, "InChI=1S/C2H6O/c1-2-3\r\n" + ethanolAux + "\r\nmore", attributes), 1);
    EXPECT_EQ(libraryWatch_n::lastParsedText(), ethanolAux);
}

// Numbers beyond INT_MAX in the bond layer make the library write outside its
// arrays; the read refuses them before the parse. Smaller nonsense goes on to
// the library, which refuses it itself.
TEST_F(readEntry, refusesBondNumbersTheLibraryCannotTakeBeforeTheParse) {
    // Cases, all above INT_MAX in magnitude: a large bond number in a later entry; a negative
    // number beyond INT_MIN; INT_MAX + 1 behind many leading zeros, with rB placed after rC; and a
    // 35-digit number. Each must be refused with nothing created.
    for (const char* aux : {"AuxInfo=1/0/rA:3nCCC/rB:s1;s2999999999;/rC:0,0,0;1,0,0;2,0,0;",
                            "AuxInfo=1/0/rA:2nCC/rB:d-2147483649;/rC:0,0,0;1,0,0;",
                            "AuxInfo=1/0/rA:2nCC/rC:0,0,0;1,0,0;/rB:s000000000000000000002147483648;",
                            "AuxInfo=1/0/rA:2nCC/rB:s99999999999999999999999999999999999;/rC:0,0,0;1,0,0;"}) {
        refMolecule_c fresh;
        EXPECT_EQ(read(fresh, std::string("InChI=1S/C2\n") + aux, attributes), 0) << aux;
        EXPECT_EQ(fresh.objectCount(), 0u);
    }
    EXPECT_EQ(libraryCalls().parses, 0);
    // INT_MAX itself is allowed through to the parser, which counts one parse; the library then
    // refuses it, so the read still answers 0.
    EXPECT_EQ(read(molecule, "InChI=1S/C2\nAuxInfo=1/0/rA:3nCCC/rB:s1;s2147483647;/rC:0,0,0;1,0,0;2,0,0;",
                   attributes),
              0);
    EXPECT_EQ(libraryCalls().parses, 1);
    libraryWatch_n::resetLibraryCalls();
    // Leading zeros alone do not cause a refusal: "s00001" is bond number 1 and the read succeeds.
    EXPECT_EQ(read(molecule, "InChI=1S/C2\nAuxInfo=1/0/rA:2nCC/rB:s00001;/rC:0,0,0;1,0,0;", attributes), 1);
}

TEST_F(readEntry, aHugeNumberInALaterRecordDoesNotStopTheFirst) {
    // The oversized number sits in the second record's AuxInfo line, which is never scanned
    // because only the first record's line is handed on.
    EXPECT_EQ(read(molecule, ethanol + "InChI=1S/C2\nAuxInfo=1/0/rA:2nCC/rB:s2999999999;/rC:0,0,0;1,0,0;\n",
                   attributes),
              1);
    EXPECT_EQ(molecule.indicesOfKind(kindAtom).size(), 3u);
}

// The parser reports nothing wrong; the stereo code is spoiled afterwards on
// the second atom's second bond, which is made in the second record's pass.
TEST_F(readEntry, anUnmappedStereoCodeMidStructureFailsAndLeavesWhatWasMade) {
    libraryWatch_n::setParseTamper([](int code, InchiInpData& data) {
        // pInp->atom[1] is the middle carbon of ethanol. The condition finds its bond to atom 2,
        // the oxygen, and marks that single bond with the double-bond "either" code, which has no
        // host mapping.
        inchi_Atom& middle = data.pInp->atom[1];
        if (middle.num_bonds == 2 && middle.neighbor[1] == 2) middle.bond_stereo[1] = INCHI_BOND_STEREO_DOUBLE_EITHER;
        return code;
    });
    EXPECT_EQ(read(molecule, ethanol, attributes), 0);
    EXPECT_TRUE(attributes.calls().empty());
    // Bonds 0-1 and 1-3 both exist: the failing bond is still made and given its order before the
    // stereo mapping throws.
    ASSERT_EQ(molecule.bondIndices().size(), 2u);
    EXPECT_EQ(molecule.indicesOfKind(kindAtom).size(), 3u);
    EXPECT_EQ(molecule.atom(0)->symbolText(), "C");
    // Host index 3 is the oxygen, made as a neighbour while the second record was being built.
    // Atom attributes are set after a record's bonds, so it never got a symbol.
    EXPECT_EQ(molecule.atom(3)->symbolText(), "") << "the neighbour made for the failing bond has no attributes";
    EXPECT_EQ(molecule.bond(molecule.bondIndices()[1])->orderValue(), 1);
}

TEST_F(readEntry, aHostExceptionDuringTheBuildFailsTheRead) {
    // In the builder's call order, record 0 makes atom 0, its neighbour atom 1 and their bond
    // before setSymbol and setCharge on atom 0. Throwing at setCharge therefore leaves exactly two
    // atoms.
    molecule.setHook([](const refhost::hostCall_c& call) {
        if (std::string(call.op) == "setCharge") throw std::runtime_error("host refuses");
    });
    EXPECT_EQ(read(molecule, ethanol, attributes), 0);
    EXPECT_TRUE(attributes.calls().empty());
    EXPECT_EQ(molecule.indicesOfKind(kindAtom).size(), 2u);
}

TEST_F(readEntry, aMissingMoleculeStreamOrAttributeSetAnswersZeroWithoutACall) {
    refhost::memoryInStream_c stream(ethanol);
    hostCallLog_c log;
    stream.setHook(log.hook());
    molecule.setHook(log.hook());
    attributes.setHook(log.hook());
    // Each null argument must make TavrRead answer 0 before it touches the stream, molecule or
    // attribute set. It also must not create a library record, so the free count stays 0.
    EXPECT_EQ(TavrRead(nullptr, &stream, &attributes, "", nullptr), 0);
    EXPECT_EQ(TavrRead(&molecule, nullptr, &attributes, "", nullptr), 0);
    EXPECT_EQ(TavrRead(&molecule, &stream, nullptr, "", nullptr), 0);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(libraryCalls().parses, 0);
    EXPECT_EQ(libraryCalls().inputFrees, 0);
    read(molecule, ethanol, attributes);
}

TEST_F(readEntry, optionTextChangesNothing) {
    // A null options pointer gives the reference description. Every option text after it must give
    // the same molecule.
    ASSERT_EQ(read(molecule, ethanol, attributes, nullptr), 1);
    const std::string expected = describe(molecule);
    for (const char* options : {"", "  DoNotAddH /SNon", "AuxNone"}) {
        refMolecule_c other;
        refAttributes_c otherAttributes;
        EXPECT_EQ(read(other, ethanol, otherAttributes, options), 1);
        EXPECT_EQ(describe(other), expected) << options;
    }
    // The four reads above each freed a record, so the counters are cleared before the one read
    // TearDown counts.
    libraryWatch_n::resetLibraryCalls();
    refMolecule_c last;
    read(last, ethanol, attributes);
}

// With a lock object the parse, and nothing else, runs under it.
TEST_F(readEntry, theLockCoversTheParseAlone) {
    TavrStandInSetMutexCreation(1);
    InChI_n::startModule();
    ASSERT_NE(InChI_n::libraryLock(), nullptr);
    TavrStandInLockStatsReset();
    refhost::resetLockHeldDuringHostCall();
    const int result = read(molecule, ethanol, attributes);
    TavrStandInLockStats stats{};
    TavrStandInLockStatsGet(&stats);
    // The module is stopped before the checks so that a failed expectation cannot leave the lock
    // in place for later tests. The lock statistics were already copied out.
    InChI_n::stopModule();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(stats.locks, 1);
    EXPECT_EQ(stats.unlocks, 1);
    EXPECT_EQ(stats.misuse, 0);
    // The conversion ran under the lock, and the record was freed outside it. No host call was
    // made while the lock was held.
    EXPECT_EQ(libraryCalls().conversionsUnlocked, 0);
    EXPECT_EQ(libraryCalls().freesLocked, 0);
    EXPECT_EQ(refhost::lockHeldDuringHostCall(), 0u);
}

TEST_F(readEntry, aRefusedStreamTakesNoLock) {
    TavrStandInSetMutexCreation(1);
    InChI_n::startModule();
    TavrStandInLockStatsReset();
    // The text has no AuxInfo line, so it is refused before the parse, and the lock that only
    // guards the parse is never taken.
    const int result = read(molecule, "InChI=1S/CH4/h1H4\n", attributes);
    TavrStandInLockStats stats{};
    TavrStandInLockStatsGet(&stats);
    InChI_n::stopModule();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(stats.locks, 0);
}

TEST_F(readEntry, withoutALockObjectTheParseRunsUnguarded) {
    // This relies on the lock tests having stopped the module, so no lock object exists here.
    ASSERT_EQ(InChI_n::libraryLock(), nullptr);
    EXPECT_EQ(read(molecule, ethanol, attributes), 1);
    EXPECT_EQ(libraryCalls().conversionsUnlocked, 1);
}
