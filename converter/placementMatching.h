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

// Raises the bond orders of structure and adds the groups' hydrogens to its
// atoms, taking each from spare (by atom: the valence it may still take);
// the atom held out (if not -1) takes nothing. What spare is left over is
// the structure's radicals. The matching starts from library's double bonds
// and hydrogens (the same atoms and bonds as structure), or from none when
// library is null.
void matchPlacement(inchiStructure_c& structure, std::vector<int>& spare, const std::vector<mobileGroup_c>& groups,
                    const inchiStructure_c* library, long heldOut);

}  // namespace converter_n
