// Structures beyond 1023 atoms, which only a library generation with the
// option LargeMolecules takes: written against the generation's stand-alone
// reference program (inchi_main reads no V3000), read back from their AuxInfo
// and written again, and refused past the library's limit with that limit in
// the message. On a generation without LargeMolecules the tests skip.

#include <gtest/gtest.h>

#include <cstdio>

#include "inchiGeneration.h"
#include "inchiMain.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;

namespace {

// A V3000 molfile built atom by atom.
class v3000Builder_c {
public:
    int atom(const char* symbol, double x, double y) {
        char line[96];
        std::snprintf(line, sizeof line, "M  V30 %d %s %.4f %.4f 0 0\n", ++atoms_, symbol, x, y);
        atomBlock_ += line;
        return atoms_;
    }
    // cfg 1: a wedge from the first atom.
    void bond(int order, int first, int second, int cfg = 0) {
        bondBlock_ += "M  V30 " + std::to_string(++bonds_) + " " + std::to_string(order) + " " +
                      std::to_string(first) + " " + std::to_string(second) +
                      (cfg ? " CFG=" + std::to_string(cfg) : std::string()) + "\n";
    }
    int atoms() const { return atoms_; }
    std::string record(const std::string& title) const {
        return title + "\n  test\n\n  0  0  0     0  0            999 V3000\nM  V30 BEGIN CTAB\nM  V30 COUNTS " +
               std::to_string(atoms_) + " " + std::to_string(bonds_) +
               " 0 0 0\nM  V30 BEGIN ATOM\n" + atomBlock_ + "M  V30 END ATOM\n" +
               (bonds_ ? "M  V30 BEGIN BOND\n" + bondBlock_ + "M  V30 END BOND\n" : std::string()) +
               "M  V30 END CTAB\nM  END\n$$$$\n";
    }

private:
    int atoms_ = 0, bonds_ = 0;
    std::string atomBlock_, bondBlock_;
};

// Poly-L-alanine of n residues, drawn as a zigzag backbone with the methyl
// groups wedged and the carbonyl oxygens on the outer side: 5n + 1 atoms,
// n stereocentres, amide and acid tautomerism.
std::string polyAlanine(int residues) {
    v3000Builder_c mol;
    auto y = [](int position) { return position % 2 ? 0.75 : 0.0; };
    auto outward = [&](int position) { return position % 2 ? y(position) + 1.3 : -1.3; };
    int previousCarbon = 0;
    for (int i = 0; i < residues; ++i) {
        const int k = 3 * i;
        const int n = mol.atom("N", 1.3 * k, y(k));
        const int alpha = mol.atom("C", 1.3 * (k + 1), y(k + 1));
        const int carbon = mol.atom("C", 1.3 * (k + 2), y(k + 2));
        const int methyl = mol.atom("C", 1.3 * (k + 1), outward(k + 1));
        const int oxygen = mol.atom("O", 1.3 * (k + 2), outward(k + 2));
        if (previousCarbon) mol.bond(1, previousCarbon, n);
        mol.bond(1, n, alpha);
        mol.bond(1, alpha, carbon);
        mol.bond(1, alpha, methyl, 1);
        mol.bond(2, carbon, oxygen);
        previousCarbon = carbon;
    }
    mol.bond(1, previousCarbon, mol.atom("O", 1.3 * 3 * residues, y(3 * residues)));
    return mol.record("polyalanine " + std::to_string(residues));
}

// n xenon atoms on a grid: the cheapest structure of n atoms for the library.
std::string xenons(int n) {
    v3000Builder_c mol;
    for (int i = 0; i < n; ++i) mol.atom("Xe", 1.5 * (i % 200), 1.5 * (i / 200));
    return mol.record("xenon " + std::to_string(n));
}

class LargeMoleculeTest : public testing::Test {
protected:
    void SetUp() override {
        if (inchiGeneration_n::largeMoleculesAtomLimit == 0)
            GTEST_SKIP() << "the InChI library " << inchiGeneration_n::libraryVersion << " has no LargeMolecules";
    }

