// read of InChIs without AuxInfo: each structure is drawn so that the
// reference executable, reading the SD file, gives the very InChI back, with
// every kind of stereo; what cannot be drawn so fails alone with its reason;
// and the drawings pass the drawing check.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <inchi_api.h>

#include "converter/bondCrossings.h"
#include "converter/clearDoubleBonds.h"
#include "converter/doubleBondGeometry.h"
#include "converter/drawingCheck.h"
#include "converter/stereoGeometry.h"
#include "converter/ringBonds.h"
#include "converter/subtreeFlips.h"
#include "converter/molfile/molfile.h"
#include "host/hostCodes.h"
#include "inchiMain.h"
#include "refhost/refMolecule.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;

namespace {

// One InChI that read must draw so that the reference executable, reading the drawing, gives back
// exactly this string; name only labels failures, and option picks the run the case joins.
struct hardCase_c {
    const char* name;
    const char* inchi;
    const char* option;  // the option the InChI was written with, "" for none
};

// EachHardCaseDrawnGivesItsInchiBack collects cases by comparing option with each of "", "RecMet",
// "FixedH", "SUCF" and "SRac", so a case under any other option string is left out of that test;
// JobsGiveTheSameDrawings takes every case whatever its option.
const hardCase_c hardCases[] = {
    {"tetrahedral R", "InChI=1S/C4H10O/c1-3-4(2)5/h4-5H,3H2,1-2H3/t4-/m1/s1", ""},
    {"tetrahedral S", "InChI=1S/C4H10O/c1-3-4(2)5/h4-5H,3H2,1-2H3/t4-/m0/s1", ""},
    {"three-neighbour centre", "InChI=1S/C7H8OS/c1-9(8)7-5-3-2-4-6-7/h2-6H,1H3/t9-/m1/s1", ""},
    {"double bond E", "InChI=1S/C4H8/c1-3-4-2/h3-4H,1-2H3/b4-3+", ""},
    {"double bond Z", "InChI=1S/C4H8/c1-3-4-2/h3-4H,1-2H3/b4-3-", ""},
    {"double bonds left undefined", "InChI=1S/C4H8N2O2/c1-3(5-7)4(2)6-8/h7-8H,1-2H3", ""},
    {"allene", "InChI=1S/C5H8/c1-3-5-4-2/h3-4H,1-2H3/t5-/m0/s1", ""},
    {"allene mirrored", "InChI=1S/C5H8/c1-3-5-4-2/h3-4H,1-2H3/t5-/m1/s1", ""},
    {"cumulene Z", "InChI=1S/C6H8/c1-3-5-6-4-2/h3-4H,1-2H3/b4-3-", ""},
    {"cumulene E", "InChI=1S/C6H8/c1-3-5-6-4-2/h3-4H,1-2H3/b4-3+", ""},
    {"ring cis", "InChI=1S/C8H16/c1-7-5-3-4-6-8(7)2/h7-8H,3-6H2,1-2H3/t7-,8+", ""},
    {"ring trans", "InChI=1S/C8H16/c1-7-5-3-4-6-8(7)2/h7-8H,3-6H2,1-2H3/t7-,8-/m1/s1", ""},
    {"ring of five centres",
     "InChI=1S/C6H10O7/c7-1-2(8)4(5(10)11)13-6(12)3(1)9/h1-4,6-9,12H,(H,10,11)/t1-,2+,3+,4-,6-/m0/s1", ""},
    {"cation", "InChI=1S/C4H12N/c1-5(2,3)4/h1-4H3/q+1", ""},
    {"charged and isotopic", "InChI=1S/C7H15F3NO/c1-5(11(2,3)4)6(12)7(8,9)10/h5-6,12H,1-4H3/q+1/i7+1", ""},
    {"carbon 13 and deuterium", "InChI=1S/C2H6O/c1-2-3/h3H,2H2,1H3/i1+1,3D", ""},
    {"isotope shift 0", "InChI=1S/C8H5Cl5/c1-2-3-4(9)6(11)8(13)7(12)5(3)10/h2H2,1H3/i9+0", ""},
    {"radical", "InChI=1S/CH3/h1H3", ""},
    {"radicals the library rebuilds charged", "InChI=1S/C10H15O6/c1-9(11)15-7-5-13-3-4-14-6-8-16-10(2)12/h3-8H2,1H3", ""},
    {"radical beside a mobile group",
     "InChI=1S/C11H16N5O2/c1-8(2)10-5-3-9(4-6-10)7-13-14-11(12)15-16(17)18/h3-8,17-18H,1-2H3,(H2,12,14)", ""},
    {"oxoacid drawn charge-separated", "InChI=1S/ClHO4/c2-1(3,4)5/h2H", ""},
    {"radical whose mobile group the library gives a hydrogen too many",
     "InChI=1S/C14H15ClN5.HNO3/c1-4-20(5-2)13(16)19-14-17-9(3)11-8-10(15)6-7-12(11)18-14;2-1(3)4/h6-8H,4-5H2,1-2H3,"
     "(H2,16,17,18,19);(H,2,3,4)",
     ""},
    {"radical beside an amine the library draws charged",
     "InChI=1S/C14H15ClN5/c1-4-20(5-2)13(16)19-14-17-9(3)11-8-10(15)6-7-12(11)18-14/h6-8H,4-5H2,1-2H3,"
     "(H2,16,17,18,19)",
     ""},
    {"oxygen radical beside a mobile group",
     "InChI=1S/C11H9N6O3/c12-8-7(9(18)15-11(13)14-8)17-16-6-3-1-5(2-4-6)10(19)20/h1-4H,(H,19,20)(H4,12,13,14,15)", ""},
    {"metal cation whose charged ligand holds the stereo bond",
     "InChI=1S/2C4H6N2O2.Cu/c2*1-3(5-7)4(2)6-8;/h2*1-2H3;/q+1;;+1/b5-3+;;", ""},
    {"protonated cation whose charges the library leaves out",
     "InChI=1S/C8H10N6O5/c9-8(12-14(18)19)11-10-4-5-3-6(13(16)17)1-2-7(5)15/h1-4,18-19H,(H4-,9,10,11,12,15,16,17)/p+1",
     ""},
    {"metal salt", "InChI=1S/C2H4O2.Na/c1-2(3)4;/h1H3,(H,3,4);/q;+1/p-1", ""},
    {"several components", "InChI=1S/3C6H5.2ClH.Sb/c3*1-2-4-6-5-3-1;;;/h3*1-5H;2*1H;/q;;;;;+2/p-2/i6+1;;;;;", ""},
    {"metal reconnected", "InChI=1/6ClH.Pt/h6*1H;/q;;;;;;+6/p-6/rCl6Pt/c1-7(2,3,4,5)6", "RecMet"},
    {"metal reconnected, ligands charged apart",
     "InChI=1/2C2H6N2.Co.NO3.2NO2/c2*3-1-2-4;;2-1(3)4;2*2-1-3/h2*3-4H,1-2H2;;;;/q2*-2;+5;-1;;/rC4H12CoN6O4.NO3/"
     "c12-10(13)5(11(14)15,6-1-2-7-5)8-3-4-9-5;2-1(3)4/h6-9H,1-4H2;/q+1;-1",
     "RecMet"},
    {"metal reconnected, double bonds undefined once disconnected",
     "InChI=1/2C4H6N2O2.Cu/c2*1-3(5-7)4(2)6-8;/h2*1-2H3;/rC8H12CuN4O4/c1-5-6(2)11(15)9(10(5)14)12(16)7(3)8(4)13(9)17/"
     "h1-4H3",
     "RecMet"},
    {"azide reconnected", "InChI=1/N3.Na/c1-3-2;/q-1;+1/rN3Na/c1-2-3-4", "RecMet"},
    {"metal reconnected, main layers the library rebuilds wrong",
     "InChI=1/2C4H6N2O2.Cu/c2*1-3(5-7)4(2)6-8;/h2*1-2H3;/q+1;;+1/b5-3+;;/rC8H12CuN4O4/"
     "c1-5-6(2)11(15)9(10(5)14)12(16)7(3)8(4)13(9)17/h1-4H3/q+2",
     "RecMet"},
    {"radical beside nitric acid, fixed H",
     "InChI=1/C14H15ClN5.HNO3/c1-4-20(5-2)13(16)19-14-17-9(3)11-8-10(15)6-7-12(11)18-14;2-1(3)4/h6-8H,4-5H2,1-2H3,"
     "(H2,16,17,18,19);(H,2,3,4)/f/h16,19H;2H",
     "FixedH"},
    {"fixed H", "InChI=1/C2H3ClO2/c3-1-2(4)5/h1H2,(H,4,5)/f/h4H", "FixedH"},
    {"radical the library draws with a five-bond carbon, fixed H",
     "InChI=1/C6H10N5/c1-4-9-5(7-2)11-6(8-3)10-4/h1-3H3,(H,7,9,10,11)/f/h7H", "FixedH"},
    {"anion with a proton taken away, fixed H",
     "InChI=1/C7H9N3S2/c8-6(11)4-2-1-3-5(10-4)7(9)12/h1-3H,8,11H2,(H2,9,12)/p-1/fC7H8N3S2/h11h,9H2/q-1", "FixedH"},
    {"cation whose charge the library puts on sulfur, fixed H",
     "InChI=1/C4H8O3S/c1-4(2)3-8(5,6)7/h1,3H2,2H3,(H,5,6,7)/p+1/fC4H9O3S/h5-6H/q+1", "FixedH"},
    {"relative stereo", "InChI=1/C4H10O/c1-3-4(2)5/h4-5H,3H2,1-2H3/t4-/s2", "SUCF"},
    {"absolute stereo under SUCF", "InChI=1/C4H10O/c1-3-4(2)5/h4-5H,3H2,1-2H3/t4-/m1/s1", "SUCF"},
    {"racemic stereo", "InChI=1/C8H16/c1-7-5-3-4-6-8(7)2/h7-8H,3-6H2,1-2H3/t7-,8-/s3", "SRac"},
    {"trans double bond in an eight-membered ring", "InChI=1S/C8H14/c1-2-4-6-8-7-5-3-1/h1-2H,3-8H2/b2-1+", ""},
    {"trans double bond in a bridged bicycle's eight-membered ring, fixed H",
     "InChI=1/C12H22N2S/c1-11(2)9-5-7-12(3,8-6-9)15-10(13-4)14-11/h9H,5-8H2,1-4H3,(H,13,14)/f/h13H/b14-10+",
     "FixedH"},
    {"cis double bond in a macrocycle", "InChI=1S/C14H26/c1-2-4-6-8-10-12-14-13-11-9-7-5-3-1/h1-2H,3-14H2/b2-1-",
     ""},
    {"polyene macrolide, isotopic",
     "InChI=1S/C35H58O11/c1-4-5-11-16-31(42)34-33(44)22-29(40)20-27(38)18-25(36)17-26(37)19-28(39)21-32(43)23(2)"
     "14-12-9-7-6-8-10-13-15-30(41)24(3)46-35(34)45/h6-10,12-15,24-34,36-44H,4-5,11,16-22H2,1-3H3/"
     "b7-6-,10-8-,12-9-,15-13-,23-14-/i36+2",
     ""},
    {"polyene macrolide with a sugar, and a salt",
     "InChI=1S/C39H61NO14.H2O4S/c1-4-14-27-17-11-9-7-6-8-10-12-18-28(54-39-36(48)34(40)35(47)23(3)52-39)22-32(46)"
     "33(37(49)50)31(45)21-26(43)19-24(41)15-13-16-25(42)20-30(44)29(5-2)38(51)53-27;1-5(2,3)4/h6-12,18,23-24,27-36,"
     "39,41,44-48H,4-5,13-17,19-22,40H2,1-3H3,(H,49,50);(H2,1,2,3,4)/b7-6-,10-8-,11-9-,18-12-;",
     ""},
    {"polyene macrolide, fixed H",
     "InChI=1/C35H58O11/c1-4-5-11-16-31(42)34-33(44)22-29(40)20-27(38)18-25(36)17-26(37)19-28(39)21-32(43)23(2)"
     "14-12-9-7-6-8-10-13-15-30(41)24(3)46-35(34)45/h6-10,12-15,24-34,36-44H,4-5,11,16-22H2,1-3H3/"
     "b7-6-,10-8-,12-9-,15-13-,23-14-",
     "FixedH"},
};

// Joins the InChIs one per line, each ending in a newline, in the order given; the callers rely on
// read's output record i coming from cases[i].
std::string inchiLines(const std::vector<const hardCase_c*>& cases) {
    std::string text;
    for (const hardCase_c* c : cases)
        text += std::string(c->inchi) + "\n";
    return text;
}

// The reference executable reads each drawing as the InChI it came from,
// with the option that InChI was written with.
TEST(NoAuxReadTest, EachHardCaseDrawnGivesItsInchiBack) {
    // Only this test needs the reference executable, so it skips rather than fails without it; the
    // rest of the file runs the tool alone.
    if (!inchiMainAvailable())
        GTEST_SKIP() << "inchi_main is not installed";
    // dir.file gives the path of a file holding the given text, and that path becomes the tool's
    // input.
    scratchDir_c dir;
    // Each option gets its own run because the reference executable is called with at most that
    // one option, so InChIs written under different options cannot share a file.
    for (const std::string option : {"", "RecMet", "FixedH", "SUCF", "SRac"}) {
        std::vector<const hardCase_c*> cases;
        for (const hardCase_c& c : hardCases)
            if (c.option == option)
                cases.push_back(&c);
        // read turns the InChI lines into SD text on stdout, which goes unchanged to the reference
        // executable.
        const runResult_c read = runTool({"read", dir.file("cases.txt", inchiLines(cases))});
        EXPECT_EQ(read.exitCode, 0) << read.err;
        const std::vector<referenceRecord_c> reference =
            runInchiMainOnText(read.out, option.empty() ? std::vector<std::string>{} : std::vector{option});
        // A record count that differs aborts the whole test, later options included, before
        // reference[i] below could read past the end.
        ASSERT_EQ(reference.size(), cases.size()) << "option " << option << "\n" << read.out;
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(reference[i].inchi, cases[i]->inchi) << cases[i]->name;
    }
}

// Workers draw as the tool's own process does.
TEST(NoAuxReadTest, JobsGiveTheSameDrawings) {
    // One job against two, on the same input: exit code, SD output and error text must match
    // exactly, so splitting records among workers may change neither a drawing nor the order of
    // records or messages.
    scratchDir_c dir;
    std::vector<const hardCase_c*> cases;
    for (const hardCase_c& c : hardCases)
        cases.push_back(&c);
    const std::string input = dir.file("cases.txt", inchiLines(cases));
    const runResult_c one = runTool({"read", "--jobs", "1", input});
    const runResult_c two = runTool({"read", "--jobs", "2", input});
    EXPECT_EQ(one.exitCode, two.exitCode);
    EXPECT_EQ(one.out, two.out);
    EXPECT_EQ(one.err, two.err);
}

// A record read must refuse, with the text its error message must contain.
struct failingCase_c {
    const char* inchi;
    const char* reason;
};

// Each fails alone, with its reason, and keeps its place between records
// that are drawn.
TEST(NoAuxReadTest, WhatCannotBeDrawnFailsWithTheReason) {
    // Reasons ending in ": " are prefixes: the test looks them up with find, so the detail the
    // library adds after them is not pinned.
    const failingCase_c failing[] = {
        {"InChI=1S/C2H6/c1-3", "the InChI library could not rebuild a structure from the InChI: "},
        {"InChI=1S/301CH4/h301*1H4", "the structure has 301 atoms; the layout takes at most 300"},
        {"InChI=1S/C10H15O6/c1-9(11)15-7-5-13-3-4-14-6-8-16-10(2)12/h3-8H2,1H3/i1+1",
         "the InChI library rebuilt a structure that does not give the InChI back: "},
        {"InChI=1S/C14H24/c1-2-6-10-14-12-8-4-3-7-11-13(14)9-5-1/h1-12H2/b14-13+",
         "the layout draws the double bond between atom 13 and atom 14, which is part of a ring, cis"},
    };
    scratchDir_c dir;
    std::string text;
    for (const failingCase_c& f : failing)
        text += std::string("InChI=1S/CH4/h1H4\n") + f.inchi + "\n";
    text += "InChI=1S/CH4/h1H4\n";
    const runResult_c read = runTool({"read", dir.file("failing.txt", text)});
    // One failed record makes the exit code 1, yet the run goes on to the methane records after
    // it.
    EXPECT_EQ(read.exitCode, 1);
    std::vector<std::string> sd = lines(read.out);
    // A failed record still ends with "$$$$", so the output holds one separator per input record,
    // here 9, and the records after a failure keep their positions.
    EXPECT_EQ(size_t(std::count(sd.begin(), sd.end(), "$$$$")), 2 * std::size(failing) + 1);
    // Exactly one error line per failing record; the methane records add none.
    EXPECT_EQ(lines(read.err).size(), std::size(failing)) << read.err;
    for (size_t k = 0; k < std::size(failing); ++k) {
        // The expected message names the file, the record number, the empty quotes and the input
        // line; record and line numbers are the same here because each record is one line.
        const std::string record = "failing.txt: record " + std::to_string(2 * k + 2) + " \"\": the InChI on line " +
                                   std::to_string(2 * k + 2) + ": " + failing[k].reason;
        EXPECT_NE(read.err.find(record), std::string::npos) << record << "\n" << read.err;
    }
}

// --ignore-auxinfo draws every record, even one whose AuxInfo is broken.
TEST(NoAuxReadTest, IgnoreAuxInfoDrawsFromTheInchi) {
    // A methane InChI with an AuxInfo line that read refuses, as the exit code 1 on the next line
    // shows.
    scratchDir_c dir;
    const std::string input = dir.file("aux.txt", "InChI=1S/CH4/h1H4\nAuxInfo=1/0/N:1/rA:xx\n");
    EXPECT_EQ(runTool({"read", input}).exitCode, 1);
    // With --ignore-auxinfo the same file succeeds: the structure is drawn from the InChI alone.
    const runResult_c drawn = runTool({"read", "--ignore-auxinfo", input});
    EXPECT_EQ(drawn.exitCode, 0) << drawn.err;
    // A carbon line in the atom block shows the methane was drawn.
    EXPECT_NE(drawn.out.find(" C   0  0"), std::string::npos) << drawn.out;
    // write refuses the flag with exit code 2, which differs from read's code 1 for a failed
    // record.
    EXPECT_EQ(runTool({"write", "--ignore-auxinfo", input}).exitCode, 2);
}

// Returns the 2D positions of all atoms in index order and, through atoms, their host indices in
// the same order, so points[k] belongs to atoms[k]; z is dropped, and bondsOf needs this list to
// map bond ends.
std::vector<converter_n::point2d_c> pointsOf(refhost::refMolecule_c& molecule, std::vector<uint32_t>& atoms) {
    atoms = molecule.indicesOfKind(kindAtom);
    std::vector<converter_n::point2d_c> points;
    for (uint32_t index : atoms)
        points.push_back({molecule.atom(index)->x(), molecule.atom(index)->y()});
    return points;
}

// Turns each bond's ends from host atom indices into positions in atoms, the form drawingFault and
// bondCrossings take; position is a linear search, and a null bond is skipped.
std::vector<converter_n::layoutBond_c> bondsOf(refhost::refMolecule_c& molecule, const std::vector<uint32_t>& atoms) {
    std::vector<converter_n::layoutBond_c> bonds;
    auto position = [&](uint32_t index) { return size_t(std::find(atoms.begin(), atoms.end(), index) - atoms.begin()); };
    for (uint32_t index : molecule.bondIndices())
        if (refhost::refBond_c* bond = molecule.bond(index))
            bonds.push_back({position(bond->first()), position(bond->second()), bond->orderValue()});
    return bonds;
}

// The drawing check's verdict on each record of read's SD output ("" for a
// readable drawing), in record order; records without atoms are left out.
std::vector<std::string> drawingFaults(const std::string& sd) {
    // next fills record with one SD record per call and returns false once the stream is used up.
    std::istringstream in(sd);
    molfile_n::sdSplitter_c splitter(in);
    molfile_n::sdRecord_c record;
    std::vector<std::string> faults;
    while (splitter.next(record)) {
        refhost::refMolecule_c molecule;
        // Nothing here catches what readMolfile throws, so one record it refuses fails the whole
        // calling test.
        molfile_n::readMolfile(record, molecule);
        std::vector<uint32_t> atoms;
        const std::vector<converter_n::point2d_c> points = pointsOf(molecule, atoms);
        // Records without atoms are skipped, so faults can be shorter than the record count and
        // faults[k] matches record k only while every record has atoms.
        if (!points.empty())
            faults.push_back(converter_n::drawingFault(points, bondsOf(molecule, atoms)));
    }
    return faults;
}

struct crowdedCase_c {
    const char* name;
    const char* inchi;
};

// Structures the layout draws with atoms on one spot or a bond squeezed,
// each drawn so that it passes the drawing check and gives its InChI back.
TEST(NoAuxReadTest, CrowdedAndBridgedStructuresAreDrawnReadably) {
    // Each must be read without error and its drawing must pass drawingFault; the names only label
    // failures.
    const crowdedCase_c crowded[] = {
        {"acetylated disaccharide",
         "InChI=1S/C28H38O19/c1-11(29)37-9-19-21(39-13(3)31)23(40-14(4)32)26(43-17(7)35)28(46-19)47-22-20(10-38-12(2)30)"
         "45-27(44-18(8)36)25(42-16(6)34)24(22)41-15(5)33/h19-28H,9-10H2,1-8H3/"
         "t19-,20+,21+,22-,23+,24+,25+,26-,27-,28+/m0/s1"},
        {"acetylated glucosamine carbamate",
         "InChI=1S/C22H27NO11/c1-12(24)29-11-17-19(31-13(2)25)20(32-14(3)26)18(21(34-17)33-15(4)27)23-22(28)30-10-16-"
         "8-6-5-7-9-16/h5-9,17-21H,10-11H2,1-4H3,(H,23,28)/t17-,18-,19-,20+,21-/m1/s1"},
        {"acetylated sugar on a fused acetal",
         "InChI=1S/C23H32O14/c1-9(24)28-7-13-15(30-10(2)25)17(31-11(3)26)19(32-12(4)27)22(34-13)35-16-14-8-29-21(33-14)"
         "20-18(16)36-23(5,6)37-20/h13-22H,7-8H2,1-6H3/t13-,14-,15+,16+,17+,18-,19-,20-,21+,22+/m0/s1"},
        {"two acetates on a ring", "InChI=1S/C14H22O4/c1-9-5-6-10(2)14(8-18-12(4)16)13(9)7-17-11(3)15/"
                                   "h5-6,9-10,13-14H,7-8H2,1-4H3/t9-,10-,13-,14+/m1/s1"},
        {"bornyl ester", "InChI=1S/C22H41NO2/c1-6-8-10-14-23(15-11-9-7-2)17-20(24)25-19-16-18-12-13-22(19,5)21(18,3)4/"
                         "h18-19H,6-17H2,1-5H3/t18-,19-,22+/m1/s1"},
        {"bornyl ether", "InChI=1S/C14H27NO/c1-12(2,15)9-16-11-8-10-6-7-14(11,5)13(10,3)4/h10-11H,6-9,15H2,1-5H3/"
                         "t10-,11-,14-/m1/s1"},
        {"pinane", "InChI=1S/C10H18O/c1-9(2)7-4-5-10(3,11)8(9)6-7/h7-8,11H,4-6H2,1-3H3"},
        {"bridged lactone", "InChI=1S/C10H10O3/c11-9-7-5-1-2-6(4-3-5)8(7)10(12)13-9/h1-2,5-8H,3-4H2/t5-,6-,7+,8+/m1/s1"},
        {"cis double bond between ring systems",
         "InChI=1S/C19H18N2/c1-21(2)17-11-8-15(9-12-17)7-10-16-13-14-20-19-6-4-3-5-18(16)19/h3-14H,1-2H3/b10-7-"},
    };
    scratchDir_c dir;
    std::string text;
    for (const crowdedCase_c& c : crowded)
        text += std::string(c.inchi) + "\n";
    // All cases go in one file and one run; exit code 0 means every record was drawn.
    const runResult_c read = runTool({"read", dir.file("crowded.txt", text)});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    const std::vector<std::string> faults = drawingFaults(read.out);
    // Checked before indexing: if drawingFaults had skipped an atomless record, faults[k] would no
    // longer belong to crowded[k].
    ASSERT_EQ(faults.size(), std::size(crowded)) << read.err;
    for (size_t k = 0; k < std::size(crowded); ++k)
        EXPECT_EQ(faults[k], "") << crowded[k].name;
}

// A bridge whose substituents the layout draws squeezed is repaired without
// drawing a bond across another where relaxing alone avoids it.
TEST(NoAuxReadTest, RepairedBridgeCrossesNoBond) {
    scratchDir_c dir;
    const runResult_c read =
        runTool({"read", dir.file("camphorquinone.txt", "InChI=1S/C10H14O2/c1-9(2)6-4-5-10(9,3)8(12)7(6)11/"
                                                        "h6H,4-5H2,1-3H3\n")});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    std::istringstream in(read.out);
    molfile_n::sdSplitter_c splitter(in);
    molfile_n::sdRecord_c record;
    // The input has one InChI, so only the first record is checked.
    ASSERT_TRUE(splitter.next(record));
    refhost::refMolecule_c molecule;
    molfile_n::readMolfile(record, molecule);
    std::vector<uint32_t> atoms;
    const std::vector<converter_n::point2d_c> points = pointsOf(molecule, atoms);
    const std::vector<converter_n::layoutBond_c> bonds = bondsOf(molecule, atoms);
    // The drawing must pass the check and also have no bond crossing another; both are asserted.
    EXPECT_EQ(converter_n::drawingFault(points, bonds), "");
    EXPECT_EQ(converter_n::bondCrossings(points, bonds), 0u);
}

// The drawings of the bundled samples' InChIs: at least 99 % of them with
// every bond within 10 % of the median and no two atoms closer than half of
// it.
TEST(NoAuxReadTest, DrawingsOfTheSamplesAreReadable) {
    scratchDir_c dir;
    // The samples' InChIs are written with AUXNONE, so read has no AuxInfo and must draw every one
    // from the InChI.
    std::vector<std::string> args{"write", "--options", "AUXNONE"};
    for (const std::string& file : sampleFiles())
        args.push_back(file);
    const runResult_c written = runTool(args);
    const runResult_c read = runTool({"read", dir.file("samples.txt", written.out)});
    size_t drawings = 0, readable = 0;
    std::string faults;
    // Faulty drawings are numbered from 1 in the order drawingFaults returns them, which skips
    // atomless records, so that number can differ from the record number.
    for (const std::string& fault : drawingFaults(read.out)) {
        ++drawings;
        if (fault.empty())
            ++readable;
        else
            faults += "drawing " + std::to_string(drawings) + ": " + fault + "\n";
    }
    // At least 500 drawings, so the ratio below cannot pass on a run that drew almost nothing.
    EXPECT_GE(drawings, 500u);
    // readable/drawings >= 0.99 in integers, with no division: for 500 drawings readable·100 must
    // reach 49500, so at most 5 may be faulty.
    EXPECT_GE(readable * 100, drawings * 99) << faults;
}

// The check itself finds a stretched bond and atoms drawn on top of others.
TEST(NoAuxReadTest, DrawingCheckFindsFaults) {
    using converter_n::point2d_c;
    // Three single bonds over four atoms, ends given as zero-based positions.
    const std::vector<converter_n::layoutBond_c> chain{{0, 1, 1}, {1, 2, 1}, {2, 3, 1}};
    // Every bond here is hypot(1.3, 0.75) ≈ 1.50 long, a drawing with no fault.
    const std::vector<point2d_c> zigzag{{0, 0}, {1.3, 0.75}, {2.6, 0}, {3.9, 0.75}};
    EXPECT_EQ(converter_n::drawingFault(zigzag, chain), "");
    // Only the last atom moves: bond 3 grows to hypot(2.0, 0.75) ≈ 2.14, about 42 % over the
    // median of 1.50, and the message counts atoms from one, "bond 3-4".
    const std::vector<point2d_c> stretched{{0, 0}, {1.3, 0.75}, {2.6, 0}, {4.6, 0.75}};
    EXPECT_NE(converter_n::drawingFault(stretched, chain).find("bond 3-4"), std::string::npos);
    const std::vector<converter_n::layoutBond_c> twoBonds{{0, 1, 1}, {2, 3, 1}};
    // Atom 2 at (0.2, 0.3) is hypot(0.2, 0.3) ≈ 0.36 from atom 0, under half of the 1.5 bond
    // length; the message names them from one, as atoms 1 and 3.
    const std::vector<point2d_c> crowded{{0, 0}, {1.5, 0}, {0.2, 0.3}, {0.2, 1.8}};
    EXPECT_NE(converter_n::drawingFault(crowded, twoBonds).find("atoms 1 and 3"), std::string::npos);
}

// A neighbour the layout draws in line with its double bond (an atom with
// two double bonds is drawn straight) is bent to the side the parity asks
// for, its bond keeping its length; in a ring it cannot be, and says so.
TEST(NoAuxReadTest, NeighbourInLineIsBentToTheGeometryAsked) {
    using converter_n::point2d_c;
    // Atom 2 carries two double bonds, and atoms 1, 2 and 3 are drawn on one line (both steps are
    // 1.3 across and 0.75 down), so neighbour 3 lies in line with double bond 1=2.
    converter_n::inchiStructure_c structure;
    structure.atoms = {{"C"}, {"C"}, {"N"}, {"O"}};
    structure.bonds = {{0, 1, INCHI_BOND_TYPE_SINGLE}, {1, 2, INCHI_BOND_TYPE_DOUBLE}, {2, 3, INCHI_BOND_TYPE_DOUBLE}};
    const std::vector<point2d_c> drawn{{0, 0}, {1.3, 0.75}, {2.6, 0}, {3.9, -0.75}};
    for (const int parity : {INCHI_PARITY_ODD, INCHI_PARITY_EVEN}) {
        // The stereo entry is the double bond 1=2, with atoms 0 and 3 as its neighbours.
        structure.stereo = {{converter_n::structureStereo_c::kind_e::doubleBond, parity, -1, {0, 1, 2, 3}}};
        std::vector<point2d_c> points = drawn;
        // The in-line neighbour is bent and placeDoubleBonds reports success.
        EXPECT_TRUE(converter_n::placeDoubleBonds(structure, points));
        const auto flat = [&](size_t atom) { return converter_n::point3d_c{points[atom].x, points[atom].y, 0}; };
        // Odd parity must come out as sameSide 1 and even parity as -1; with both parities tried,
        // the bend must follow the parity and not fall on one fixed side.
        EXPECT_EQ(converter_n::sameSide(flat(0), flat(1), flat(2), flat(3)), parity == INCHI_PARITY_ODD ? 1 : -1);
        // The bent bond 2-3 keeps its drawn length of about 1.50, to within 1e-9.
        EXPECT_NEAR(std::hypot(points[3].x - points[2].x, points[3].y - points[2].y), std::hypot(1.3, 0.75), 1e-9);
    }
    // Bond 0-3 closes a ring through atom 3; there the bend is refused by throwing, not by
    // returning false.
    structure.bonds.push_back({0, 3, INCHI_BOND_TYPE_SINGLE});
    std::vector<point2d_c> points = drawn;
    try {
        converter_n::placeDoubleBonds(structure, points);
        ADD_FAILURE() << "a ring's in-line neighbour was bent";
    } catch (const converter_n::stereoDrawingError_c& error) {
        // The message counts atoms from one: the zero-based bond 1=2 reads "atom 2 and atom 3".
        EXPECT_STREQ(error.what(), "the layout draws the double bond between atom 2 and atom 3 with a neighbour in line with it");
    }
}

// A trans double bond in a ring the layout draws as a polygon (every ring
// bond cis) is drawn with a kink in the ring: the geometry asked for, every
// bond its length, and the ring neighbours clear of the bond's line.
TEST(NoAuxReadTest, RingDoubleBondDrawnCisIsKinkedTrans) {
    using converter_n::point2d_c;
    // A regular octagon: radius L/(2 sin(π/8)) makes each chord between neighbouring corners
    // exactly layoutBondLength L. Bond 0=1 is the double bond, and its neighbours in the stereo
    // entry are 7 and 2.
    constexpr size_t ringSize = 8;
    converter_n::inchiStructure_c structure;
    std::vector<point2d_c> points;
    const double radius = converter_n::layoutBondLength / (2 * std::sin(M_PI / ringSize));
    for (size_t k = 0; k < ringSize; ++k) {
        structure.atoms.push_back({"C"});
        structure.bonds.push_back({k, (k + 1) % ringSize, k == 0 ? INCHI_BOND_TYPE_DOUBLE : INCHI_BOND_TYPE_SINGLE});
        points.push_back({radius * std::cos(2 * M_PI * double(k) / ringSize),
                          radius * std::sin(2 * M_PI * double(k) / ringSize)});
    }
    structure.stereo = {{converter_n::structureStereo_c::kind_e::doubleBond, INCHI_PARITY_EVEN, -1, {7, 0, 1, 2}}};
    // A polygon draws every ring bond cis, so 7 and 2 start on one side; even parity asks for the
    // other, and the kink must bring them to -1.
    ASSERT_EQ(converter_n::drawnSameSide(points, 7, 0, 1, 2), 1);
    EXPECT_TRUE(converter_n::placeDoubleBonds(structure, points));
    EXPECT_EQ(converter_n::drawnSameSide(points, 7, 0, 1, 2), -1);
    // The kink may move atoms, but every ring bond keeps length L to within 1e-9.
    for (const converter_n::structureBond_c& b : structure.bonds)
        EXPECT_NEAR(std::hypot(points[b.second].x - points[b.first].x, points[b.second].y - points[b.first].y),
                    converter_n::layoutBondLength, 1e-9);
    // The ring atoms next to the double bond must end clear of the line through atoms 0 and 1.
    EXPECT_TRUE(converter_n::drawnClear(converter_n::neighbourLists(structure), points, 0, 1));
}

// Two substituents drawn onto one spot are parted by turning one of them,
// and every bond keeps its length.
TEST(NoAuxReadTest, TurningSubstituentsPartsAtomsOnOneSpot) {
    using converter_n::point2d_c;
    // Branches 0-2-3 and 0-1-4-5; atoms 3 and 4 start on the same spot (0.75, 1.299).
    const std::vector<converter_n::layoutBond_c> bonds{{0, 1, 1}, {0, 2, 1}, {2, 3, 1}, {1, 4, 1}, {4, 5, 1}};
    const std::vector<point2d_c> crowded{{0, 0}, {1.5, 0}, {-0.75, 1.299}, {0.75, 1.299}, {0.75, 1.299}, {1.5, 2.598}};
    // First the check must find the crowding, or the repair below would prove nothing.
    ASSERT_NE(converter_n::drawingFault(crowded, bonds), "");
    // untangledLayout returns new points and leaves crowded as it was, so the two can be compared.
    const std::vector<point2d_c> parted = converter_n::untangledLayout(crowded, bonds);
    EXPECT_EQ(converter_n::drawingFault(parted, bonds), "");
    // Each bond is compared with its own length in the crowded drawing, not with a fixed one:
    // parting the atoms by turning must change no length.
    for (const converter_n::layoutBond_c& b : bonds)
        EXPECT_NEAR(std::hypot(parted[b.first].x - parted[b.second].x, parted[b.first].y - parted[b.second].y),
                    std::hypot(crowded[b.first].x - crowded[b.second].x, crowded[b.first].y - crowded[b.second].y), 1e-9)
            << b.first << "-" << b.second;
}

// A bond lies in a ring when its ends stay joined without it: a bond
// between two rings, a tail or a chain does not; fused rings' shared bond
// does.
TEST(NoAuxReadTest, RingBondsAreThoseWhoseEndsStayJoined) {
    using bonds_t = std::vector<std::pair<size_t, size_t>>;
    // inRing holds one 0 or 1 per bond, in the order the bonds are given.
    const struct {
        const char* name;
        size_t atoms;
        bonds_t bonds;
        std::vector<char> inRing;
    } cases[] = {
        {"chain", 3, {{0, 1}, {1, 2}}, {0, 0}},
        {"ring with a tail", 4, {{0, 1}, {1, 2}, {2, 0}, {2, 3}}, {1, 1, 1, 0}},
        {"two rings and the bond between", 6, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 5}, {5, 3}},
         {1, 1, 1, 0, 1, 1, 1}},
        {"fused rings", 4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}, {1, 1, 1, 1, 1}},
        {"two components", 5, {{0, 1}, {2, 3}, {3, 4}, {4, 2}}, {0, 1, 1, 1}},
    };
    // In "two components" the lone bond 0-1 is no ring bond, while the triangle's three bonds are:
    // joined ends are judged within each component.
    for (const auto& c : cases)
        EXPECT_EQ(converter_n::ringBondsOf(c.atoms, c.bonds), c.inRing) << c.name;
}

