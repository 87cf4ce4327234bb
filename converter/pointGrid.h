#pragma once
// Points of a drawing binned in square cells, so that the atoms near one
// atom are found in its cell and the eight around it.

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "converter/layout2d.h"

namespace converter_n {

class pointGrid_c {
public:
    pointGrid_c(const std::vector<point2d_c>& points, double cell) : cell_(cell) {
        for (size_t i = 0; i < points.size(); ++i)
            cells_[key(column(points[i].x), column(points[i].y))].push_back(i);
    }

    // Calls visit(j) for every point in the cells around p.
    template <class visit_t>
    void forNear(const point2d_c& p, visit_t visit) const {
        const long cx = column(p.x), cy = column(p.y);
        for (long dx = -1; dx <= 1; ++dx)
            for (long dy = -1; dy <= 1; ++dy) {
                auto found = cells_.find(key(cx + dx, cy + dy));
                if (found != cells_.end())
                    for (size_t j : found->second)
                        visit(j);
            }
    }

private:
    long column(double value) const { return long(std::floor(value / cell_)); }
    static uint64_t key(long x, long y) { return (uint64_t(x) << 32) ^ uint64_t(uint32_t(y)); }

    double cell_;
    std::unordered_map<uint64_t, std::vector<size_t>> cells_;
};

// Calls visit(i, j, distance) once for every pair of points i < j closer
// than reach, in the order of i and then of the cells around it.
template <class visit_t>
void forEachClosePair(const std::vector<point2d_c>& points, double reach, visit_t visit) {
    // Pairs closer than the cell size share a cell or touch one.
    const pointGrid_c grid(points, reach);
    for (size_t i = 0; i < points.size(); ++i)
        grid.forNear(points[i], [&](size_t j) {
            if (j <= i)
                return;
            const double distance = std::hypot(points[j].x - points[i].x, points[j].y - points[i].y);
            if (distance < reach)
                visit(i, j, distance);
        });
}

}  // namespace converter_n
