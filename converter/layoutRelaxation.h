#pragma once
// Evens out a layout that the drawing check finds fault with. Crowded
// substituents are first turned apart (subtreeFlips.h); then bonds are
// pulled towards the layout's bond length, the angles at each atom towards
// even shares of the circle, and atoms that crowd each other pushed apart,
// in small steps from the layout's own drawing, so that its shape stays.
// CoordgenLibs draws bridged ring systems and crowded substituents with
// bonds stretched or squeezed or atoms on one spot; most become readable so.

#include <vector>

#include "converter/layout2d.h"

namespace converter_n {

// Of the drawing given and its repaired forms, the one with the fewest
// drawing faults, the given one when none has fewer. A repaired form keeps
// the neighbours of each stereo double bond (indices in bonds) that lies in
// a ring on the sides the given drawing has them; with keepClear, also
// clear of the bond's line where the given drawing has them so
// (clearDoubleBonds.h), as a redrawn ring bond needs.
std::vector<point2d_c> relaxedLayout(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds,
                                     const std::vector<size_t>& stereoBonds, bool keepClear = false);

}  // namespace converter_n
