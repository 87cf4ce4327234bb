#include "converter/clearDoubleBonds.h"

#include <cmath>
#include <utility>

namespace converter_n {

namespace {

// The smallest angle between a double bond and a neighbour's bond that
// reads as a side at a glance.
constexpr double clearAngle = 15 * M_PI / 180;

}  // namespace

bool drawnClear(const neighbourLists_t& lists, const std::vector<point2d_c>& points, size_t end1, size_t end2) {
    const double clearSine = std::sin(clearAngle);
    for (const auto& [end, other] : {std::pair<size_t, size_t>{end1, end2}, {end2, end1}}) {
        const double ax = points[other].x - points[end].x, ay = points[other].y - points[end].y;
        for (const neighbour_c& n : lists[end]) {
            if (n.atom == other)
                continue;
            const double bx = points[n.atom].x - points[end].x, by = points[n.atom].y - points[end].y;
            const double scale = std::hypot(ax, ay) * std::hypot(bx, by);
            if (scale <= 0 || std::abs(ax * by - ay * bx) < clearSine * scale)
                return false;
        }
    }
    return true;
}

}  // namespace converter_n
