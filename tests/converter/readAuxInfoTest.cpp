// read with AuxInfo gives back what the user wrote: the atoms in the order of
// the molecule that was written, its title or ID, and only structures whose
// InChI line fits them.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "corpusCase.h"
#include "inchiMain.h"
#include "molfileText.h"
#include "toolRun.h"

using namespace inchiMain_n;
using namespace toolRun_n;

namespace {

// One atom as read back from an atom block: its element symbol with trailing spaces cut, and its
// three coordinates.
struct sdAtom_c {
    std::string symbol;
    double x = 0, y = 0, z = 0;
};

// A record's first line and its atoms; atoms stays empty when a record has no atom block, as read
// gives for a record it failed on.
struct sdMolecule_c {
    std::string title;
    std::vector<sdAtom_c> atoms;
};

// The title and atom block of every record of an SD text, V2000 or V3000.
std::vector<sdMolecule_c> sdMolecules(const std::string& text) {
    std::vector<sdMolecule_c> found;
    std::vector<std::string> all = lines(text);
    size_t start = 0;
    while (start < all.size()) {
        sdMolecule_c molecule;
        molecule.title = all[start];
        size_t end = start;
        // A record runs up to the next line starting with "$$$$"; a last record without one ends
        // at the end of the text.
        while (end < all.size() && all[end].compare(0, 4, "$$$$") != 0)
            ++end;
        // The fourth line of a record is its counts line, and without "V3000" on it the record is
        // read as V2000. A record of fewer than four lines falls to the V3000 branch, finds no
        // atom lines and keeps atoms empty.
        if (start + 3 < end && all[start + 3].find("V3000") == std::string::npos) {
            // The first three columns of a V2000 counts line hold the atom count; each atom line
            // then has x, y, z in 10-wide fields from column 0 and the symbol in columns 31 to 33.
            // The i < end bound stops at the record's end if the count overstates.
            const size_t atoms = std::stoul(all[start + 3].substr(0, 3));
            for (size_t i = start + 4; i < start + 4 + atoms && i < end; ++i) {
                const std::string& line = all[i];
                std::string symbol = line.substr(31, 3);
                // For a symbol of only spaces, find_last_not_of gives npos and npos + 1 wraps to
                // 0, so the whole field is erased.
                symbol.erase(symbol.find_last_not_of(' ') + 1);
                molecule.atoms.push_back(
                    {symbol, std::stod(line.substr(0, 10)), std::stod(line.substr(10, 10)), std::stod(line.substr(20, 10))});
            }
        } else {
            bool inAtoms = false;
            for (size_t i = start; i < end; ++i) {
                // Only lines between BEGIN ATOM and END ATOM are atoms; substr(7) drops the "M
                // V30 " prefix, leaving the index, symbol and x, y, z.
                if (all[i] == "M  V30 BEGIN ATOM" || all[i] == "M  V30 END ATOM") {
                    inAtoms = all[i] == "M  V30 BEGIN ATOM";
                    continue;
                }
                if (!inAtoms)
                    continue;
                std::istringstream fields(all[i].substr(7));
                size_t index;
                sdAtom_c atom;
                fields >> index >> atom.symbol >> atom.x >> atom.y >> atom.z;
                molecule.atoms.push_back(atom);
            }
        }
        found.push_back(molecule);
        // The next record starts on the line after the "$$$$".
        start = end + 1;
    }
    return found;
}

// The AuxInfo's /rC layer keeps four decimals, as the V2000 atom block does.
bool sameAtom(const sdAtom_c& a, const sdAtom_c& b) {
    // Just above 0.0005, so 1.8243 and 1.8248 still match while 1.8243 and 1.8249 do not.
    const double close = 0.00051;
    return a.symbol == b.symbol && std::fabs(a.x - b.x) < close && std::fabs(a.y - b.y) < close &&
           std::fabs(a.z - b.z) < close;
}

class ReadOrderTest : public testing::TestWithParam<corpusCase_c> {};

// The first PubChem record, built in first-reference order, came back as
// original atoms 1, 18, 20, 2, ...: each atom line must be the input's.
TEST_P(ReadOrderTest, AtomsAndTitlesComeBackAsWritten) {
    const corpusCase_c& c = GetParam();
    if (!fileExists(c.file))
        GTEST_SKIP() << c.file << " is not there";
    scratchDir_c dir;
    std::vector<std::string> args = c.writeArgs(c.file);
    // --tabbed goes right after the first argument, as in the "write", "--tabbed" calls below.
    args.insert(args.begin() + 1, "--tabbed");
    const runResult_c written = runTool(args);
    const runResult_c read = runTool({"read", dir.file("written.txt", written.out)});
    // Only the places of records write failed on may fail: the InChI line
    // check must pass every record written with any options.
    for (const std::string& message : lines(read.err))
        EXPECT_NE(message.find("holds no InChI"), std::string::npos) << message;

    // Records are matched by position, so read must give one record, empty or not, for each record
    // in the corpus file.
    const std::vector<sdMolecule_c> before = sdMolecules(readFile(c.file)), after = sdMolecules(read.out);
    ASSERT_EQ(before.size(), after.size());
    size_t differ = 0, compared = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].title, before[i].title) << "record " << i + 1;
        // A record read failed on comes back without atoms; it is skipped and left out of
        // compared.
        if (after[i].atoms.empty())
            continue;
        ++compared;
        bool same = before[i].atoms.size() == after[i].atoms.size();
        for (size_t k = 0; same && k < before[i].atoms.size(); ++k)
            same = sameAtom(before[i].atoms[k], after[i].atoms[k]);
        // Only the first three differing records get their own failure message; differ keeps
        // counting past them.
        if (!same && ++differ <= 3)
            ADD_FAILURE() << "record " << i + 1 << " (" << before[i].title << ") comes back in another atom order";
    }
    EXPECT_EQ(differ, 0u) << "of " << compared;
    // For 1000 records, more than 900 must come back with atoms, so read may fail on at most 99.
    EXPECT_GT(compared, before.size() * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Corpora, ReadOrderTest, testing::ValuesIn(corpusCases({"", "FixedH RecMet SUCF"})),
                         corpusCaseName);

