#include "converter/stereoWedges.h"

#include <inchi_api.h>

#include "converter/ringBonds.h"
#include "converter/stereoGeometry.h"

namespace converter_n {

namespace {

using kind_e = structureStereo_c::kind_e;

bool known(int parity) { return parity == INCHI_PARITY_ODD || parity == INCHI_PARITY_EVEN; }

// The height a wedge gives the atom at its wide end, in bond lengths.
constexpr double wedgeHeight = 1.0;

class wedgePlanner_c {
public:
    wedgePlanner_c(const inchiStructure_c& structure, const std::vector<point2d_c>& points)
        : structure_(structure), points_(points), lists_(neighbourLists(structure)),
          wedged_(structure.bonds.size(), 0), centre_(structure.atoms.size(), 0) {
        for (const structureStereo_c& e : structure.stereo)
            if (e.kind != kind_e::doubleBond)
                centre_[narrowEndOf(e)] = 1;
    }

    void plan(const structureStereo_c& e) {
        // A layout always gives a double bond a geometry: one the InChI
        // leaves unknown or undefined is marked as of either geometry.
        if (e.kind == kind_e::doubleBond) {
            if (!known(e.parity))
                markEitherDoubleBond(e);
            return;
        }
        if (!known(e.parity) && e.parity != INCHI_PARITY_UNKNOWN)
            return;
        const choice_c choice = e.kind == kind_e::allene ? alleneBond(e) : centreBond(e);
        if (!choice.bond)
            throw stereoDrawingError_c("no single bond at " + atomName(structure_, choice.narrow) +
                                       " is free to carry the wedge of its stereo element");
        wedged_[choice.bond->bond] = 1;
        if (!known(e.parity)) {
            marks_.wedges.push_back({choice.bond->bond, choice.narrow, size_t(e.central), wedgeDirection_e::either});
            return;
        }
        const int wanted = e.parity == INCHI_PARITY_EVEN ? 1 : -1;
        const int up = drawnParity(e, choice.lifted, choice.height);
        if (up == 0)
            throw stereoDrawingError_c("the layout draws the stereo element at " + atomName(structure_, choice.narrow) +
                                       " flat: no wedge gives its parity");
        marks_.wedges.push_back({choice.bond->bond, choice.narrow, size_t(e.central),
                                 up == wanted ? wedgeDirection_e::up : wedgeDirection_e::down});
    }

    stereoMarks_c marks() const { return marks_; }

private:
    // A wedge, with the listed atom its up direction lifts (by height; a
    // negative height lowers it).
    struct choice_c {
        const neighbour_c* bond = nullptr;
        size_t narrow = 0;
        size_t lifted = 0;
        double height = wedgeHeight;
    };

    static size_t narrowEndOf(const structureStereo_c& e) {
        return e.kind == kind_e::allene ? e.atoms[1] : size_t(e.central);
    }

    // A centre's wedge starts at the centre and ends at a listed atom, so
    // that lifting that atom moves the parity. Preferred: hydrogens, then
    // atoms at the end of a chain, then atoms that are no stereo centres,
    // then bonds outside rings.
    choice_c centreBond(const structureStereo_c& e) const {
        choice_c choice;
        choice.narrow = size_t(e.central);
        int bestScore = -1;
        for (const neighbour_c& n : lists_[choice.narrow]) {
            if (!free(n) || !listed(e, n.atom))
                continue;
            const int score = preference(n, true);
            if (score > bestScore) {
                bestScore = score;
                choice.bond = &n;
                choice.lifted = n.atom;
            }
        }
        return choice;
    }

    // An allene's wedge starts at one of its end atoms; the library reads
    // no wedge to a hydrogen there. Lifting the end's other substituent
    // lowers the listed one.
    choice_c alleneBond(const structureStereo_c& e) const {
        choice_c choice;
        choice.narrow = e.atoms[1];
        int bestScore = -1;
        for (size_t side = 0; side < 2; ++side) {
            const size_t end = e.atoms[1 + side], listedAtom = e.atoms[side * 3];
            for (const neighbour_c& n : lists_[end]) {
                if (!free(n) || structure_.atoms[n.atom].element == "H" || n.atom == e.atoms[2 - side])
                    continue;
                const int score = preference(n, false);
                if (score > bestScore) {
                    bestScore = score;
                    choice.bond = &n;
                    choice.narrow = end;
                    choice.lifted = listedAtom;
                    choice.height = n.atom == listedAtom ? wedgeHeight : -wedgeHeight;
                }
            }
        }
        return choice;
    }

    bool free(const neighbour_c& n) const {
        return !wedged_[n.bond] && structure_.bonds[n.bond].order == INCHI_BOND_TYPE_SINGLE;
    }

    int preference(const neighbour_c& n, bool hydrogenFirst) const {
        int score = 0;
        if (hydrogenFirst && structure_.atoms[n.atom].element == "H")
            score += 8;
        if (lists_[n.atom].size() == 1)
            score += 4;
        if (!centre_[n.atom])
            score += 2;
        if (!inRing(n.bond))
            score += 1;
        return score;
    }

    bool inRing(size_t bond) const {
        if (inRing_.empty())
            inRing_ = ringBonds(structure_.atoms.size(), structure_.bonds);
        return inRing_[bond] != 0;
    }

    static bool listed(const structureStereo_c& e, size_t atom) {
        for (size_t a : e.atoms)
            if (a == atom)
                return true;
        return false;
    }

    // The parity the drawing shows with one atom lifted by height.
    int drawnParity(const structureStereo_c& e, size_t lifted, double height) const {
        std::array<point3d_c, 4> p;
        for (size_t k = 0; k < 4; ++k) {
            const point2d_c& q = points_[e.atoms[k]];
            p[k] = {q.x, q.y, e.atoms[k] == lifted ? height * layoutBondLength : 0};
        }
        return orientation(p);
    }

    void markEitherDoubleBond(const structureStereo_c& e) {
        for (const neighbour_c& n : lists_[e.atoms[1]])
            if (n.atom == e.atoms[2] && structure_.bonds[n.bond].order == INCHI_BOND_TYPE_DOUBLE)
                marks_.eitherDoubleBonds.push_back(n.bond);
    }

    const inchiStructure_c& structure_;
    const std::vector<point2d_c>& points_;
    std::vector<std::vector<neighbour_c>> lists_;
    // By bond, found when a wedge is first chosen: most structures have no
    // centre to wedge.
    mutable std::vector<char> inRing_;
    std::vector<char> wedged_;
    std::vector<char> centre_;
    stereoMarks_c marks_;
};

}  // namespace

stereoMarks_c stereoMarks(const inchiStructure_c& structure, const std::vector<point2d_c>& points) {
    wedgePlanner_c planner(structure, points);
    for (const structureStereo_c& e : structure.stereo)
        planner.plan(e);
    return planner.marks();
}

}  // namespace converter_n
