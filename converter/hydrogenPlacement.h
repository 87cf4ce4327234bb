#pragma once
// Hydrogen atoms at the end of a bond are drawn after the layout, each in
// the widest gap between its neighbour's bonds. CoordgenLibs, given them,
// may draw a ring's hydrogens inside a large ring, on top of other atoms, and
// a stereo bond's geometry is then unreadable.

#include <vector>

#include "converter/inchiStructure.h"
#include "converter/layout2d.h"

namespace converter_n {

// Hydrogen atoms whose one neighbour is no hydrogen.
std::vector<char> terminalHydrogens(const inchiStructure_c& structure);

// Places each terminal hydrogen a bond length from its neighbour, in the
// widest angle between the bonds of that neighbour drawn before it; the
// other atoms' points stay as they are.
void placeTerminalHydrogens(const inchiStructure_c& structure, const std::vector<char>& terminal,
                            std::vector<point2d_c>& points);

}  // namespace converter_n
