#pragma once
// The 2D coordinates of a structure rebuilt from an InChI: CoordgenLibs'
// layout of all but the terminal hydrogens, its double bonds of known parity
// asked for as cis or trans, then the hydrogens placed, each stage relaxed
// when the drawing check faults it.

#include <vector>

#include "converter/inchiStructure.h"
#include "converter/layout2d.h"

namespace converter_n {

std::vector<point2d_c> layoutOf(const inchiStructure_c& structure);

// The structure's bonds as the layout and the drawing check take them.
std::vector<layoutBond_c> layoutBonds(const inchiStructure_c& structure);

// The bonds of the structure's double-bond stereo elements of known parity.
std::vector<size_t> stereoDoubleBonds(const inchiStructure_c& structure);

}  // namespace converter_n
