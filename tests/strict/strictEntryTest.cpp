// The three entries against the strict host (tests/strictHost), one table of
// molecules: each is built into the reference host, copied into a strict
// molecule through the host interfaces, and put through TavrPreWrite,
// TavrWrite and, with the text written, TavrRead into a fresh molecule of
// each host. Both hosts must give the same answers, texts and molecules;
// around every call into the strict host the contract must hold (every fill
// handed an empty set, no host call under the library lock) and no core
// library block may stay live.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contractWatch.h"
#include "driver/entries.h"
#include "heapFreeHost.h"
#include "host/hostCodes.h"
#include "libraryCallWatch.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"
#include "sampleMolecules.h"
#include "strictCopy.h"
#include "strictMolecule.h"
#include "strictServices.h"
#include "strictSnapshot.h"
#include "testStructure.h"

namespace {

using refhost::refMolecule_c;
using strictHost_n::contractWatch_c;
using strictHost_n::strictMolecule_c;

struct entryCase_c {
    std::string name;
    std::function<void(refMolecule_c&)> build;
    std::string options;
};

void PrintTo(const entryCase_c& c, std::ostream* out) { *out << c.name << " \"" << c.options << "\""; }

void bondOrder4(refMolecule_c& m) {
    writeTest_n::testStructure_c().atom("C", 0, 0).atom("C", 1.5, 0).bond(0, 1, 4).build(m);
}

// Atoms of the two further kinds among kind-21 atoms, a chiral flag and a
// wedge: the writer's atom set is the union of three kinds.
void mixedKindsWithChiralFlag(refMolecule_c& m) {
    const uint32_t c = m.newAtom("C");
    const uint32_t n = m.newAtom("N", kindOtherAtom51);
    const uint32_t o = m.newAtom("O", kindOtherAtom45);
    const uint32_t f = m.newAtom("F");
    const uint32_t cl = m.newAtom("Cl");
    m.atom(n)->place(1.5, 0, 0);
    m.atom(o)->place(-0.75, 1.3, 0);
    m.atom(f)->place(-0.75, -1.3, 0);
    m.atom(cl)->place(0, 0, 0);
    m.atom(c)->place(0.2, 0.3, 0);
    m.newBond(c, n, 1);
    m.newBond(c, o, 1);
    m.newBond(c, f, 1);
    m.bond(m.newBond(c, cl, 1))->setWedge(wedgeUp);
    m.newGroup(groupChiralFlag);
}

void threeD(refMolecule_c& m) {
    writeTest_n::testStructure_c().atom("C", 0, 0).atom("O", 1.2, 0.1, 0.7).bond(0, 1, 2).build(m);
}

// A missing atom object among the atoms fails a write and is skipped by the
// pre-write.
void missingAtom(refMolecule_c& m) {
    m.newAtom("C");
    m.newMissingAtom();
    m.newAtom("O");
}

std::vector<entryCase_c> cases() {
    std::vector<entryCase_c> all;
    for (const testSupport_n::sampleMolecule_c& sample : testSupport_n::sampleMolecules())
        all.push_back({sample.name, sample.build, ""});
    all.push_back({"chainWithHydrogenMode", all.back().build, "AddTavrelH"});
    all.push_back({"mixedKindsWithChiralFlag", mixedKindsWithChiralFlag, "SUCF"});
    all.push_back({"threeD", threeD, "auxnone"});
    all.push_back({"bondOrder4", bondOrder4, ""});
    all.push_back({"missingAtom", missingAtom, ""});
    return all;
}

class strictEntry : public ::testing::TestWithParam<entryCase_c> {
protected:
    void SetUp() override {
        GetParam().build(reference_);
        strictHost_n::copyMolecule(reference_, strict_);
    }