// Bonds count as crossing only where they cross between their ends: two
// bonds that meet at an atom, or that touch without crossing, do not.
TEST(NoAuxReadTest, BondCrossingsCountsBondsThatCross) {
    using converter_n::point2d_c;
    // A square of side 1.5, with atom 4 at the middle of the bottom edge 0-1.
    const std::vector<point2d_c> square{{0, 0}, {1.5, 0}, {1.5, 1.5}, {0, 1.5}, {0.75, 0}};
    const std::vector<converter_n::layoutBond_c> diagonals{{0, 2, 1}, {1, 3, 1}};
    // The two diagonals cross at the centre: one crossing.
    EXPECT_EQ(converter_n::bondCrossings(square, diagonals), 1u);
    const std::vector<converter_n::layoutBond_c> ring{{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}, {2, 4, 1}};
    // The ring bonds meet only at shared atoms, and bond 2-4 ends at the middle of bond 0-1,
    // touching it without crossing: no crossing.
    EXPECT_EQ(converter_n::bondCrossings(square, ring), 0u);
    const std::vector<converter_n::layoutBond_c> both{{0, 2, 1}, {1, 3, 1}, {0, 1, 1}, {3, 4, 1}};
    // The diagonals cross, and bond 3-4 crosses diagonal 0-2 at (0.5, 0.5); bond 3-4 only touches
    // bond 0-1 at atom 4, and bonds sharing an atom do not count: two crossings.
    EXPECT_EQ(converter_n::bondCrossings(square, both), 2u);
    // The flag list has one entry per atom. Marking atom 3 counts both crossings, since each uses
    // a bond ending at atom 3 (1-3 and 3-4).
    EXPECT_EQ(converter_n::bondCrossingsAt(square, both, {0, 0, 0, 1, 0}), 2u);
    // Marking atom 4 leaves one crossing, 3-4 with 0-2; the crossing of the diagonals touches no
    // bond at atom 4.
    EXPECT_EQ(converter_n::bondCrossingsAt(square, both, {0, 0, 0, 0, 1}), 1u);
    // With no atom marked, no crossing is counted.
    EXPECT_EQ(converter_n::bondCrossingsAt(square, both, {0, 0, 0, 0, 0}), 0u);
}

}  // namespace