// Ethanol, with a title and an ID field, as write gives it in each form.
class EthanolRecords_c {
public:
    // Ethanol is three atoms, C-C-O, titled "ethanol", with a CID data item of 702. Plain write
    // gives two lines, InChI then AuxInfo; each tabbed form gives one line, and --id-field CID
    // puts the ID where the title would be.
    EthanolRecords_c() {
        using namespace molfileText_n;
        const std::string molfile = v2000({{"C", 0, 0}, {"C", 1.3, 0.75}, {"O", 2.6, 0}},
                                          {{1, 2}, {2, 3}}, {}, false, "ethanol");
        const std::string sd = dir_.file("ethanol.sdf", molfile + "> <CID>\n702\n\n$$$$\n");
        std::vector<std::string> plain = lines(runTool({"write", sd}).out);
        inchi = plain.at(0);
        auxInfo = plain.at(1);
        tabbed = lines(runTool({"write", "--tabbed", sd}).out).at(0);
        tabbedId = lines(runTool({"write", "--tabbed", "--id-field", "CID", sd}).out).at(0);
    }
    // Every call rewrites in.txt in the same scratch folder.
    runResult_c read(const std::string& text) const { return runTool({"read", dir_.file("in.txt", text)}); }

    std::string inchi, auxInfo, tabbed, tabbedId;

private:
    scratchDir_c dir_;
};

