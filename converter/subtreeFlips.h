#pragma once
// Atoms of neighbouring substituents drawn on one spot, as CoordgenLibs
// draws crowded acetylated sugars, are parted by turning one substituent
// over: the part of the structure beyond a bond that is no part of a ring
// is reflected across that bond's axis, or swung about its near end. Every
// bond keeps its length, and each ring its shape.

#include <vector>

#include "converter/layout2d.h"

namespace converter_n {

// The drawing with its crowded atoms parted as far as turning substituents
// parts them: greedily, the turn that leaves the fewest drawing faults, then
// the least crowding, until no turn improves on the drawing.
std::vector<point2d_c> untangledLayout(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds);

}  // namespace converter_n
