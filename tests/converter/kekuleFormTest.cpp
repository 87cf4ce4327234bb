// The Kekule step on its own: which atoms of an aromatic system take a double
// bond, worked by hand from the library's valence rule, the radicals that
// take one in an atom's place, and the refusals in the library's words.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/molfile/elementValences.h"
#include "converter/molfile/kekuleForm.h"
#include "converter/molfile/molfile.h"

namespace {

using namespace molfile_n;

struct bondSpec_c {
    size_t first, second;  // from 1, as in a molfile
    int type;
};

// Atom i sits on line 10 + i, so that errors can be checked for the line.
molStructure_c structureOf(const std::vector<std::string>& symbols, const std::vector<bondSpec_c>& bonds) {
    molStructure_c s;
    for (size_t i = 0; i < symbols.size(); ++i) {
        molAtom_c atom;
        atom.symbol = symbols[i];
        atom.line = 10 + i;
        s.atoms.push_back(atom);
    }
    for (const bondSpec_c& b : bonds) {
        molBond_c bond;
        bond.first = b.first - 1;
        bond.second = b.second - 1;
        bond.type = b.type;
        s.bonds.push_back(bond);
    }
    return s;
}

const std::vector<bondSpec_c> ring5 = {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 1, 4}};
const std::vector<bondSpec_c> ring6 = {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 1, 4}};

std::vector<bondSpec_c> with(std::vector<bondSpec_c> bonds, const std::vector<bondSpec_c>& more) {
    bonds.insert(bonds.end(), more.begin(), more.end());
    return bonds;
}

// Per atom, the number of double bonds it has.
std::vector<int> doubleBonds(const molStructure_c& s) {
    std::vector<int> count(s.atoms.size(), 0);
    for (const molBond_c& bond : s.bonds) {
        EXPECT_NE(bond.type, aromaticBondType);
        if (bond.type == 2) {
            ++count[bond.first];
            ++count[bond.second];
        }
    }
    return count;
}

struct kekuleCase_c {
    const char* name;
    std::vector<std::string> symbols;
    std::vector<bondSpec_c> bonds;
    std::vector<int> doubles;  // per atom, as worked by hand
};

TEST(KekuleFormTest, AtomsTakeDoubleBondsByTheLibrarysValenceRule) {
    const kekuleCase_c cases[] = {
        // Aromatic CH: v = 3, neither 3 nor 2 is a carbon valence: takes one.
        {"benzene", {"C", "C", "C", "C", "C", "C"}, ring6, {1, 1, 1, 1, 1, 1}},
        // NH drawn: v = 4, only 3 is normal: none; the carbons pair up.
        {"pyrrole", {"N", "C", "C", "C", "C", "H"}, with(ring5, {{1, 6, 1}}), {0, 1, 1, 1, 1, 0}},
        {"furan", {"O", "C", "C", "C", "C"}, ring5, {0, 1, 1, 1, 1}},
        // Exocyclic =CH2: v = 5 for the ring atom, only 4 is normal: none in the ring.
        {"fulvene", {"C", "C", "C", "C", "C", "C"}, with(ring5, {{1, 6, 2}}), {1, 1, 1, 1, 1, 1}},
        // Pyridine nitrogen: v = 3, normal: takes one.
        {"pyridine", {"N", "C", "C", "C", "C", "C"}, ring6, {1, 1, 1, 1, 1, 1}},
        // A metal neighbour makes an atom take a double bond whatever its count:
        // the nitrogen's v = 4 would otherwise give it none.
        {"pyridine on copper", {"N", "C", "C", "C", "C", "C", "Cu"}, with(ring6, {{1, 7, 1}}), {1, 1, 1, 1, 1, 1, 0}},
    };
    for (const kekuleCase_c& c : cases) {
        molStructure_c s = structureOf(c.symbols, c.bonds);
        makeKekuleForm(s);
        EXPECT_EQ(doubleBonds(s), c.doubles) << c.name;
    }
}

