/*
 * Rebuilds the host molecule's structure and moves each atom to the original place the parse
 * recorded for it. It then renumbers the bond ends to match and sorts the bonds by their higher
 * end, then their lower one.
 */
#include "converter/originalAtomOrder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "converter/auxInfoParse.h"
#include "converter/molfile/hostMolecule.h"

namespace converter_n {

namespace {

// The sort key puts the higher end first, so a bond between atoms 1 and 4 sorts as (4, 1).
std::pair<size_t, size_t> listedPlace(const molfile_n::molBond_c& bond) {
    return {std::max(bond.first, bond.second), std::min(bond.first, bond.second)};
}

}  // namespace

std::optional<molfile_n::molStructure_c> inOriginalOrder(refhost::refMolecule_c& molecule,
                                                         const auxInfoParse_c& parsed) {
    molfile_n::molStructure_c built = molfile_n::structureOf(molecule);
    const std::vector<int>& records = parsed.builtOrder();
    if (!parsed.ok() || records.size() != built.atoms.size())
        return std::nullopt;
    molfile_n::molStructure_c original = built;
    for (size_t k = 0; k < records.size(); ++k)
        original.atoms[size_t(records[k])] = std::move(built.atoms[k]);
    for (molfile_n::molBond_c& bond : original.bonds) {
        bond.first = size_t(records[bond.first]);
        bond.second = size_t(records[bond.second]);
    }
    // The sort is stable, so bonds with the same pair of ends keep their built order.
    std::stable_sort(original.bonds.begin(), original.bonds.end(),
                     [](const molfile_n::molBond_c& a, const molfile_n::molBond_c& b) {
                         return listedPlace(a) < listedPlace(b);
                     });
    return original;
}

}  // namespace converter_n
