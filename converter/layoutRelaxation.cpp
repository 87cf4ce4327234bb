#include "converter/layoutRelaxation.h"

#include <algorithm>
#include <cmath>

#include "converter/bondCrossings.h"
#include "converter/clearDoubleBonds.h"
#include "converter/drawingCheck.h"
#include "converter/neighbourLists.h"
#include "converter/pointGrid.h"
#include "converter/ringBonds.h"
#include "converter/stereoGeometry.h"
#include "converter/subtreeFlips.h"

namespace converter_n {

namespace {

// Atoms closer than this share of a bond push each other apart.
constexpr double crowdedShare = 0.8;
constexpr int steps = 400;
// How far one step moves an atom, as a share of the force on it.
constexpr double stepShare = 0.1;
// How strongly an angle is pulled, against a bond's length.
constexpr double angleWeight = 0.3;
// Rounds of turning substituents and relaxing at most.
constexpr int repairRounds = 3;

void pull(std::vector<point2d_c>& force, const std::vector<point2d_c>& p, size_t a, size_t b, double target,
          double weight) {
    const double dx = p[b].x - p[a].x, dy = p[b].y - p[a].y;
    const double d = std::hypot(dx, dy);
    if (d <= 0)
        return;
    const double f = weight * (d - target) / d;
    force[a].x += f * dx;
    force[a].y += f * dy;
    force[b].x -= f * dx;
    force[b].y -= f * dy;
}

void pullBonds(const std::vector<point2d_c>& p, const std::vector<layoutBond_c>& bonds, std::vector<point2d_c>& force) {
    for (const layoutBond_c& b : bonds)
        pull(force, p, b.first, b.second, layoutBondLength, 1);
}

// Each atom's neighbours, next to each other around it, are pulled to the
// distance at which they share the circle evenly (120 degrees for two).
void pullAngles(const std::vector<point2d_c>& p, const neighbourLists_t& bonded,
                std::vector<point2d_c>& force) {
    std::vector<std::pair<double, size_t>> around;
    for (size_t atom = 0; atom < p.size(); ++atom) {
        const size_t degree = bonded[atom].size();
        if (degree < 2)
            continue;
        around.clear();
        for (const neighbour_c& n : bonded[atom])
            around.push_back({std::atan2(p[n.atom].y - p[atom].y, p[n.atom].x - p[atom].x), n.atom});
        std::sort(around.begin(), around.end());
        const double angle = degree == 2 ? 2 * M_PI / 3 : 2 * M_PI / double(degree);
        const double target = 2 * layoutBondLength * std::sin(angle / 2);
        for (size_t k = 0; k < (degree == 2 ? 1 : degree); ++k)
            pull(force, p, around[k].second, around[(k + 1) % degree].second, target, angleWeight);
    }
}

void pushCrowded(const std::vector<point2d_c>& p, const neighbourLists_t& bonded,
                 std::vector<point2d_c>& force) {
    const double reach = crowdedShare * layoutBondLength;
    forEachClosePair(p, reach, [&](size_t i, size_t j, double d) {
        if (std::any_of(bonded[i].begin(), bonded[i].end(), [j](const neighbour_c& n) { return n.atom == j; }))
            return;
        const double dx = p[j].x - p[i].x, dy = p[j].y - p[i].y;
        // Atoms drawn on one spot part along a fixed direction.
        const double ux = d > 0 ? dx / d : 1, uy = d > 0 ? dy / d : 0;
        const double f = reach - d;
        force[i].x -= f * ux;
        force[i].y -= f * uy;
        force[j].x += f * ux;
        force[j].y += f * uy;
    });
}

std::vector<point2d_c> springRelaxed(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds,
                                     bool angles) {
    const neighbourLists_t bonded = neighbourListsOf(points.size(), bonds);
    std::vector<point2d_c> p = points;
    std::vector<point2d_c> force(points.size());
    for (int step = 0; step < steps; ++step) {
        std::fill(force.begin(), force.end(), point2d_c{});
        pullBonds(p, bonds, force);
        if (angles)
            pullAngles(p, bonded, force);
        pushCrowded(p, bonded, force);
        for (size_t i = 0; i < p.size(); ++i) {
            p[i].x += stepShare * force[i].x;
            p[i].y += stepShare * force[i].y;
        }
    }
    return p;
}

// For each of the double bonds given with a neighbour at both ends, whether
// the two are drawn on one side of it (1), on opposite sides (-1) or in line
// (0).
std::vector<int> doubleBondSides(const std::vector<point2d_c>& p, const std::vector<layoutBond_c>& bonds,
                                 const std::vector<size_t>& doubleBonds,
                                 const neighbourLists_t& bonded) {
    const auto other = [&](size_t end, size_t farEnd) -> long {
        for (const neighbour_c& n : bonded[end])
            if (n.atom != farEnd)
                return long(n.atom);
        return -1;
    };
    std::vector<int> sides;
    for (size_t k : doubleBonds) {
        const layoutBond_c& b = bonds[k];
        const long before = other(b.first, b.second), after = other(b.second, b.first);
        sides.push_back(before < 0 || after < 0 ? 0
                                                : drawnSameSide(p, size_t(before), b.first, b.second, size_t(after)));
    }
    return sides;
}

// Whether a repair keeps every ring stereo bond's neighbours on the sides
// the drawing given has them: relaxing a ring may turn such a bond over,
// and after the layout only a kink of its ring, where one fits, puts it
// right again.
bool keepsDoubleBondSides(const std::vector<int>& given, const std::vector<int>& repaired) {
    for (size_t k = 0; k < given.size(); ++k)
        if (given[k] != 0 && repaired[k] != given[k])
            return false;
    return true;
}

// Which of the double bonds given are drawn clear of their neighbours.
std::vector<char> clearDoubleBonds(const std::vector<point2d_c>& p, const std::vector<layoutBond_c>& bonds,
                                   const std::vector<size_t>& doubleBonds, const neighbourLists_t& bonded) {
    std::vector<char> clear;
    for (size_t k : doubleBonds)
        clear.push_back(drawnClear(bonded, p, bonds[k].first, bonds[k].second));
    return clear;
}

// Whether a repair keeps every ring stereo bond that the drawing given
// shows clear of its neighbours so: relaxing a kinked ring may pull a
// neighbour almost in line, where a reader no longer sees its side, to
// part it from an atom the kink brought close.
bool keepsDoubleBondsClear(const std::vector<char>& given, const std::vector<char>& repaired) {
    for (size_t k = 0; k < given.size(); ++k)
        if (given[k] && !repaired[k])
            return false;
    return true;
}

}  // namespace

std::vector<point2d_c> relaxedLayout(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds,
                                     const std::vector<size_t>& stereoBonds, bool keepClear) {
    size_t fewest = drawingFaultCount(points, bonds);
    if (fewest == 0)
        return points;
    std::vector<point2d_c> best = points;
    size_t crossings = bondCrossings(points, bonds);
    const neighbourLists_t bonded = neighbourListsOf(points.size(), bonds);
    // Stereo bonds out of rings are placed after the layout, whatever side
    // a repair leaves them on.
    std::vector<size_t> ringStereoBonds;
    const std::vector<char> inRing = ringBonds(points.size(), bonds);
    for (size_t k : stereoBonds)
        if (inRing[k])
            ringStereoBonds.push_back(k);
    const std::vector<int> sides = doubleBondSides(points, bonds, ringStereoBonds, bonded);
    const std::vector<char> clear =
        keepClear ? clearDoubleBonds(points, bonds, ringStereoBonds, bonded) : std::vector<char>();
    // The candidates in the order of how little they change the drawing; a
    // later one is taken only with fewer faults, or as many and fewer bonds
    // crossing.
    const auto consider = [&](std::vector<point2d_c> candidate) {
        const size_t faults = drawingFaultCount(candidate, bonds);
        if (faults > fewest || !keepsDoubleBondSides(sides, doubleBondSides(candidate, bonds, ringStereoBonds, bonded)))
            return;
        if (keepClear && !keepsDoubleBondsClear(clear, clearDoubleBonds(candidate, bonds, ringStereoBonds, bonded)))
            return;
        const size_t crossed = bondCrossings(candidate, bonds);
        if (faults < fewest || crossed < crossings) {
            fewest = faults;
            crossings = crossed;
            best = std::move(candidate);
        }
    };
    // Relaxing may bring substituents together that turning parts again,
    // and the other way round: the two take turns.
    for (int round = 0; round < repairRounds && fewest > 0; ++round) {
        const std::vector<point2d_c> start = best;
        const std::vector<point2d_c> untangled = untangledLayout(start, bonds);
        consider(untangled);
        for (const std::vector<point2d_c>* from : {&untangled, &start})
            for (bool angles : {false, true})
                if (fewest > 0 || crossings > 0)
                    consider(springRelaxed(angles ? springRelaxed(*from, bonds, true) : *from, bonds, false));
    }
    return best;
}

}  // namespace converter_n