TEST(KekuleFormTest, ChargeAndRadicalEnterTheValenceRule) {
    // Pyrrolide: N- with two aromatic bonds, v - 1 = 2 is its normal valence.
    molStructure_c anion = structureOf({"N", "C", "C", "C", "C"}, ring5);
    anion.atoms[0].charge = -1;
    makeKekuleForm(anion);
    EXPECT_EQ(doubleBonds(anion), (std::vector<int>{0, 1, 1, 1, 1}));
    // Pyridinium: N+ needs 4, so v = 3 and v - 1 = 2 are neither: takes one.
    molStructure_c cation = structureOf({"N", "C", "C", "C", "C", "C"}, ring6);
    cation.atoms[0].charge = 1;
    makeKekuleForm(cation);
    EXPECT_EQ(doubleBonds(cation), (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

// A valence field is the atom's one normal valence, counted without its
// radical: pyrrole's nitrogen with valence 2 has v - 1 = 2 and takes none; a
// radical carbon with valence 3 has v = 3 and takes one.
TEST(KekuleFormTest, AValenceFieldIsTheAtomsNormalValence) {
    molStructure_c pyrrole = structureOf({"N", "C", "C", "C", "C"}, ring5);
    pyrrole.atoms[0].valence = 2;
    makeKekuleForm(pyrrole);
    EXPECT_EQ(doubleBonds(pyrrole), (std::vector<int>{0, 1, 1, 1, 1}));
    molStructure_c phenyl = structureOf({"C", "C", "C", "C", "C", "C"}, ring6);
    phenyl.atoms[0].valence = 3;
    phenyl.atoms[0].radical = 2;
    makeKekuleForm(phenyl);
    EXPECT_EQ(doubleBonds(phenyl), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(phenyl.atoms[0].radical, 2);
}

TEST(KekuleFormTest, ADoubletRadicalBesideAnOddRingTakesTheDoubleBond) {
    // Methylene on a five-ring: the ring alone has no Kekule form; the
    // radical pairs with its neighbour, whichever of them comes first.
    for (bool radicalFirst : {false, true}) {
        molStructure_c s = radicalFirst
                               ? structureOf({"C", "C", "C", "C", "C", "C"},
                                             {{2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 2, 4}, {1, 2, 1}})
                               : structureOf({"C", "C", "C", "C", "C", "C"}, with(ring5, {{1, 6, 1}}));
        const size_t radical = radicalFirst ? 0 : 5;
        s.atoms[radical].radical = 2;
        makeKekuleForm(s);
        EXPECT_EQ(doubleBonds(s), (std::vector<int>{1, 1, 1, 1, 1, 1})) << radicalFirst;
        EXPECT_EQ(s.atoms[radical].radical, 0) << radicalFirst;
    }
}

TEST(KekuleFormTest, ARadicalAfterAnEvenRingKeepsItsRadical) {
    molStructure_c s = structureOf({"C", "C", "C", "C", "C", "C", "C"}, with(ring6, {{1, 7, 1}}));
    s.atoms[6].radical = 2;
    makeKekuleForm(s);
    EXPECT_EQ(doubleBonds(s), (std::vector<int>{1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(s.atoms[6].radical, 2);
}

struct refusalCase_c {
    const char* name;
    molStructure_c structure;
    const char* message;  // the whole message, or its end where the atom left out is the matching's choice
};

TEST(KekuleFormTest, RefusalsNameTheAtomInTheLibrarysWords) {
    molStructure_c benzylFirst =
        structureOf({"C", "C", "C", "C", "C", "C", "C"},
                    {{2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 7, 4}, {7, 2, 4}, {1, 2, 1}});
    benzylFirst.atoms[0].radical = 2;
    const refusalCase_c cases[] = {
        {"one aromatic bond", structureOf({"C", "C"}, {{1, 2, 4}}),
         "line 10, aromatic bonds: Cannot process aromatic bonds: atom 1 has 1 aromatic bonds, not 2 or 3"},
        {"spiro atom", structureOf({"C", "C", "C", "C", "C", "C", "C"},
                                   {{1, 2, 4}, {2, 3, 4}, {3, 1, 4}, {1, 4, 4}, {4, 5, 4}, {5, 1, 4}}),
         "line 10, aromatic bonds: Cannot process aromatic bonds: atom 1 has 4 aromatic bonds, not 2 or 3"},
        {"cyclopentadienyl", structureOf({"C", "C", "C", "C", "C"}, ring5),
         "line 14, aromatic bonds: Cannot process aromatic bonds: no Kekule form gives atom 5 the double bond it "
         "needs"},
        {"benzyl radical drawn first", benzylFirst,
         "the double bond it needs once the radical of atom 1 has taken the double bond of the atom after it"},
    };
    for (const refusalCase_c& c : cases) {
        molStructure_c s = c.structure;
        try {
            makeKekuleForm(s);
            ADD_FAILURE() << c.name << " was taken";
        } catch (const molfileError_c& e) {
            const std::string message = e.what(), end = c.message;
            EXPECT_TRUE(message.size() >= end.size() && message.compare(message.size() - end.size(), end.size(), end) == 0)
                << c.name << ": " << message;
        }
    }
}

TEST(KekuleFormTest, AStructureWithoutAromaticBondsIsLeftAsItIs) {
    molStructure_c s = structureOf({"C", "C", "C", "C", "C"}, {{1, 2, 1}, {2, 3, 5}, {3, 4, 8}, {4, 5, 2}});
    s.atoms[0].radical = 2;
    makeKekuleForm(s);
    const int types[] = {1, 5, 8, 2};
    for (size_t i = 0; i < s.bonds.size(); ++i)
        EXPECT_EQ(s.bonds[i].type, types[i]);
    EXPECT_EQ(s.atoms[0].radical, 2);
}

// Spot checks against the library's element table, its last row included, so
// that a table shifted by a row shows.
TEST(KekuleFormTest, ElementTableAsTheLibraryHasIt) {
    EXPECT_TRUE(isNormalValence("N", 0, 3));
    EXPECT_TRUE(isNormalValence("N", 0, 5));
    EXPECT_FALSE(isNormalValence("N", 0, 4));
    EXPECT_TRUE(isNormalValence("N", 1, 4));
    EXPECT_TRUE(isNormalValence("O", -1, 1));
    EXPECT_TRUE(isNormalValence("S", 0, 6));
    EXPECT_TRUE(isNormalValence("D", 0, 1));
    EXPECT_FALSE(isNormalValence("C", 3, 1));
    EXPECT_FALSE(isNormalValence("R#", 0, 1));
    EXPECT_TRUE(isNormalValence("Og", 0, 1));
    EXPECT_TRUE(isMetal("Fe"));
    EXPECT_TRUE(isMetal("Sb"));
    EXPECT_FALSE(isMetal("Si"));
    EXPECT_FALSE(isMetal("At"));
}

}  // namespace
