#pragma once
// Whether a double bond is drawn so that a reader sees its geometry: every
// neighbour of its ends stands clear of the bond's line. A neighbour a few
// degrees off the line still tells the library a side, but reads as in line.

#include <cstddef>
#include <vector>

#include "converter/layout2d.h"
#include "converter/neighbourLists.h"

namespace converter_n {

// Whether every neighbour of end1 and end2, other than the two themselves,
// makes at least a clear angle with the bond's line.
bool drawnClear(const neighbourLists_t& lists, const std::vector<point2d_c>& points, size_t end1, size_t end2);

}  // namespace converter_n
