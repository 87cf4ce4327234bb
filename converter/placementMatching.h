#pragma once
// The double bonds of a structure, and where its mobile groups' hydrogens
// sit, by one maximum matching: a vertex for each atom with valence to
// spare, one for each hydrogen a group has to place, an edge for each bond
// between two such atoms and from each hydrogen to each atom of its group.
// A bond matched takes one more order (two rounds: at most a triple bond),
// a hydrogen matched goes to its atom. The matching may start from the
// library's own double bonds and hydrogens, so that only what the
// placement asks for moves.

#include <cstddef>
#include <vector>

#include "converter/hydrogenLayer.h"
#include "converter/inchiStructure.h"

namespace converter_n {

struct matchingStart_c {
    const std::vector<int>* bondOrders = nullptr;  // by bond: the library's orders; null: start from none
    const std::vector<int>* hydrogens = nullptr;   // by atom: the library's hydrogens; null: start from none
};

// Raises the bond orders of structure and adds the groups' hydrogens to its
// atoms, taking each from spare (by atom: the valence it may still take);
// the atom held out (if not -1) takes nothing. What spare is left over is
// the structure's radicals.
void matchPlacement(inchiStructure_c& structure, std::vector<int>& spare, const std::vector<mobileGroup_c>& groups,
                    const matchingStart_c& start, long heldOut);

}  // namespace converter_n
