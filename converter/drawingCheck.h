#pragma once
// Whether a 2D drawing is one a chemist can read: every bond within
// bondTolerance of the median bond length, and no two atoms closer than
// closestShare of it.

#include <string>
#include <vector>

#include "converter/layout2d.h"

namespace converter_n {

constexpr double bondTolerance = 0.10;
constexpr double closestShare = 0.5;

// The first fault of the drawing ("bond 3-4 is 2.10 long, ..."; atoms by
// position, from 1), or an empty text for a readable one. A drawing without
// bonds is held to the layout's bond length.
std::string drawingFault(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds);

// The median bond length the check holds the bonds to; the layout's bond
// length for a drawing without bonds.
double medianBondLength(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds);

// How many faults the drawing has: bonds off the median and pairs of atoms
// too close, each counted once.
size_t drawingFaultCount(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds);

}  // namespace converter_n
