#include "converter/doubleBondGeometry.h"

#include <inchi_api.h>

#include <array>
#include <cmath>
#include <deque>

#include "converter/pointMoves.h"
#include "converter/ringDoubleBondKinks.h"
#include "converter/stereoGeometry.h"

namespace converter_n {

namespace {

// The atoms from one end of a double bond or cumulene to the other along
// double bonds, ends included; empty when there is no such chain.
std::vector<size_t> doubleBondChain(const std::vector<std::vector<neighbour_c>>& lists,
                                    const inchiStructure_c& structure, size_t from, size_t to) {
    std::vector<long> previous(lists.size(), -2);
    std::deque<size_t> queue{from};
    previous[from] = -1;
    while (!queue.empty()) {
        const size_t atom = queue.front();
        queue.pop_front();
        if (atom == to)
            break;
        for (const neighbour_c& n : lists[atom])
            if (structure.bonds[n.bond].order == INCHI_BOND_TYPE_DOUBLE && previous[n.atom] == -2) {
                previous[n.atom] = long(atom);
                queue.push_back(n.atom);
            }
    }
    std::vector<size_t> chain;
    if (previous[to] == -2)
        return chain;
    for (long atom = long(to); atom != -1; atom = previous[size_t(atom)])
        chain.insert(chain.begin(), size_t(atom));
    return chain;
}

// The atoms reached from the chain's far end without passing through the
// rest of the chain; empty when the chain is reached another way (a ring).
std::vector<size_t> farSide(const std::vector<std::vector<neighbour_c>>& lists, const std::vector<size_t>& chain) {
    std::vector<char> inChain(lists.size(), 0), seen(lists.size(), 0);
    for (size_t atom : chain)
        inChain[atom] = 1;
    const size_t farEnd = chain.back(), lastLink = chain[chain.size() - 2];
    std::vector<size_t> side{farEnd};
    seen[farEnd] = 1;
    for (size_t k = 0; k < side.size(); ++k)
        for (const neighbour_c& n : lists[side[k]]) {
            if (inChain[n.atom]) {
                if (side[k] == farEnd && n.atom == lastLink)
                    continue;
                if (n.atom != farEnd)
                    return {};
                continue;
            }
            if (!seen[n.atom]) {
                seen[n.atom] = 1;
                side.push_back(n.atom);
            }
        }
    return side;
}

bool inLine(const std::vector<point2d_c>& points, size_t neighbour, size_t end, size_t farEnd) {
    return drawnSameSide(points, neighbour, end, farEnd, neighbour) == 0;
}

// A neighbour drawn in line with its double bond (the layout draws an atom
// with two double bonds straight) shows no geometry: it and the atoms
// beyond it are turned about the bond's end to the angle of a trigonal
// atom, to the side that gives the geometry wanted. False when the atoms
// beyond it lead back to the end (a ring).
bool bendInLine(const std::vector<std::vector<neighbour_c>>& lists, std::vector<point2d_c>& points, size_t before,
                size_t end1, size_t end2, size_t after, int wanted) {
    constexpr double trigonalTurn = M_PI / 3;
    for (const auto& [neighbour, end, farEnd] : {std::array<size_t, 3>{before, end1, end2}, {after, end2, end1}}) {
        if (!inLine(points, neighbour, end, farEnd))
            continue;
        const std::vector<size_t> side = farSide(lists, {end, neighbour});
        if (side.empty())
            return false;
        turnAtoms(points, side, points[end], trigonalTurn);
        if (drawnSameSide(points, before, end1, end2, after) == -wanted)
            turnAtoms(points, side, points[end], -2 * trigonalTurn);
    }
    return true;
}

}  // namespace

std::string atomName(const inchiStructure_c& structure, size_t atom) {
    if (structure.atoms[atom].element == "H")
        return "a hydrogen atom";
    return "atom " + std::to_string(atom + 1);
}

bool placeDoubleBonds(const inchiStructure_c& structure, std::vector<point2d_c>& points) {
    const auto lists = neighbourLists(structure);
    bool moved = false;
    for (const structureStereo_c& e : structure.stereo) {
        if (!statesDoubleBondGeometry(e))
            continue;
        const size_t before = e.atoms[0], end1 = e.atoms[1], end2 = e.atoms[2], after = e.atoms[3];
        const std::string name = "the double bond between " + atomName(structure, end1) + " and " +
                                 atomName(structure, end2);
        const int wanted = drawnCis(e) ? 1 : -1;
        const int drawn =
            drawnSameSide(points, before, end1, end2, after);
        if (drawn == wanted)
            continue;
        if (drawn == 0) {
            if (!bendInLine(lists, points, before, end1, end2, after, wanted))
                throw stereoDrawingError_c("the layout draws " + name + " with a neighbour in line with it");
            moved = true;
            if (drawnSameSide(points, before, end1, end2, after) == wanted)
                continue;
        }
        const std::vector<size_t> chain = doubleBondChain(lists, structure, end1, end2);
        const std::vector<size_t> side = chain.size() < 2 ? std::vector<size_t>() : farSide(lists, chain);
        if (side.empty() && kinkRingDoubleBond(structure, e, points)) {
            moved = true;
            continue;
        }
        if (side.empty())
            throw stereoDrawingError_c("the layout draws " + name + ", which is part of a ring, " +
                                       (wanted == 1 ? "trans" : "cis"));
        reflectAtoms(points, side, points[end1], points[end2]);
        moved = true;
    }
    return moved;
}

}  // namespace converter_n
