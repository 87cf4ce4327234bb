#include "converter/drawingCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "converter/pointGrid.h"

namespace converter_n {

namespace {

double distance(const point2d_c& a, const point2d_c& b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::string format(const char* pattern, size_t a, size_t b, double value, double median) {
    char text[160];
    std::snprintf(text, sizeof text, pattern, a + 1, b + 1, value, median);
    return text;
}

double medianLength(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds) {
    if (bonds.empty())
        return layoutBondLength;
    std::vector<double> lengths;
    lengths.reserve(bonds.size());
    for (const layoutBond_c& b : bonds)
        lengths.push_back(distance(points[b.first], points[b.second]));
    std::nth_element(lengths.begin(), lengths.begin() + long(lengths.size() / 2), lengths.end());
    return lengths[lengths.size() / 2];
}

}  // namespace

std::string drawingFault(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds) {
    const double median = medianLength(points, bonds);
    for (const layoutBond_c& b : bonds) {
        const double length = distance(points[b.first], points[b.second]);
        if (std::fabs(length - median) > bondTolerance * median)
            return format("bond %zu-%zu is %.3f long, the median %.3f", b.first, b.second, length, median);
    }
    // Pairs closer than the cell size share a cell or touch one.
    const double cell = closestShare * median;
    if (!(cell > 0))
        return points.size() > 1 ? "every bond has length 0" : std::string();
    const pointGrid_c grid(points, cell);
    for (size_t i = 0; i < points.size(); ++i) {
        std::string fault;
        grid.forNear(points[i], [&](size_t j) {
            if (fault.empty() && j > i && distance(points[i], points[j]) < cell)
                fault = format("atoms %zu and %zu are %.3f apart, the median bond %.3f", i, j,
                               distance(points[i], points[j]), median);
        });
        if (!fault.empty())
            return fault;
    }
    return {};
}

}  // namespace converter_n
