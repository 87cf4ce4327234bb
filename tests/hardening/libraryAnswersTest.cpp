// Every answer the InChI library's two conversion calls may give, scripted
// through the test executable's library double (tests/support): for each, the
// entry's result, what reached the stream or the molecule, the lock taken and
// given back once around the call alone, and the library's output freed
// exactly once, never under the lock. The host is the strict host, which
// reports any stream, attribute or molecule call made under the lock.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "contractWatch.h"
#include "corelib/standInControl.h"
#include "driver/entries.h"
#include "driver/moduleLifetime.h"
#include "libraryCallWatch.h"
#include "strictMolecule.h"
#include "strictServices.h"

namespace {

using libraryWatch_n::identifierAnswer_c;
using libraryWatch_n::libraryCalls;
using libraryWatch_n::libraryCalls_c;
using strictHost_n::contractWatch_c;
using strictHost_n::strictMolecule_c;

const std::string inchi = "InChI=1S/CH4/h1H4";
const std::string auxInfo = "AuxInfo=1/0/N:1/rA:1C/rB:/rC:0,0,0;";

// The lock the module's load step makes, watched from a clean count.
class lockedLibrary : public ::testing::Test {
protected:
    // Runs once for the whole suite, so every test shares one loaded module and the lock its load
    // step made; only per-test counts are reset in SetUp.
    static void SetUpTestSuite() {
        // Set before startModule so that the setting is already in force when the load step runs.
        TavrStandInSetMutexCreation(1);
        InChI_n::startModule();
    }
    static void TearDownTestSuite() { InChI_n::stopModule(); }
    void SetUp() override {
        // Both counters start from zero for each test, so a test's expectations count its own
        // calls alone.
        libraryWatch_n::resetLibraryCalls();
        TavrStandInLockStatsReset();
    }
    void TearDown() override {
        // Clears the scripted answer and the parse tamper so that neither carries over into the
        // next test of the suite.
        libraryWatch_n::scriptIdentifierAnswer(std::nullopt);
        libraryWatch_n::setParseTamper(nullptr);
    }
    // Once around the one conversion call, and nothing else under it.
    static void expectOneGuardedCall(const libraryCalls_c& calls) {
        TavrStandInLockStats lock{};
        TavrStandInLockStatsGet(&lock);
        // Exactly one lock and one unlock: the lock is taken around the conversion call and
        // nowhere else in the entry.
        EXPECT_EQ(lock.locks, 1);
        EXPECT_EQ(lock.unlocks, 1);
        EXPECT_EQ(lock.misuse, 0);
        // A conversion made while the lock was not held would show here.
        EXPECT_EQ(calls.conversionsUnlocked, 0);
        // FreeINCHI or Free_inchi_Input called while the lock was still held would show here.
        EXPECT_EQ(calls.freesLocked, 0);
    }
};

// One scripted library answer: the options given to TavrWrite, the entry's expected result, and
// the exact text expected on the stream.
struct writeAnswer_c {
    const char* name;
    identifierAnswer_c answer;
    const char* options;
    int result;
    std::string stream;
};

// Lets gtest print the row's name, not its raw bytes, when a row fails.
void PrintTo(const writeAnswer_c& row, std::ostream* out) { *out << row.name; }

// Codes 0 and 1 succeed and every other code fails with nothing written. The InChI and AuxInfo are
// trimmed and each is followed by a line end, except that an AuxInfo that is null or dropped by
// the options adds nothing. For example, whiteSpaceOnly trims " \n" and "\t\n" to empty strings,
// which gives "\n\n".
const std::vector<writeAnswer_c> writeAnswers = {
    {"okay", {0, inchi, auxInfo}, "", 1, inchi + "\n" + auxInfo + "\n"},
    {"warningWritesAsOkay", {1, inchi, auxInfo}, "", 1, inchi + "\n" + auxInfo + "\n"},
    {"error", {2, inchi, auxInfo}, "", 0, ""},
    {"fatal", {3, std::nullopt, std::nullopt}, "", 0, ""},
    {"unknown", {4, inchi, auxInfo}, "", 0, ""},
    {"busy", {5, inchi, auxInfo}, "", 0, ""},
    {"endOfInput", {-1, std::nullopt, std::nullopt}, "", 0, ""},
    {"skip", {-2, inchi, auxInfo}, "", 0, ""},
    {"farNegative", {-1000, inchi, auxInfo}, "", 0, ""},
    {"nullInChIWritesAnEmptyLineBeforeTheAuxInfo", {0, std::nullopt, auxInfo}, "", 1, "\n" + auxInfo + "\n"},
    {"nullAuxInfoLeavesTheInChIUnterminated", {0, inchi, std::nullopt}, "", 1, inchi},
    {"bothNull", {0, std::nullopt, std::nullopt}, "", 1, ""},
    {"surroundingWhiteSpaceTrimmed", {1, " \t" + inchi + " \n", "\n " + auxInfo + "\t\r\n"}, "", 1,
     inchi + "\n" + auxInfo + "\n"},
    {"whiteSpaceOnly", {0, " \n", "\t\n"}, "", 1, "\n\n"},
    {"auxNoneInAnyCaseDropsTheAuxInfo", {0, inchi, auxInfo}, " sucf auXnOne ", 1, inchi},
};

class writeAnswer : public lockedLibrary, public ::testing::WithParamInterface<writeAnswer_c> {};

TEST_P(writeAnswer, resultStreamLockAndFreeing) {
    const writeAnswer_c& row = GetParam();
    strictMolecule_c molecule;
    // One carbon is enough for the write to reach the library, which the identifiers count of 1
    // below confirms for every row.
    molecule.atom(molecule.newAtom())->values().symbol = "C";
    strictHost_n::strictOutStream_c out;
    // The library double answers the conversion with this row's code and texts in place of its own
    // result.
    libraryWatch_n::scriptIdentifierAnswer(row.answer);
    const contractWatch_c watch;
    EXPECT_EQ(TavrWrite(&molecule, &out, row.options, nullptr), row.result);
    watch.expectKept("TavrWrite");
    EXPECT_EQ(out.text(), row.stream);
    const libraryCalls_c calls = libraryCalls();
    EXPECT_EQ(calls.identifiers, 1);
    EXPECT_EQ(calls.outputFrees, 1) << "FreeINCHI once, on every answer";
    EXPECT_EQ(calls.scriptedTextsLive, 0) << "the library's texts were not all given back";
    // The lock counts are read only after the call, so they cover the whole TavrWrite.
    expectOneGuardedCall(calls);
}

// Each row's name becomes its test name, so names must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(libraryAnswers, writeAnswer, ::testing::ValuesIn(writeAnswers),
                         [](const ::testing::TestParamInfo<writeAnswer_c>& info) { return info.param.name; });