    // Writes the structure with LargeMolecules, compares with inchi-1, reads
    // the output back and writes that again: the same InChI.
    void expectLikeReferenceAndRoundTrip(const std::string& sdText, size_t atoms) {
        const std::string sdFile = dir_.file("large.sdf", sdText);
        runResult_c written = runTool({"write", "--options", "LargeMolecules", sdFile});
        ASSERT_EQ(written.exitCode, 0) << written.err;
        std::vector<std::string> out = lines(written.out);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[1].rfind("AuxInfo=1/1/N:", 0), 0u);
        EXPECT_NE(out[1].find("/rA:" + std::to_string(atoms)), std::string::npos);

        if (standaloneInchiAvailable()) {
            std::vector<referenceRecord_c> reference = runStandaloneInchi(sdFile, {"LargeMolecules"});
            ASSERT_EQ(reference.size(), 1u);
            EXPECT_EQ(out[0], reference[0].inchi);
            EXPECT_EQ(out[1], withoutChiralMark(reference[0].auxInfo));
        }

        runResult_c read = runTool({"read", dir_.file("large.txt", written.out)});
        ASSERT_EQ(read.exitCode, 0) << read.err;
        EXPECT_NE(read.out.find("M  V30 COUNTS " + std::to_string(atoms) + " "), std::string::npos);
        runResult_c again = runTool({"write", "--options", "LargeMolecules", dir_.file("back.sdf", read.out)});
        ASSERT_EQ(again.exitCode, 0) << again.err;
        EXPECT_EQ(lines(again.out)[0], out[0]);
    }

    scratchDir_c dir_;
};

TEST_F(LargeMoleculeTest, PeptideOf1501AtomsIsTheReferenceInchiAndReadsBack) {
    expectLikeReferenceAndRoundTrip(polyAlanine(300), 1501);
}

TEST_F(LargeMoleculeTest, PeptideOf10001AtomsConverts) { expectLikeReferenceAndRoundTrip(polyAlanine(2000), 10001); }

// Each limit is the library's own: the structure at the limit converts, one
// atom more is refused with the limit and the option named.
TEST_F(LargeMoleculeTest, TheLimitsWithAndWithoutLargeMolecules) {
    const std::string file =
        dir_.file("limits.sdf", xenons(1023) + xenons(1024) + xenons(32765) + xenons(32766));
    runResult_c plain = runTool({"write", "--options", "AUXNONE", file});
    EXPECT_EQ(plain.exitCode, 1);
    std::vector<std::string> out = lines(plain.out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], "InChI=1S/1023Xe");
    EXPECT_EQ(out[1], "");
    const std::string version = inchiGeneration_n::libraryVersion;
    EXPECT_NE(plain.err.find("record 2 \"xenon 1024\": the InChI library refused the structure: Error 70 (no InChI; "
                             "Too many atoms [did you forget 'LargeMolecules' switch?]); 1024 atoms, more than the "
                             "1023 the InChI library " + version + " takes without LargeMolecules"),
              std::string::npos)
        << plain.err;

    runResult_c large = runTool({"write", "--options", "LargeMolecules AUXNONE", file});
    EXPECT_EQ(large.exitCode, 1);
    out = lines(large.out);
    ASSERT_EQ(out.size(), 4u);
    if (standaloneInchiAvailable()) {
        std::vector<referenceRecord_c> reference = runStandaloneInchi(file, {"LargeMolecules", "AuxNone"});
        ASSERT_EQ(reference.size(), 3u) << "the reference refuses the fourth, too";
        EXPECT_EQ(out[1], reference[1].inchi);
        EXPECT_EQ(out[2], reference[2].inchi);
    }
    EXPECT_NE(out[2], "");
    EXPECT_EQ(out[3], "");
    EXPECT_NE(large.err.find("record 4 \"xenon 32766\": the InChI library refused the structure: Error 70 (no InChI; "
                             "Too many atoms"),
              std::string::npos)
        << large.err;
    EXPECT_NE(large.err.find("; 32766 atoms, more than the "
                             "32765 the InChI library " + version + " takes with LargeMolecules"),
              std::string::npos)
        << large.err;
}

TEST_F(LargeMoleculeTest, HelpTellsBothLimits) {
    EXPECT_NE(runTool({"--help"}).out.find("at most 1023 atoms (32765 with the option LargeMolecules"),
              std::string::npos);
}

}  // namespace