TEST(ReadTitleTest, TheTitleOrIdOfEveryFormComesBack) {
    const EthanolRecords_c ethanol;
    const std::string record = ethanol.inchi + "\n" + ethanol.auxInfo + "\n";
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> titles;
    } cases[] = {
        {"plain, a title line each", "ethanol\n" + record + "second\n" + record, {"ethanol", "second"}},
        {"plain, as write prints it", record + record, {"", ""}},
        {"inchi_main's structure lines", "Structure: 7\n" + record + "Structure: 8\n" + record,
         {"Structure: 7", "Structure: 8"}},
        {"tabbed, titles", ethanol.tabbed + "\n" + "kept\t\n", {"ethanol", "kept"}},
        {"tabbed, IDs", ethanol.tabbedId + "\n", {"702"}},
    };
    // Titles are the first line of each record read prints; a tabbed line "kept\t" with nothing
    // after the tab still yields a record titled kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<sdMolecule_c> read = sdMolecules(ethanol.read(c.text).out);
        ASSERT_EQ(read.size(), c.titles.size());
        for (size_t i = 0; i < read.size(); ++i)
            EXPECT_EQ(read[i].title, c.titles[i]) << i;
    }
}

// A record's InChI line must fit the structure of its AuxInfo line: the
// formula and the connection table of the main layer, both sides named.
TEST(InchiLineCheckTest, AMismatchFailsItsRecordAlone) {
    const EthanolRecords_c ethanol;
    // The exact InChI is pinned so each bad record below is known to differ from ethanol, for
    // example in formula CH4 or in dimethyl ether's connections c1-3-2.
    ASSERT_EQ(ethanol.inchi, "InChI=1S/C2H6O/c1-2-3/h3H,2H2,1H3");
    const std::string good = ethanol.inchi + "\n" + ethanol.auxInfo + "\n";
    const struct {
        const char* what;
        std::string record;
        std::string message;
    } cases[] = {
        {"formula", "InChI=1S/CH4/h1H4\n" + ethanol.auxInfo + "\n",
         "record 2 \"\": the InChI on line 3 does not fit the structure of the AuxInfo on line 4: formula CH4 in "
         "the InChI, C2H6O from the AuxInfo"},
        {"connections (dimethyl ether)", "InChI=1S/C2H6O/c1-3-2/h1-2H3\n" + ethanol.auxInfo + "\n",
         "record 2 \"\": the InChI on line 3 does not fit the structure of the AuxInfo on line 4: connections "
         "c1-3-2 in the InChI, c1-2-3 from the AuxInfo"},
        {"no connections", "InChI=1S/C2H6O/h3H,2H2,1H3\n" + ethanol.auxInfo + "\n",
         "connections none in the InChI, c1-2-3 from the AuxInfo"},
        {"garbage", "InChI=1S/garbage\n" + ethanol.auxInfo + "\n",
         "record 2 \"\": the InChI on line 3 does not fit the structure of the AuxInfo on line 4: formula garbage "
         "in the InChI, C2H6O from the AuxInfo"},
        {"invalid layout", ethanol.inchi + " x\n" + ethanol.auxInfo + "\n",
         "record 2 \"\": the InChI on line 3 is not valid: the InChI library finds an invalid layout"},
        {"tabbed", "named\tInChI=1S/garbage\t" + ethanol.auxInfo + "\n",
         "record 2 \"named\": the InChI on line 3 does not fit the structure of the AuxInfo: formula garbage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const runResult_c read = ethanol.read(good + c.record + good);
        EXPECT_EQ(read.exitCode, 1);
        EXPECT_NE(read.err.find(c.message), std::string::npos) << read.err;
        EXPECT_EQ(lines(read.err).size(), 1u) << read.err;
        const std::vector<sdMolecule_c> sd = sdMolecules(read.out);
        ASSERT_EQ(sd.size(), 3u);
        EXPECT_EQ(sd[0].atoms.size(), 3u);
        EXPECT_TRUE(sd[1].atoms.empty());
        EXPECT_EQ(sd[2].atoms.size(), 3u);
    }
    // With both records good, read exits 0.
    EXPECT_EQ(ethanol.read(good + good).exitCode, 0);
}

}  // namespace
