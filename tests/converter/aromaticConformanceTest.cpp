// tavr-inchi on aromatic (type 4) bonds against the reference executable of
// the build's library generation (inchi-1 where the generation has one, else
// inchi_main), run live: the same InChI and the same main AuxInfo layers for
// every record the reference converts, and a refusal in the library's words
// for every record it refuses. The AuxInfo's /rA and /rB layers describe the
// bonds each program handed the library, aromatic ones in the reference's,
// single and double ones in the tool's, so they are left out.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "inchiMain.h"
#include "molfileText.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;
using namespace molfileText_n;

namespace {

const std::string cannotProcess = "Cannot process aromatic bonds";

// Strips the reversal layers so the two AuxInfo strings can be compared; for example
// "/N:1,2/rA:x/rB:y/rC:z" becomes "/N:1,2/rC:z". Each match stops at the next slash, and a /rB
// with no /rA before it stays in place.
std::string mainAuxInfo(const std::string& auxInfo) {
    // Built once, on the first call, and reused by every later call.
    static const std::regex reversal("/rA:[^/]*(/rB:[^/]*)?");
    return std::regex_replace(auxInfo, reversal, "");
}

// Either reference executable is enough for the tests that accept both generations; the valence
// and V3000 tests ask for inchi-1 alone.
bool referenceAvailable() { return standaloneInchiAvailable() || inchiMainAvailable(); }

std::vector<referenceRecord_c> reference(const std::string& file) {
    // Prefers inchi-1 whenever it is present, so a build that has both is compared against
    // inchi-1.
    return standaloneInchiAvailable() ? runStandaloneInchi(file) : runInchiMain(file);
}

// Every line of the output, empty ones (a refused record's) included.
std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> all;
    size_t start = 0;
    // Only text ended by a newline becomes a line: "a\n\nb\n" gives "a", "" and "b", while a last
    // fragment with no newline is dropped.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        all.push_back(text.substr(start, end - start));
    return all;
}

// Compares record by record; records is the number of records in the file.
void expectSameAsReference(const std::string& file, size_t records) {
    // Each element of the reference's result stands for one record, in file order.
    std::vector<referenceRecord_c> expected = reference(file);
    // An empty result means the reference produced nothing at all, which says nothing about the
    // tool, so the comparison stops here.
    ASSERT_FALSE(expected.empty()) << "the reference did not run on " << file;
    // Trims any extra reference records and pads a short result with default records, so every
    // index below is valid; a padded record whose InChI is empty is handled as a refusal.
    expected.resize(records);
    runResult_c mine = runTool({"write", file});
    std::vector<std::string> out = outputLines(mine.out);
    // The tool writes two lines per record, InChI then AuxInfo, refused records included, so three
    // records must give six lines.
    ASSERT_EQ(out.size(), 2 * records) << mine.err;
    bool anyRefused = false;
    for (size_t i = 0; i < records; ++i) {
        // The trailing space keeps "record 1 " from matching inside "record 12 ".
        const std::string record = "record " + std::to_string(i + 1) + " ";
        if (expected[i].inchi.empty()) {
            anyRefused = true;
            // A refused record keeps its two-line place, with an empty InChI line.
            EXPECT_EQ(out[2 * i], "") << record;
            // Finds the first mention of this record in the tool's standard error, which a refusal
            // must have.
            const size_t at = mine.err.find(record);
            ASSERT_NE(at, std::string::npos) << record << "is not named\n" << mine.err;
            // Looks for the refusal text only within that message's own line; if no newline
            // follows, find gives npos and substr takes the rest of the text.
            EXPECT_NE(mine.err.substr(at, mine.err.find('\n', at) - at).find(cannotProcess), std::string::npos)
                << record;
            continue;
        }
        EXPECT_EQ(out[2 * i], expected[i].inchi) << record;
        // The InChI must match exactly, the AuxInfo only after both sides lose their reversal
        // layers.
        EXPECT_EQ(mainAuxInfo(out[2 * i + 1]), mainAuxInfo(expected[i].auxInfo)) << record;
    }
    // The tool must exit with 0 exactly when no record was refused, and with another code as soon
    // as one was.
    EXPECT_EQ(mine.exitCode == 0, !anyRefused) << mine.err;
}