    refMolecule_c reference_;
    strictMolecule_c strict_;
};

TEST_P(strictEntry, preWriteAnswersAsTheReferenceHost) {
    testSupport_n::heapFreeAttributes_c expected;
    const int expectedResult = TavrPreWrite(&expected, &reference_, nullptr);
    const std::string before = strictHost_n::snapshot(strict_);
    strictHost_n::strictAttributes_c declared;
    const contractWatch_c watch;
    EXPECT_EQ(TavrPreWrite(&declared, &strict_, nullptr), expectedResult);
    watch.expectKept("TavrPreWrite");
    EXPECT_EQ(declared.text(), expected.text());
    EXPECT_EQ(strictHost_n::snapshot(strict_), before);
}

TEST_P(strictEntry, writeAndReadBackAnswerAsTheReferenceHost) {
    const char* options = GetParam().options.c_str();
    refhost::memoryOutStream_c expected;
    const int expectedResult = TavrWrite(&reference_, &expected, options, nullptr);
    const std::string before = strictHost_n::snapshot(strict_);
    strictHost_n::strictOutStream_c written;
    {
        const contractWatch_c watch;
        EXPECT_EQ(TavrWrite(&strict_, &written, options, nullptr), expectedResult);
        watch.expectKept("TavrWrite");
    }
    EXPECT_EQ(written.text(), expected.text());
    EXPECT_EQ(strictHost_n::snapshot(strict_), before) << "a write changed the molecule";
    if (expectedResult != 1) return;

    // The text read back into each host builds the same molecule.
    refMolecule_c referenceRead;
    refhost::memoryInStream_c referenceIn(expected.text());
    testSupport_n::heapFreeAttributes_c referenceDeclared;
    const int expectedRead = TavrRead(&referenceRead, &referenceIn, &referenceDeclared, "", nullptr);
    strictMolecule_c read;
    strictHost_n::strictInStream_c in(written.text());
    strictHost_n::strictAttributes_c declared;
    {
        const contractWatch_c watch;
        EXPECT_EQ(TavrRead(&read, &in, &declared, "", nullptr), expectedRead);
        watch.expectKept("TavrRead");
    }
    EXPECT_EQ(declared.text(), referenceDeclared.text());
    strictMolecule_c referenceCopy;
    strictHost_n::copyMolecule(referenceRead, referenceCopy);
    EXPECT_EQ(strictHost_n::snapshot(read), strictHost_n::snapshot(referenceCopy));
    if (expectedRead != 1) return;  // "AUXNONE" left nothing to read

    // And writes again as the reference host's read molecule does (a read
    // carries no chiral flag, so the text may differ from the first).
    refhost::memoryOutStream_c expectedAgain;
    const int expectedAgainResult = TavrWrite(&referenceRead, &expectedAgain, options, nullptr);
    EXPECT_EQ(expectedAgainResult, 1);
    strictHost_n::strictOutStream_c again;
    const contractWatch_c watch;
    EXPECT_EQ(TavrWrite(&read, &again, options, nullptr), expectedAgainResult);
    watch.expectKept("TavrWrite of the read molecule");
    EXPECT_EQ(again.text(), expectedAgain.text());
}

INSTANTIATE_TEST_SUITE_P(molecules, strictEntry, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<entryCase_c>& info) { return info.param.name; });

// Reads that are refused, or fail half way (the library's record spoiled
// after the parse, through the test executable's library watch): the strict
// molecule keeps what the reference host's keeps.
TEST(strictRead, refusedAndHalfWayReadsLeaveWhatTheReferenceHostLeaves) {
    const std::string ethanol =
        "InChI=1S/C2H6O/c1-2-3/h3H,2H2,1H3\nAuxInfo=1/0/N:1,2,3/rA:3nCCO/rB:s1;s2;/rC:0,0,0;1.5,0,0;2,1,0;\n";
    // The second atom's bond to the third gets a stereo code no host code
    // maps to: the build stops after making that neighbour.
    const libraryWatch_n::parseTamper_t spoilSecondBond = [](int code, InchiInpData& data) {
        inchi_Atom& middle = data.pInp->atom[1];
        if (middle.num_bonds == 2 && middle.neighbor[1] == 2) middle.bond_stereo[1] = INCHI_BOND_STEREO_DOUBLE_EITHER;
        return code;
    };
    struct readCase_c {
        std::string text;
        libraryWatch_n::parseTamper_t tamper;
        bool builds;  // leaves objects behind
    };
    const std::vector<readCase_c> reads = {
        {"inchi=1/CH4/h1H4\nAuxInfo=1/0/N:1/rA:1C/rB:/rC:0,0,0;\n", nullptr, false},
        {"InChI=1/CH4/h1H4\n", nullptr, false},
        {"InChI=1/CH4/h1H4\nAuxInfo=1/0/N:1/rA:1C/rB:s7;/rC:0,0,0;\n", nullptr, false},
        {ethanol, [](int, InchiInpData&) { return 2; }, false},
        {ethanol, spoilSecondBond, true},
    };
    for (const readCase_c& c : reads) {
        SCOPED_TRACE(c.text);
        libraryWatch_n::setParseTamper(c.tamper);
        refMolecule_c reference;
        refhost::memoryInStream_c referenceIn(c.text);
        testSupport_n::heapFreeAttributes_c referenceDeclared;
        EXPECT_EQ(TavrRead(&reference, &referenceIn, &referenceDeclared, "", nullptr), 0);
        EXPECT_EQ(reference.objectCount() != 0, c.builds);
        strictMolecule_c read;
        strictHost_n::strictInStream_c in(c.text);
        strictHost_n::strictAttributes_c declared;
        const contractWatch_c watch;
        EXPECT_EQ(TavrRead(&read, &in, &declared, "", nullptr), 0);
        watch.expectKept("TavrRead");
        EXPECT_EQ(declared.text(), "");
        strictMolecule_c referenceCopy;
        strictHost_n::copyMolecule(reference, referenceCopy);
        EXPECT_EQ(strictHost_n::snapshot(read), strictHost_n::snapshot(referenceCopy));
    }
    libraryWatch_n::setParseTamper(nullptr);
}

}  // namespace