// A write that fails before the library is reached still frees the (empty)
// output record, and takes no lock.
TEST_F(lockedLibrary, aWriteRefusedBeforeTheLibraryStillFreesItsOutput) {
    strictMolecule_c molecule;
    const uint32_t a = molecule.newAtom();
    const uint32_t b = molecule.newAtom();
    molecule.atom(a)->values().symbol = "C";
    molecule.atom(b)->values().symbol = "C";
    // Per the expectations below, this bond makes TavrWrite refuse before the library is called.
    molecule.bond(molecule.newBond(a, b))->values().order = 4;
    strictHost_n::strictOutStream_c out;
    const contractWatch_c watch;
    EXPECT_EQ(TavrWrite(&molecule, &out, "", nullptr), 0);
    watch.expectKept("TavrWrite");
    // The stream is not touched at all, not even by an empty write.
    EXPECT_EQ(out.calls(), 0);
    const libraryCalls_c calls = libraryCalls();
    EXPECT_EQ(calls.identifiers, 0);
    EXPECT_EQ(calls.outputFrees, 1);
    TavrStandInLockStats lock{};
    TavrStandInLockStatsGet(&lock);
    // No lock is taken, because the lock surrounds only the library call, which never happens
    // here.
    EXPECT_EQ(lock.locks, 0);
}

struct readAnswer_c {
    const char* name;
    int code;  // what the parse answers instead of its own code
    int result;
};

void PrintTo(const readAnswer_c& row, std::ostream* out) { *out << row.name; }

// As in the write table, only codes 0 and 1 succeed.
const std::vector<readAnswer_c> readAnswers = {
    {"okay", 0, 1},       {"warningReadsAsOkay", 1, 1}, {"error", 2, 0}, {"fatal", 3, 0},
    {"unknown", 4, 0},    {"busy", 5, 0},               {"endOfInput", -1, 0},
    {"skip", -2, 0},      {"farNegative", -1000, 0},
};

class readAnswer : public lockedLibrary, public ::testing::WithParamInterface<readAnswer_c> {};

TEST_P(readAnswer, resultMoleculeLockAndFreeing) {
    const readAnswer_c& row = GetParam();
    const int code = row.code;
    // The real parse of the stream still runs (parses is expected to be 1), and only the code it
    // returns is replaced. The code is copied into the lambda, so it does not depend on the row
    // staying alive.
    libraryWatch_n::setParseTamper([code](int, InchiInpData&) { return code; });
    strictMolecule_c molecule;
    strictHost_n::strictInStream_c in(inchi + "\n" + auxInfo + "\n");
    strictHost_n::strictAttributes_c attributes;
    const contractWatch_c watch;
    EXPECT_EQ(TavrRead(&molecule, &in, &attributes, "", nullptr), row.result);
    watch.expectKept("TavrRead");
    // Attributes are set only when the read succeeds; a refused parse leaves them empty.
    EXPECT_EQ(attributes.text(), row.result == 1 ? "g10 v2561=1" : "");
    EXPECT_EQ(molecule.objectCount(), row.result == 1 ? 1u : 0u) << "a refused parse builds nothing";
    const libraryCalls_c calls = libraryCalls();
    EXPECT_EQ(calls.parses, 1);
    EXPECT_EQ(calls.inputFrees, 1) << "Free_inchi_Input once, on every answer";
    expectOneGuardedCall(calls);
}

INSTANTIATE_TEST_SUITE_P(libraryAnswers, readAnswer, ::testing::ValuesIn(readAnswers),
                         [](const ::testing::TestParamInfo<readAnswer_c>& info) { return info.param.name; });

}  // namespace
