/*
 * Looks for the first known reason the driver refuses a molecule, checking in a fixed order. First
 * the atom count is compared with the library's limit for the given options. Then each atom, in
 * ascending index order, is checked for a kind that is not an element or for too many neighbours.
 * Last, each bond is checked for an order the writer does not take. Atoms are named by the 1-based
 * numbers from atomNumbers, and the result is empty when no check fires.
 */
#include "converter/refusalReason.h"

#include <unordered_map>

#include "converter/inchiAtomLimit.h"
#include "host/hostCodes.h"
#include "refhost/refMolecule.h"
#include "write/writeRefusals.h"

namespace converter_n {

namespace {

using InChI_n::maxInchiNeighbours;

// The atoms the driver counts: those of every atom object kind.
size_t atomCount(refhost::refMolecule_c& molecule) {
    // The count covers all atom object kinds, not just kindAtom, because the limit applies to all
    // of them.
    size_t count = 0;
    for (const int32_t kind : atomObjectKinds)
        count += molecule.indicesOfKind(kind).size();
    return count;
}

// 1-based atom numbers in file order, which is ascending index order.
std::unordered_map<uint32_t, size_t> atomNumbers(refhost::refMolecule_c& molecule) {
    std::unordered_map<uint32_t, size_t> numbers;
    // The size is read before the insertion, so indices 5, 9 and 12 get the numbers 1, 2 and 3.
    for (uint32_t index : molecule.indicesOfKind(kindAtom))
        numbers.emplace(index, numbers.size() + 1);
    return numbers;
}

// Type 4 is named as aromatic; any other order that reaches here is reported as a query bond with
// its type number.
std::string bondReason(int order) {
    if (order == 4)
        return "an aromatic bond (type 4)";
    return "a query bond (type " + std::to_string(order) + ")";
}

}  // namespace

std::string refusalReason(refhost::refMolecule_c& molecule, const std::string& options) {
    const size_t count = atomCount(molecule);
    if (count > inchiAtomLimit(options))
        return std::to_string(count) + " atoms, more than the " + inchiAtomLimitText(options);
    const std::vector<uint32_t>& atoms = molecule.indicesOfKind(kindAtom);
    std::unordered_map<uint32_t, size_t> numbers = atomNumbers(molecule);
    for (uint32_t index : atoms) {
        refhost::refAtom_c* atom = molecule.atom(index);
        // An index with no atom object is skipped rather than reported.
        if (!atom)
            continue;
        if (!isWritableAtomKind(atom->kindValue()))
            return "atom " + std::to_string(numbers[index]) + " (" + atom->symbolText() +
                   ") is a query or pseudo atom, not an element";
        if (!InChI_n::neighbourCountFitsRecord(atom->bondIndices().size()))
            return "atom " + std::to_string(numbers[index]) + " (" + atom->symbolText() + ") has " +
                   std::to_string(atom->bondIndices().size()) + " neighbours, more than the " +
                   std::to_string(maxInchiNeighbours) + " the InChI library takes";
    }
    for (uint32_t index : molecule.bondIndices()) {
        refhost::refBond_c* bond = molecule.bond(index);
        if (bond && !InChI_n::isWritableBondOrder(bond->orderValue()))
            return bondReason(bond->orderValue()) + " between atoms " + std::to_string(numbers[bond->first()]) +
                   " and " + std::to_string(numbers[bond->second()]) + "; InChI takes single, double and triple bonds";
    }
    // None of the checks applies, so the caller has no reason to give.
    return {};
}

}  // namespace converter_n
