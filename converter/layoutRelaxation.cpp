#include "converter/layoutRelaxation.h"

#include <algorithm>
#include <cmath>

#include "converter/drawingCheck.h"
#include "converter/pointGrid.h"

namespace converter_n {

namespace {

// Atoms closer than this share of a bond push each other apart.
constexpr double crowdedShare = 0.8;
constexpr int steps = 400;
// How far one step moves an atom, as a share of the force on it.
constexpr double stepShare = 0.1;

void pullBonds(const std::vector<point2d_c>& p, const std::vector<layoutBond_c>& bonds, std::vector<point2d_c>& force) {
    for (const layoutBond_c& b : bonds) {
        const double dx = p[b.second].x - p[b.first].x, dy = p[b.second].y - p[b.first].y;
        const double d = std::hypot(dx, dy);
        if (d <= 0)
            continue;
        const double f = (d - layoutBondLength) / d;
        force[b.first].x += f * dx;
        force[b.first].y += f * dy;
        force[b.second].x -= f * dx;
        force[b.second].y -= f * dy;
    }
}

void pushCrowded(const std::vector<point2d_c>& p, const std::vector<std::vector<size_t>>& bonded,
                 std::vector<point2d_c>& force) {
    const double reach = crowdedShare * layoutBondLength;
    const pointGrid_c grid(p, reach);
    for (size_t i = 0; i < p.size(); ++i)
        grid.forNear(p[i], [&](size_t j) {
            if (j <= i || std::find(bonded[i].begin(), bonded[i].end(), j) != bonded[i].end())
                return;
            const double dx = p[j].x - p[i].x, dy = p[j].y - p[i].y;
            const double d = std::hypot(dx, dy);
            if (d >= reach)
                return;
            // Atoms drawn on one spot part along a fixed direction.
            const double ux = d > 0 ? dx / d : 1, uy = d > 0 ? dy / d : 0;
            const double f = reach - d;
            force[i].x -= f * ux;
            force[i].y -= f * uy;
            force[j].x += f * ux;
            force[j].y += f * uy;
        });
}

}  // namespace

std::vector<point2d_c> relaxedLayout(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds) {
    if (drawingFault(points, bonds).empty())
        return points;
    std::vector<std::vector<size_t>> bonded(points.size());
    for (const layoutBond_c& b : bonds) {
        bonded[b.first].push_back(b.second);
        bonded[b.second].push_back(b.first);
    }
    std::vector<point2d_c> p = points;
    std::vector<point2d_c> force(points.size());
    for (int step = 0; step < steps; ++step) {
        std::fill(force.begin(), force.end(), point2d_c{});
        pullBonds(p, bonds, force);
        pushCrowded(p, bonded, force);
        for (size_t i = 0; i < p.size(); ++i) {
            p[i].x += stepShare * force[i].x;
            p[i].y += stepShare * force[i].y;
        }
    }
    return drawingFault(p, bonds).empty() ? p : points;
}

}  // namespace converter_n
