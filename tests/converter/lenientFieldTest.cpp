// Molfile fields outside what the format defines, each against the reference
// executables of the library generation in use, run live: where they convert
// the record, the tool gives their InChI and AuxInfo; where they refuse it,
// the tool refuses it too and says why.

#include <gtest/gtest.h>

#include "inchiMain.h"
#include "molfileText.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace molfileText_n;
using namespace toolRun_n;

namespace {

enum class outcome_e {
    same,       // both convert: the same InChI and AuxInfo
    sameInchi,  // both convert: the same InChI; the AuxInfo differs as the case says
    refused,    // both refuse the record; the tool's message holds the case's reason
    asTheGeneration,  // same where this generation's reference converts, else refused
};

struct lenientCase_c {
    const char* what;
    std::string record;  // one molfile, without "$$$$"
    outcome_e outcome;
    std::string reason = {};                 // the tool's reason, for a refused record
    std::vector<std::string> options = {};  // option words for both sides
};

// The text with columns [column, column + text size) of its line-th line
// (from 1) replaced, blanks added to a shorter line: a field written as the
// case needs it.
std::string withColumns(std::string text, size_t line, size_t column, const std::string& field) {
    size_t start = 0;
    for (size_t i = 1; i < line; ++i)
        start = text.find('\n', start) + 1;
    const size_t length = text.find('\n', start) - start;
    if (length < column + field.size())
        text.insert(start + length, column + field.size() - length, ' ');
    text.replace(start + column, field.size(), field);
    return text;
}

// Atom lines start on line 5, bond lines after them; the atom block's charge
// code is in columns 36-38, the stereo parity in 39-41, the hydrogen count in
// 42-44, the valence in 48-50, the H0 designator in 51-53.
constexpr size_t firstAtomLine = 5;
constexpr size_t chargeColumn = 36, parityColumn = 39, hydrogenCountColumn = 42, valenceColumn = 48, h0Column = 51;
constexpr size_t bondStereoColumn = 9, bondTopologyColumn = 15;

atomLine_c at(const char* symbol, double x, double y = 0) {
    atomLine_c a;
    a.symbol = symbol;
    a.x = x;
    a.y = y;
    return a;
}

std::string ethane() { return v2000({at("C", 0), at("C", 1.5)}, {{1, 2}}); }
std::string ethene() { return v2000({at("C", 0), at("C", 1.5)}, {{1, 2, 2}}); }
std::string methylamine() { return v2000({at("N", 0), at("C", 1.5)}, {{1, 2}}); }
// A zirconium with four chlorines, as a real record of the InChI project's
// organometallics holds it: valence field 20 on the metal.
std::string zirconiumChloride() {
    return v2000({at("Zr", 0), at("Cl", 1.5), at("Cl", -1.5), at("Cl", 0, 1.5), at("Cl", 0, -1.5)},
                 {{1, 2}, {1, 3}, {1, 4}, {1, 5}});
}
// One stereocentre, its wedge on the first bond (line 10).
std::string wedgedCentre() {
    return v2000({at("C", 0), at("F", 1.5), at("Cl", -1, 1), at("Br", -1, -1), at("O", 0, 1.5)},
                 {{1, 2, 1, 1}, {1, 3}, {1, 4}, {1, 5}});
}
// Two stereocentres: the chiral flag decides between absolute and relative
// stereo with SUCF.
std::string twoCentres(const std::string& flag) {
    return withColumns(v2000({at("C", 0), at("C", 1.5), at("F", -1, 1), at("Cl", -1, -1), at("F", 2.5, 1),
                              at("Br", 2.5, -1)},
                             {{1, 2}, {1, 3, 1, 1}, {1, 4}, {2, 5, 1, 1}, {2, 6}}),
                       4, 12, flag);
}
// 1,2-difluoroethene, its double bond on line 9.
std::string difluoroethene(const std::string& stereo) {
    return withColumns(v2000({at("C", 0), at("C", 1.5), at("F", -1, 1), at("F", 2.5, 1)}, {{1, 2, 2}, {1, 3}, {2, 4}}),
                       9, bondStereoColumn, stereo);
}

// The record with a property line before its "M  END".
std::string withProperty(const std::string& record, const std::string& property) {
    return record.substr(0, record.rfind("M  END")) + property + "\nM  END\n";
}

std::string atomField(const std::string& record, size_t atom, size_t column, const std::string& field) {
    return withColumns(record, firstAtomLine + atom - 1, column, field);
}

std::vector<lenientCase_c> lenientCases() {
    return {
        {"valence 20 on a metal", atomField(zirconiumChloride(), 1, valenceColumn, " 20"), outcome_e::same},
        {"valence 16 on an atom without bonds", atomField(v2000({at("C", 0)}, {}), 1, valenceColumn, " 16"),
         outcome_e::same},
        // 1.03 converts it; inchi-1 1.07.3 refuses a valence above 20 (and
        // 1.07.3's inchi_main, which reads molfiles by code of its own,
        // converts it), so the case follows the generation's own reference.
        {"valence 21 on an atom with a double bond", atomField(ethene(), 1, valenceColumn, " 21"),
         outcome_e::asTheGeneration, "line 12, atom valence: 21 is above 20"},
        {"valence 15 on a bonded atom is fifteen", atomField(ethane(), 1, valenceColumn, " 15"), outcome_e::same},
        {"valence 15 on an atom without bonds is zero", atomField(v2000({at("Na", 0)}, {}), 1, valenceColumn, " 15"),
         outcome_e::same},
        {"negative valence on an atom without bonds", atomField(v2000({at("N", 0)}, {}), 1, valenceColumn, " -1"),
         outcome_e::same},
        {"negative valence below the bond order sum", atomField(ethane(), 1, valenceColumn, " -5"), outcome_e::same},
        {"charge code 8 is -4", atomField(methylamine(), 1, chargeColumn, "  8"), outcome_e::same},
        {"charge code 15 is -11", atomField(methylamine(), 1, chargeColumn, " 15"), outcome_e::same},
        {"charge code -1 is +5", atomField(methylamine(), 1, chargeColumn, " -1"), outcome_e::same},
        {"mass difference 9", atomField(methylamine(), 1, 34, " 9"), outcome_e::same},
        {"mass difference -9", atomField(methylamine(), 1, 34, "-9"), outcome_e::same},
        {"stereo parity 3", atomField(wedgedCentre(), 1, parityColumn, "  3"), outcome_e::same},
        {"stereo parity 9", atomField(wedgedCentre(), 1, parityColumn, "  9"), outcome_e::same},
        {"hydrogen count 5", atomField(ethane(), 1, hydrogenCountColumn, "  5"), outcome_e::same},
        {"H0 designator 1", atomField(ethane(), 1, h0Column, "  1"), outcome_e::same},
        {"bond topology 2", withColumns(wedgedCentre(), 10, bondTopologyColumn, "  2"), outcome_e::same},
        {"bond topology -1", withColumns(wedgedCentre(), 10, bondTopologyColumn, " -1"), outcome_e::same},
        {"counts line version V2001", withColumns(ethane(), 4, 34, "V2001"), outcome_e::same},
        {"chiral flag 2", twoCentres("  2"), outcome_e::same, {}, {"SUCF"}},
        {"chiral flag -1", twoCentres(" -1"), outcome_e::same, {}, {"SUCF"}},
        // The reference passes the code on as a single bond's "either" (its
        // AuxInfo marks the bond "d" in /rB); the host has a double bond's
        // "either" only, which the library marks "w".
        {"M  CHG value 16: the line is dropped, atom-block charges kept",
         withProperty(atomField(methylamine(), 1, chargeColumn, "  3"), "M  CHG  1   1  16"), outcome_e::same},
        {"M  CHG count 9: the line is dropped",
         withProperty(atomField(methylamine(), 1, chargeColumn, "  3"),
                      "M  CHG  9   2  -1   2  -1   2  -1   2  -1   2  -1   2  -1   2  -1   2  -1   2  -1"),
         outcome_e::same},
        {"M  CHG count disagrees: the line is dropped",
         withProperty(atomField(methylamine(), 1, chargeColumn, "  3"), "M  CHG  2   2  -1"), outcome_e::same},
        {"M  CHG atom not there: the line is dropped", withProperty(methylamine(), "M  CHG  1   3   1"),
         outcome_e::same},
        {"M  RAD value 4: the line is dropped", withProperty(methylamine(), "M  RAD  1   1   4"), outcome_e::same},
        {"an STEXT entry's two lines are no properties",
         withColumns(withProperty(withProperty(methylamine(), "M  CHG  1   1   1"), "M  CHG  1   2  -1"), 4, 15, "  1"),
         outcome_e::same},
        {"an STEXT entry without its lines", withColumns(methylamine(), 4, 15, "  1"), outcome_e::refused,
         "line 16, STEXT line 2 of 2: missing"},
        {"no version text: one property line, then M  END",
         withColumns(withProperty(methylamine(), "M  CHG  1   1   1"), 4, 30, "  1      "), outcome_e::same},
        {"no version text: no property line announced, one given",
         withColumns(withProperty(methylamine(), "M  CHG  1   1   1"), 4, 30, "  0      "), outcome_e::refused,
         "line 15, counts line property count: 0 property lines announced"},
        {"no version text: 999 property lines announced", withColumns(methylamine(), 4, 30, "999      "),
         outcome_e::refused, "property line 2 of 999: missing"},
        {"stereo 4 on a double bond is either", difluoroethene("  4"), outcome_e::sameInchi},
        {"charge code beyond a byte", atomField(methylamine(), 1, chargeColumn, "128"), outcome_e::refused,
         "atom charge: 128 is not in -128..127"},
        {"valence beyond a byte", atomField(ethane(), 1, valenceColumn, "128"), outcome_e::refused,
         "atom valence: 128 is not in -128..127"},
        {"bond type 9", withColumns(ethane(), 7, 6, "  9"), outcome_e::refused, "bond type: 9 is not in 1..8"},
        {"bond stereo 2", withColumns(wedgedCentre(), 10, bondStereoColumn, "  2"), outcome_e::refused,
         "bond stereo: 2 is no stereo code"},
        {"bond stereo 7", withColumns(wedgedCentre(), 10, bondStereoColumn, "  7"), outcome_e::refused,
         "bond stereo: 7 is not in 0..6"},
        {"two bonds between the same atoms", v2000({at("C", 0), at("C", 1.5), at("O", 3)}, {{1, 2}, {2, 3}, {2, 1}}),
         outcome_e::refused, "line 17, bond: atoms 2 and 1 are already bonded on line 15"},
    };
}

// Methane first, so that a reference output without the case's structure
// still has one structure and cannot pass for a run that did not happen.
const std::string methane = v2000({at("C", 0)}, {}) + "$$$$\n";

struct reference_c {
    const char* name;
    bool available;
    std::vector<referenceRecord_c> (*run)(const std::string&, const std::vector<std::string>&);
};

TEST(LenientFieldTest, AsTheReferenceExecutablesReadThem) {
    const reference_c references[] = {{"inchi_main", inchiMainAvailable(), runInchiMain},
                                      {"inchi-1", standaloneInchiAvailable(), runStandaloneInchi}};
    if (!references[0].available)
        GTEST_SKIP() << "inchi_main (libinchi-bin) is not installed";
    scratchDir_c dir;
    for (const lenientCase_c& c : lenientCases()) {
        SCOPED_TRACE(c.what);
        const std::string file = dir.file("case.sdf", methane + c.record + "$$$$\n");
        std::vector<std::string> args{"write"};
        for (const std::string& option : c.options)
            args.insert(args.end(), {"--options", option});
        args.push_back(file);
        const runResult_c mine = runTool(args);
        const std::vector<std::string> out = lines(mine.out + "\n");
        ASSERT_GE(out.size(), 4u) << mine.out << mine.err;
        // The generation's own reference executable: inchi-1 where there is one.
        const reference_c& own = references[1].available ? references[1] : references[0];
        for (const reference_c& reference : references) {
            if (!reference.available || (c.outcome == outcome_e::asTheGeneration && &reference != &own))
                continue;
            SCOPED_TRACE(reference.name);
            const std::vector<referenceRecord_c> expected = reference.run(file, c.options);
            ASSERT_FALSE(expected.empty()) << "the reference did not run";
            const bool converted = expected.size() == 2 && !expected[1].inchi.empty();
            if (c.outcome == outcome_e::refused || (c.outcome == outcome_e::asTheGeneration && !converted)) {
                EXPECT_FALSE(converted) << expected[1].inchi;
                EXPECT_EQ(mine.exitCode, 1);
                EXPECT_EQ(out[2], "");
                EXPECT_NE(mine.err.find("record 2 \"title\": "), std::string::npos) << mine.err;
                EXPECT_NE(mine.err.find(c.reason), std::string::npos) << mine.err;
                continue;
            }
            ASSERT_TRUE(converted) << "the reference refuses the record";
            EXPECT_EQ(mine.exitCode, 0) << mine.err;
            EXPECT_EQ(out[2], expected[1].inchi);
            // The driver passes the chiral flag with SUCF only; the reference
            // always does, and marks it in the AuxInfo's /rA layer.
            const bool chiralFlagPassed = !c.options.empty();
            const std::string expectedAux =
                chiralFlagPassed ? expected[1].auxInfo : withoutChiralMark(expected[1].auxInfo);
            if (c.outcome != outcome_e::sameInchi)
                EXPECT_EQ(out[3], expectedAux);
            else
                EXPECT_NE(out[3], expectedAux) << "the AuxInfo is the reference's now: make the case 'same'";
        }
    }
}

}  // namespace