TEST(AromaticConformanceTest, CorpusRingsWrittenAromaticMatchTheReference) {
    if (!referenceAvailable())
        GTEST_SKIP() << "no reference executable";
    const std::string file = std::string(TAVR_SAMPLES) + "/aromatic-sample.sdf";
    size_t records = 0;
    // Counts records by the lines that begin with "$$$$", the SD record terminator; rfind at
    // position 0 tests only the prefix.
    for (const std::string& line : lines(readFile(file)))
        records += line.rfind("$$$$", 0) == 0;
    // A file with no terminator would make the comparison compare nothing.
    ASSERT_GT(records, 0u);
    expectSameAsReference(file, records);
}

// The AuxInfo describes the Kekule structure the library was given, so a read
// of it gives back single and double bonds that write the same InChI.
TEST(AromaticConformanceTest, ReadingTheAuxInfoBackGivesAKekuleStructureWithTheSameInchi) {
    // Needs no reference, since it only compares the tool with itself.
    const std::string file = std::string(TAVR_SAMPLES) + "/aromatic-sample.sdf";
    scratchDir_c dir;
    runResult_c first = runTool({"write", file});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The first run's InChI and AuxInfo output goes back in as the input file of a read.
    runResult_c read = runTool({"read", dir.file("first.txt", first.out)});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    // Looks for a bond type field of 4 followed by a zero field at a line end in the SD text the
    // read produced.
    EXPECT_EQ(read.out.find("  4  0\n"), std::string::npos) << "an aromatic bond was read back";
    runResult_c second = runTool({"write", dir.file("back.sdf", read.out)});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // Only the even-indexed lines, the InChIs, are compared below; the AuxInfo of the rebuilt
    // structure is not checked.
    std::vector<std::string> before = outputLines(first.out), after = outputLines(second.out);
    // The same line count means the read-back produced the same number of records.
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); i += 2)
        EXPECT_EQ(after[i], before[i]) << "record " << i / 2 + 1;
}

// Builds an atom line with only the symbol and charge code set; every other field keeps
// atomLine_c's default.
atomLine_c atom(const char* symbol, int chargeCode = 0) {
    atomLine_c a;
    a.symbol = symbol;
    a.chargeCode = chargeCode;
    return a;
}

// One plain atom per symbol, numbered from 1 in the order given.
std::vector<atomLine_c> atoms(const std::vector<const char*>& symbols) {
    std::vector<atomLine_c> all;
    for (const char* s : symbols)
        all.push_back(atom(s));
    return all;
}

// Fully aromatic rings: every bond has type 4 and the last bond closes the ring back to atom 1.
const std::vector<bondLine_c> ring5 = {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 1, 4}};
const std::vector<bondLine_c> ring6 = {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 1, 4}};

// Takes the base list by value, so ring5 and ring6 themselves are never changed; the extra bonds
// come after the ring's.
std::vector<bondLine_c> with(std::vector<bondLine_c> bonds, const std::vector<bondLine_c>& more) {
    bonds.insert(bonds.end(), more.begin(), more.end());
    return bonds;
}

// One test structure: the case name, its atoms, its bonds and its V2000 property lines.
struct hardCase_c {
    const char* name;
    std::vector<atomLine_c> atoms;
    std::vector<bondLine_c> bonds;
    std::vector<std::string> properties;
};

