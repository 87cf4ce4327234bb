#pragma once
// The two moves a drawing's atoms make without changing any distance
// between them: a reflection across a line and a turn about a point.

#include <cmath>
#include <cstddef>
#include <vector>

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

// The atoms' points reflected across the line through a and b; the line is
// taken as it stands, whether or not its points are among the atoms.
inline void reflectAtoms(std::vector<point2d_c>& points, const std::vector<size_t>& atoms, point2d_c a, point2d_c b) {
    for (size_t atom : atoms)
        points[atom] = reflectedAcross(points[atom], a, b);
}

// The atoms' points turned about centre by angle (radians).
inline void turnAtoms(std::vector<point2d_c>& points, const std::vector<size_t>& atoms, point2d_c centre,
                      double angle) {
    for (size_t atom : atoms)
        points[atom] = turnedAbout(points[atom], centre, angle);
}

}  // namespace converter_n
