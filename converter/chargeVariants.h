#pragma once
// Charges the InChI library may get wrong when it rebuilds a structure: it
// can leave out a proton that the /p layer adds or takes away, put a charge
// on another atom than the one that had it, or leave out a pair of opposite
// charges. A variant is one such change of the library's charges.

#include <cstddef>
#include <vector>

#include "converter/inchiStructure.h"

namespace converter_n {

struct chargeChange_c {
    size_t atom;
    int charge;     // added to the atom's
    int hydrogens;  // added to the atom's: a proton comes with its charge
};
using chargeVariant_t = std::vector<chargeChange_c>;

// The variants of the structure's charges, the likeliest first: with
// missingProtons 1 or -1 a proton added to or taken from each atom other
// than carbon, then each charge moved to each other atom of its component,
// then each pair of opposite charges on two atoms of a component other
// than carbon; moves and pairs nearer atoms first.
std::vector<chargeVariant_t> chargeVariants(const inchiStructure_c& structure, int missingProtons);

}  // namespace converter_n