// Rings are atoms 1..5 or 1..6; a benzyl-type radical drawn first is atom 1
// with the ring after it.
std::vector<hardCase_c> hardCases() {
    // The same rings shifted up by one, so atom 1 stays free for a substituent bonded to ring atom
    // 2.
    const std::vector<bondLine_c> ring6After1 = {{2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 7, 4}, {7, 2, 4}};
    const std::vector<bondLine_c> ring5After1 = {{2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 2, 4}};
    // Two six-rings sharing the bond 4-5: atoms 1 to 6 form the first, and 5, 7, 8, 9, 10, 4 the
    // second.
    const std::vector<bondLine_c> naphthalene = {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 1, 4},
                                                 {5, 7, 4}, {7, 8, 4}, {8, 9, 4}, {9, 10, 4}, {10, 4, 4}};
    // Property lines follow the V2000 fixed columns: "M  CHG  1   1  -1" puts a charge of -1 on
    // atom 1, and "M  RAD  1   3   2" a doublet radical on atom 3.
    return {
        {"pyrrole, NH drawn", atoms({"N", "C", "C", "C", "C", "H"}), with(ring5, {{1, 6}}), {}},
        {"pyrrole, no H", atoms({"N", "C", "C", "C", "C"}), ring5, {}},
        {"pyrrolide", atoms({"N", "C", "C", "C", "C"}), ring5, {"M  CHG  1   1  -1"}},
        {"furan", atoms({"O", "C", "C", "C", "C"}), ring5, {}},
        {"thiophene", atoms({"S", "C", "C", "C", "C"}), ring5, {}},
        {"imidazole", atoms({"N", "C", "N", "C", "C", "H"}), with(ring5, {{1, 6}}), {}},
        {"2-pyridone", atoms({"N", "C", "C", "C", "C", "C", "O", "H"}), with(ring6, {{2, 7, 2}, {1, 8}}), {}},
        {"2-pyridone, no H", atoms({"N", "C", "C", "C", "C", "C", "O"}), with(ring6, {{2, 7, 2}}), {}},
        {"pyridine N-oxide", atoms({"N", "C", "C", "C", "C", "C", "O"}), with(ring6, {{1, 7}}),
         {"M  CHG  2   1   1   7  -1"}},
        {"pyridinium, NH drawn", atoms({"N", "C", "C", "C", "C", "C", "H"}), with(ring6, {{1, 7}}),
         {"M  CHG  1   1   1"}},
        {"pyridinium, no H", atoms({"N", "C", "C", "C", "C", "C"}), ring6, {"M  CHG  1   1   1"}},
        {"N-methylpyridinium", atoms({"N", "C", "C", "C", "C", "C", "C"}), with(ring6, {{1, 7}}),
         {"M  CHG  1   1   1"}},
        {"cyclopentadienide, H drawn", atoms({"C", "C", "C", "C", "C", "H", "H", "H", "H", "H"}),
         with(ring5, {{1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}}), {"M  CHG  1   5  -1"}},
        {"cyclopentadienyl", atoms({"C", "C", "C", "C", "C"}), ring5, {}},
        {"tropylium, no H", atoms({"C", "C", "C", "C", "C", "C", "C"}),
         {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 7, 4}, {7, 1, 4}}, {"M  CHG  1   7   1"}},
        {"naphthalene", atoms({"C", "C", "C", "C", "C", "C", "C", "C", "C", "C"}), naphthalene, {}},
        {"indole", atoms({"N", "C", "C", "C", "C", "C", "C", "C", "C", "H"}),
         {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 9, 4}, {9, 1, 4}, {4, 5, 4}, {5, 6, 4}, {6, 7, 4}, {7, 8, 4},
          {8, 9, 4}, {1, 10}},
         {}},
        {"azulene", atoms({"C", "C", "C", "C", "C", "C", "C", "C", "C", "C"}),
         {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 1, 4}, {5, 6, 4}, {6, 7, 4}, {7, 8, 4}, {8, 9, 4},
          {9, 10, 4}, {10, 4, 4}},
         {}},
        {"purine, NH drawn", atoms({"N", "C", "N", "C", "C", "C", "N", "C", "N", "H"}),
         {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 1, 4}, {5, 7, 4}, {7, 8, 4}, {8, 9, 4},
          {9, 4, 4}, {9, 10}},
         {}},
        {"fulvene", atoms({"C", "C", "C", "C", "C", "C"}), with(ring5, {{1, 6, 2}}), {}},
        {"benzoquinone-like exocyclic", atoms({"C", "C", "C", "C", "C", "C", "O"}), with(ring6, {{1, 7, 2}}), {}},
        {"borabenzene", atoms({"B", "C", "C", "C", "C", "C"}), ring6, {}},
        {"phenyl iron", atoms({"C", "C", "C", "C", "C", "C", "Fe"}), with(ring6, {{1, 7}}), {}},
        {"cyclopentadienyl iron", atoms({"C", "C", "C", "C", "C", "Fe"}), with(ring5, {{1, 6}}), {}},
        {"phenyl radical", atoms({"C", "C", "C", "C", "C", "C", "C"}), with(ring6, {{1, 7}}), {"M  RAD  1   3   2"}},
        {"benzyl radical, drawn last", atoms({"C", "C", "C", "C", "C", "C", "C"}), with(ring6, {{1, 7}}),
         {"M  RAD  1   7   2"}},
        {"benzyl radical, drawn first", atoms({"C", "C", "C", "C", "C", "C", "C"}), with(ring6After1, {{1, 2}}),
         {"M  RAD  1   1   2"}},
        {"phenoxyl, drawn first", atoms({"O", "C", "C", "C", "C", "C", "C"}), with(ring6After1, {{1, 2}}),
         {"M  RAD  1   1   2"}},
        {"methylene-cyclopentadienyl, drawn last", atoms({"C", "C", "C", "C", "C", "C"}), with(ring5, {{1, 6}}),
         {"M  RAD  1   6   2"}},
        {"methylene-cyclopentadienyl, drawn first", atoms({"C", "C", "C", "C", "C", "C"}),
         with(ring5After1, {{1, 2}}), {"M  RAD  1   1   2"}},
        {"cyclopentadienone radical", atoms({"C", "C", "C", "C", "C", "O"}), with(ring5, {{1, 6}}),
         {"M  RAD  1   6   2"}},
        {"radical two bonds from an odd ring", atoms({"C", "C", "C", "C", "C", "C", "C"}),
         with(ring5, {{1, 6}, {6, 7}}), {"M  RAD  1   7   2"}},
    };
}

