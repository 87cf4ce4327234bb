// The molfile reader refuses an atom-block mass difference that leaves no mass
// number (hydrogen -1, or any difference on an atom without an element) where
// it is in force: the writer could give such an atom back only as "M  ISO"
// with the mass 0, which the reader refuses. Every difference it takes is
// written back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/molfile/molfile.h"
#include "molfileText.h"
#include "refhost/refMolecule.h"

namespace {

using refhost::refMolecule_c;

// One atom with the mass difference field given, and the property lines.
std::string withMassDifference(const char* symbol, int difference, const std::vector<std::string>& properties = {}) {
    molfileText_n::atomLine_c atom;
    atom.symbol = symbol;
    atom.massDifference = difference;
    return molfileText_n::v2000({atom}, {}, properties, false, "mass");
}

struct massCase_c {
    const char* name;
    std::string text;
    int mass;   // the mass number read; 0: refused
    int shift;  // the isotope as the atom block gives it (10000 + difference), 0 when voided
};

void PrintTo(const massCase_c& c, std::ostream* os) { *os << c.name; }

class molfileMass : public ::testing::TestWithParam<massCase_c> {};

TEST_P(molfileMass, readOnlyWithAMassNumberAndWrittenBack) {
    const massCase_c& c = GetParam();
    refMolecule_c molecule;
    if (c.mass == 0) {
        EXPECT_THROW(molfile_n::readMolfile(c.text, molecule), molfile_n::molfileError_c);
        return;
    }
    ASSERT_NO_THROW(molfile_n::readMolfile(c.text, molecule));
    refMolecule_c again;
    ASSERT_NO_THROW(molfile_n::readMolfile(molfile_n::writeMolfile(molecule, "again"), again));
    const int32_t isotope = again.atom(again.indicesOfKind(kindAtom)[0])->isotopeValue();
    // Written as "M  ISO" with the absolute mass, or kept as a shift.
    EXPECT_TRUE(isotope == c.mass || isotope == c.shift) << isotope;
}

INSTANTIATE_TEST_SUITE_P(
    table, molfileMass,
    ::testing::Values(massCase_c{"hydrogenMinus1", withMassDifference("H", -1), 0, 0},
                      massCase_c{"heliumMinus4", withMassDifference("He", -4), 0, 0},
                      massCase_c{"heliumMinus3", withMassDifference("He", -3), 1, 9997},
                      massCase_c{"carbonPlus1", withMassDifference("C", 1), 13, 10001},
                      massCase_c{"queryAtomPlus1", withMassDifference("A", 1), 0, 0},
                      massCase_c{"blankInTheSymbolPlus1", withMassDifference("C 0", 1), 0, 0},
                      massCase_c{"hydrogenMinus1VoidedByIso", withMassDifference("H", -1, {"M  ISO  1   1   2"}), 2,
                                 0}));

}  // namespace
