#include "converter/ringDoubleBondKinks.h"

#include <tuple>

#include "converter/bondCrossings.h"
#include "converter/clearDoubleBonds.h"
#include "converter/drawingCheck.h"
#include "converter/layoutRelaxation.h"
#include "converter/pointMoves.h"
#include "converter/ringBonds.h"
#include "converter/stereoGeometry.h"
#include "converter/structureLayout.h"

namespace converter_n {

namespace {

// Most ring atoms a kink moves: each longer kink is one more drawing to
// relax, and beyond a few atoms a kink no longer reads as one.
constexpr size_t longestKink = 3;

// The atoms that hang on atom by bonds out of rings: the substituents that
// move with it. None of them leads back to the atom's ring.
void addHanging(const neighbourLists_t& lists, const std::vector<char>& inRing, size_t atom,
                std::vector<size_t>& moved) {
    std::vector<char> seen(lists.size(), 0);
    seen[atom] = 1;
    const size_t first = moved.size();
    for (const neighbour_c& n : lists[atom])
        if (!inRing[n.bond]) {
            seen[n.atom] = 1;
            moved.push_back(n.atom);
        }
    for (size_t k = first; k < moved.size(); ++k)
        for (const neighbour_c& n : lists[moved[k]])
            if (!seen[n.atom]) {
                seen[n.atom] = 1;
                moved.push_back(n.atom);
            }
}

// The atom's ring neighbour other than skipped when it has exactly one;
// -1 for an atom where rings meet.
long onlyOtherRingNeighbour(const neighbourLists_t& lists, const std::vector<char>& inRing, size_t atom,
                            size_t skipped) {
    long found = -1;
    for (const neighbour_c& n : lists[atom])
        if (inRing[n.bond] && n.atom != skipped) {
            if (found >= 0)
                return -1;
            found = long(n.atom);
        }
    return found;
}

std::vector<point2d_c> reflected(const std::vector<point2d_c>& points, const std::vector<size_t>& atoms,
                                 const point2d_c& a, const point2d_c& b) {
    std::vector<point2d_c> moved = points;
    reflectAtoms(moved, atoms, a, b);
    return moved;
}

// The redrawings to try, the most readable first. A kink reflects the ring
// path that starts at one end of the bond, away from the other end, across
// the line from that other end to the first ring atom beyond the path, so
// that every bond keeps its length: one atom, then longer paths up to an
// atom where rings meet. The substituents of the path are reflected along:
// a kinked atom's substituent then points into the ring, the one side
// where it stands apart from both ring bonds. Last, the reflection of
// either end's ring neighbour across the double bond, which stretches a
// bond.
std::vector<std::vector<point2d_c>> redrawings(const neighbourLists_t& lists, const std::vector<char>& inRing,
                                               const std::vector<point2d_c>& points, size_t end1, size_t end2) {
    std::vector<std::vector<point2d_c>> kinks, neighbourMoves;
    for (const auto& [end, other] : {std::pair<size_t, size_t>{end1, end2}, {end2, end1}}) {
        std::vector<size_t> moved;
        size_t previous = other, atom = end;
        for (size_t length = 1; length <= longestKink; ++length) {
            const long next = onlyOtherRingNeighbour(lists, inRing, atom, previous);
            if (next < 0 || size_t(next) == other)
                break;
            const size_t pivot = size_t(next);
            moved.push_back(atom);
            addHanging(lists, inRing, atom, moved);
            kinks.push_back(reflected(points, moved, points[other], points[pivot]));
            if (length == 1 && onlyOtherRingNeighbour(lists, inRing, pivot, end) >= 0) {
                std::vector<size_t> neighbour{pivot};
                addHanging(lists, inRing, pivot, neighbour);
                neighbourMoves.push_back(reflected(points, neighbour, points[end], points[other]));
            }
            previous = atom;
            atom = pivot;
        }
    }
    kinks.insert(kinks.end(), neighbourMoves.begin(), neighbourMoves.end());
    return kinks;
}

bool drawnAsStated(const std::vector<point2d_c>& points, const structureStereo_c& e) {
    return drawnSameSide(points, e.atoms[0], e.atoms[1], e.atoms[2], e.atoms[3]) == (drawnCis(e) ? 1 : -1);
}

// Whether the redrawing shows e's geometry and every double bond of known
// geometry that the drawing shows right still so.
bool keepsTheRest(const inchiStructure_c& structure, const structureStereo_c& e, const std::vector<point2d_c>& drawn,
                  const std::vector<point2d_c>& redrawn) {
    if (!drawnAsStated(redrawn, e))
        return false;
    for (const structureStereo_c& other : structure.stereo)
        if (statesDoubleBondGeometry(other) && drawnAsStated(drawn, other) && !drawnAsStated(redrawn, other))
            return false;
    return true;
}

}  // namespace

bool kinkRingDoubleBond(const inchiStructure_c& structure, const structureStereo_c& e, std::vector<point2d_c>& points) {
    const size_t end1 = e.atoms[1], end2 = e.atoms[2];
    if (bondBetween(structure, end1, end2) < 0)
        return false;
    const std::vector<layoutBond_c> bonds = layoutBonds(structure);
    const std::vector<size_t> stereoBonds = stereoDoubleBonds(structure);
    const neighbourLists_t lists = neighbourLists(structure);
    const std::vector<char> inRing = ringBonds(structure.atoms.size(), structure.bonds);
    // A drawing that shows the bond clear of its neighbours comes first,
    // then one with fewer faults, then fewer bonds crossing.
    using score_t = std::tuple<bool, size_t, size_t>;
    bool found = false;
    score_t bestScore;
    std::vector<point2d_c> best;
    const auto consider = [&](const std::vector<point2d_c>& drawing) {
        const score_t score{!drawnClear(lists, drawing, end1, end2), drawingFaultCount(drawing, bonds),
                            bondCrossings(drawing, bonds)};
        if (!found || score < bestScore) {
            found = true;
            bestScore = score;
            best = drawing;
        }
    };
    for (const std::vector<point2d_c>& redrawn : redrawings(lists, inRing, points, end1, end2)) {
        if (!keepsTheRest(structure, e, points, redrawn))
            continue;
        // The relaxation keeps the sides of ring double bonds, this one's
        // among them, and the neighbours of those drawn clear clear.
        consider(relaxedLayout(redrawn, bonds, stereoBonds, true));
    }
    if (found)
        points = std::move(best);
    return found;
}

}  // namespace converter_n