TEST(AromaticConformanceTest, HardCasesMatchTheReference) {
    if (!referenceAvailable())
        GTEST_SKIP() << "no reference executable";
    const std::vector<hardCase_c> cases = hardCases();
    std::string text;
    // All cases go into one SD file, each ended by "$$$$", so record i+1 of the file is cases[i].
    for (const hardCase_c& c : cases)
        text += v2000(c.atoms, c.bonds, c.properties, false, c.name) + "$$$$\n";
    scratchDir_c dir;
    expectSameAsReference(dir.file("hard.sdf", text), cases.size());
}

// An atom with one aromatic bond, or more than three: the reference gives
// no InChI (1.03 ends its run there), the tool names the atom and goes on.
TEST(AromaticConformanceTest, AtomsWithOneOrMoreThanThreeAromaticBondsAreRefused) {
    // Two three-rings sharing atom 1, 1-2-3 and 1-4-5, so atom 1 carries four aromatic bonds.
    const std::vector<bondLine_c> spiro = {{1, 2, 4}, {2, 3, 4}, {3, 1, 4}, {1, 4, 4}, {4, 5, 4}, {5, 1, 4}};
    struct refusal_c {
        hardCase_c c;
        std::string reason;
    };
    // In the first case atom 7 hangs off ring atom 1 by a type 4 bond, so atom 7 has one aromatic
    // bond while atom 1 has three.
    const refusal_c refusals[] = {
        {{"one aromatic bond", atoms({"C", "C", "C", "C", "C", "C", "C"}), with(ring6, {{1, 7, 4}}), {}},
         cannotProcess + ": atom 7 has 1 aromatic bonds"},
        {{"four aromatic bonds", atoms({"C", "C", "C", "C", "C"}), spiro, {}},
         cannotProcess + ": atom 1 has 4 aromatic bonds"},
    };
    // Each refusal gets its own file and scratch directory, so the tool's exit code reflects that
    // record alone.
    for (const auto& [c, reason] : refusals) {
        scratchDir_c dir;
        const std::string file = dir.file("one.sdf", v2000(c.atoms, c.bonds, {}, false, c.name) + "$$$$\n");
        // The reference is consulted only when present, and it passes by producing no records or
        // by giving the first record no InChI; the tool's side is checked either way.
        if (referenceAvailable()) {
            std::vector<referenceRecord_c> expected = reference(file);
            EXPECT_TRUE(expected.empty() || expected[0].inchi.empty()) << c.name;
        }
        runResult_c mine = runTool({"write", file});
        EXPECT_NE(mine.exitCode, 0) << c.name;
        // The message must carry the shared refusal text followed by the atom and its count of
        // aromatic bonds.
        EXPECT_NE(mine.err.find(reason), std::string::npos) << c.name << "\n" << mine.err;
    }
}

}  // namespace

