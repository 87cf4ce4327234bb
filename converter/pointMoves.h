#pragma once
// The two moves a drawing's atoms make without changing any distance
// between them: a reflection across a line and a turn about a point.

#include <cmath>

#include "converter/layout2d.h"

namespace converter_n {

// p reflected across the line through a and b (a != b).
inline point2d_c reflectedAcross(const point2d_c& p, const point2d_c& a, const point2d_c& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    const double fx = a.x + t * dx, fy = a.y + t * dy;
    return {2 * fx - p.x, 2 * fy - p.y};
}

// p turned about centre by angle (radians, counter-clockwise).
inline point2d_c turnedAbout(const point2d_c& p, const point2d_c& centre, double angle) {
    const double c = std::cos(angle), s = std::sin(angle), dx = p.x - centre.x, dy = p.y - centre.y;
    return {centre.x + c * dx - s * dy, centre.y + s * dx + c * dy};
}

}  // namespace converter_n
