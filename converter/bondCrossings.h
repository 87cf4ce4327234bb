#pragma once
// Bonds of a drawing that cross each other. A repair of a drawing that
// leaves as many faults as another is worse when more of its bonds cross:
// a crossing reads as a bond that is not there.

#include <vector>

#include "converter/layout2d.h"

namespace converter_n {

// How many pairs of bonds without a common atom cross.
size_t bondCrossings(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds);

// How many of those pairs have a bond with an atom among the marked ones.
size_t bondCrossingsAt(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds,
                       const std::vector<char>& marked);

}  // namespace converter_n