namespace {

// Valence fields on aromatic atoms, 1 to 6 on each kind of ring atom. 1.07.3
// takes the field as the atom's normal valence, as the tool does; 1.03 takes
// its element's, so the comparison runs against inchi-1 only.
TEST(AromaticConformanceTest, ValenceFieldsOnAromaticAtomsMatchInchi1) {
    if (!standaloneInchiAvailable())
        GTEST_SKIP() << "inchi-1 (1.07.3) is not this build's generation";
    // One kind of ring atom: atom 1 has the given symbol and charge code, ring and more give the
    // bonds, and others are atoms 2 onward.
    struct ringAtom_c {
        const char* name;
        const char* symbol;
        int chargeCode;
        std::vector<bondLine_c> ring;
        std::vector<bondLine_c> more;
        std::vector<const char*> others;
    };
    // Charge code 3 is the V2000 code for a charge of +1.
    const ringAtom_c ringAtoms[] = {
        {"pyrrole N", "N", 0, ring5, {}, {"C", "C", "C", "C"}},
        {"pyrrole NH", "N", 0, ring5, {{1, 6}}, {"C", "C", "C", "C", "H"}},
        {"pyridine N", "N", 0, ring6, {}, {"C", "C", "C", "C", "C"}},
        {"pyridinium N", "N", 3, ring6, {}, {"C", "C", "C", "C", "C"}},
        {"furan O", "O", 0, ring5, {}, {"C", "C", "C", "C"}},
        {"benzene C", "C", 0, ring6, {}, {"C", "C", "C", "C", "C"}},
        {"toluene ring C", "C", 0, ring6, {{1, 7}}, {"C", "C", "C", "C", "C", "C"}},
    };
    std::string text;
    size_t records = 0;
    for (const ringAtom_c& r : ringAtoms)
        for (int valence = 1; valence <= 6; ++valence) {
            std::vector<atomLine_c> all{atom(r.symbol, r.chargeCode)};
            // Only atom 1, the ring atom under test, gets the valence field.
            all[0].valence = valence;
            for (const char* other : r.others)
                all.push_back(atom(other));
            // Each record's name carries its valence, for example "pyridine N 4".
            text += v2000(all, with(r.ring, r.more), {}, false, r.name + std::string(" ") + std::to_string(valence)) +
                    "$$$$\n";
            ++records;
        }
    scratchDir_c dir;
    expectSameAsReference(dir.file("valences.sdf", text), records);
}

// V3000 aromatic bonds take the same way; inchi-1 (1.07.3) reads V3000.
TEST(AromaticConformanceTest, V3000AromaticBondsMatchTheReference) {
    if (!standaloneInchiAvailable())
        GTEST_SKIP() << "inchi-1 (1.07.3), which reads V3000, is not this build's reference";
    // One V3000 pyridine N-oxide: seven atoms, N charged +1 and O -1 by CHG=, six ring bonds of
    // type 4 and a single N-O bond.
    const std::string record = "pyridine N-oxide\n  test\n\n  0  0  0     0  0            999 V3000\n"
                               "M  V30 BEGIN CTAB\nM  V30 COUNTS 7 7 0 0 0\nM  V30 BEGIN ATOM\n"
                               "M  V30 1 N 1.5 0 0 0 CHG=1\nM  V30 2 C 0.75 1.3 0 0\nM  V30 3 C -0.75 1.3 0 0\n"
                               "M  V30 4 C -1.5 0 0 0\nM  V30 5 C -0.75 -1.3 0 0\nM  V30 6 C 0.75 -1.3 0 0\n"
                               "M  V30 7 O 3 0 0 0 CHG=-1\nM  V30 END ATOM\nM  V30 BEGIN BOND\n"
                               "M  V30 1 4 1 2\nM  V30 2 4 2 3\nM  V30 3 4 3 4\nM  V30 4 4 4 5\nM  V30 5 4 5 6\n"
                               "M  V30 6 4 6 1\nM  V30 7 1 1 7\nM  V30 END BOND\nM  V30 END CTAB\nM  END\n$$$$\n";
    scratchDir_c dir;
    expectSameAsReference(dir.file("v3000.sdf", record), 1);
}

// The same structure with its atoms in the opposite order.
hardCase_c reversed(const hardCase_c& c) {
    // Atom i of n becomes atom n+1-i; with n = 7, the bond {1, 7} turns into {7, 1} and atom 3
    // into atom 5.
    const int n = int(c.atoms.size());
    // Atoms are copied in reverse through reverse iterators; bonds and properties are filled in
    // below.
    hardCase_c r{c.name, {c.atoms.rbegin(), c.atoms.rend()}, {}, {}};
    for (const bondLine_c& b : c.bonds)
        r.bonds.push_back({n + 1 - b.first, n + 1 - b.second, b.type, b.stereo});
    for (const std::string& p : c.properties) {
        // The first nine characters, such as "M  RAD  1", are kept as they are; only one
        // atom-value pair is rebuilt.
        std::string line = p.substr(0, 9);  // "M  RAD  1": one atom-value pair
        char pair[16];
        // Reads the atom from columns 10-12 and the value from 14-16 and writes both back in the
        // same widths: "M  RAD  1   3   2" with n = 7 becomes "M  RAD  1   5   2". A value such as
        // "-1" keeps its sign, since stoi reads it.
        std::snprintf(pair, sizeof pair, " %3d %3d", n + 1 - std::stoi(p.substr(10, 3)), std::stoi(p.substr(14, 3)));
        r.properties.push_back(line + pair);
    }
    return r;
}

// A radical on an aromatic atom, an aromatic nitrogen bonded to a metal: 1.03
// refuses some atom orders, 1.07.3 takes these in every order. The tool
// gives one InChI for every order, the one the reference gives for each
// order it takes.
TEST(AromaticConformanceTest, OrdersThatOneGenerationRefusesGiveTheInchiOfTheOrdersTheReferenceTakes) {
    if (!referenceAvailable())
        GTEST_SKIP() << "no reference executable";
    const hardCase_c cases[] = {
        {"radical on the first ring atom", atoms({"C", "C", "C", "C", "C", "C"}), ring6, {"M  RAD  1   1   2"}},
        {"radical beside a methyl", atoms({"C", "C", "C", "C", "C", "C", "C"}), with(ring6, {{1, 7}}),
         {"M  RAD  1   2   2"}},
        {"radical para to a methyl", atoms({"C", "C", "C", "C", "C", "C", "C"}), with(ring6, {{4, 7}}),
         {"M  RAD  1   1   2"}},
        {"pyridine on copper", atoms({"N", "C", "C", "C", "C", "C", "Cu"}), with(ring6, {{1, 7}}), {}},
        {"pyridine on sodium", atoms({"N", "C", "C", "C", "C", "C", "Na"}), with(ring6, {{1, 7}}), {}},
    };
    for (const hardCase_c& c : cases) {
        scratchDir_c dir;
        std::string inchi;
        size_t taken = 0;
        // Both orders are written in turn to the same file name in one scratch directory, the
        // drawn order first.
        for (const hardCase_c& order : {c, reversed(c)}) {
            const std::string file =
                dir.file("order.sdf", v2000(order.atoms, order.bonds, order.properties, false, c.name) + "$$$$\n");
            runResult_c mine = runTool({"write", file});
            std::vector<std::string> out = outputLines(mine.out);
            // Each order is a single record, so two lines.
            ASSERT_EQ(out.size(), 2u) << c.name;
            EXPECT_EQ(mine.exitCode, 0) << c.name << "\n" << mine.err;
            // The first order's InChI is the one both orders must give, whether or not the
            // reference takes that order.
            if (inchi.empty())
                inchi = out[0];
            EXPECT_EQ(out[0], inchi) << c.name << ": the atom order changed the InChI";
            std::vector<referenceRecord_c> expected = reference(file);
            // An order the reference refuses or does not convert is left out of the comparison.
            if (expected.empty() || expected[0].inchi.empty())
                continue;
            ++taken;
            EXPECT_EQ(out[0], expected[0].inchi) << c.name;
            EXPECT_EQ(mainAuxInfo(out[1]), mainAuxInfo(expected[0].auxInfo)) << c.name;
        }
        // At least one of the two orders must have been converted by the reference, or the test
        // would compare nothing.
        EXPECT_GT(taken, 0u) << c.name << ": the reference took neither order";
    }
}

}  // namespace
