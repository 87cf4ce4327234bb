#pragma once
// The molecule drawn from a structure the InChI library rebuilt: its atoms
// and bonds made in the structure's order, placed at the layout's points,
// with the wedges and marks of its stereo, and where each of them went, so
// that a drawing that does not give its InChI back can be mended in place.

#include <cstdint>
#include <vector>

#include "converter/inchiStructure.h"
#include "converter/layout2d.h"
#include "converter/stereoWedges.h"

namespace refhost {
class refMolecule_c;
}

namespace converter_n {

// Where each atom and bond of the structure went in the molecule; a hidden
// atom and its bond went nowhere.
constexpr uint32_t nowhere = UINT32_MAX;

struct built_c {
    std::vector<uint32_t> atoms, bonds;
};

// Builds the structure into molecule, leaving out the hidden atoms (and
// their bonds), with the chiral flag when chiral.
built_c buildMolecule(const inchiStructure_c& structure, const std::vector<point2d_c>& points,
                      const std::vector<char>& hidden, const stereoMarks_c& marks, bool chiral,
                      refhost::refMolecule_c& molecule);

// Fixes every atom's hydrogens at the structure's count through its
// valence, for structures whose hydrogens the library's own rules would not
// give. A hidden hydrogen counts as one of its neighbour's.
void fixHydrogens(const inchiStructure_c& structure, const std::vector<uint32_t>& atoms,
                  refhost::refMolecule_c& molecule);

// Gives the drawing the charges, radicals, bond orders and hydrogens of
// another structure with the same atoms and bonds.
void takeStructure(const inchiStructure_c& other, const built_c& built, refhost::refMolecule_c& molecule);

}  // namespace converter_n
