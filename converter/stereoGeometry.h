#pragma once
// The InChI library's 0D parities read off a drawing: the sign conventions
// of inchi_api.h's inchi_Stereo0D, applied to 2D coordinates with a height
// for each atom (a wedge lifts or lowers the atom at its wide end).

#include <array>
#include <cstddef>
#include <vector>

#include "converter/layout2d.h"

namespace converter_n {

struct point3d_c {
    double x = 0, y = 0, z = 0;
};

// The sign of the determinant whose columns are (1, x, y, z) of a, b, c and
// d: positive means the library's "even" parity for a tetrahedral centre
// or an allene listed as a, b, c, d. 0 when the four lie in one plane.
int orientation(const std::array<point3d_c, 4>& points);

// For a double bond or cumulene before=ends[0]...ends[1]=after: +1 when
// before and after lie on the same side of the line through the ends (cis,
// the library's "odd"), -1 on opposite sides, 0 when either lies on it.
int sameSide(const point3d_c& before, const point3d_c& end1, const point3d_c& end2, const point3d_c& after);

// sameSide of atoms of a flat drawing, by index.
int drawnSameSide(const std::vector<point2d_c>& points, size_t before, size_t end1, size_t end2, size_t after);

}  // namespace converter_n
