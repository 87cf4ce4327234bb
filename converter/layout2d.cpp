#include "converter/layout2d.h"

#include <coordgen/sketcherMinimizer.h>

#include <algorithm>

#include "converter/ringBonds.h"
#include "converter/stereoGeometry.h"

namespace converter_n {

namespace {

// CoordgenLibs draws bonds 50 units long.
constexpr double coordgenBondLength = 50;

bool bonded(const std::vector<layoutBond_c>& bonds, size_t a, size_t b) {
    for (const layoutBond_c& bond : bonds)
        if ((bond.first == a && bond.second == b) || (bond.first == b && bond.second == a))
            return true;
    return false;
}

// How a request is drawn: +1 cis, -1 trans, 0 with a neighbour in line.
int drawnSide(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds,
              const layoutDoubleBond_c& d) {
    const layoutBond_c& bond = bonds[d.bond];
    const bool fromStart = bonded(bonds, bond.first, d.before);
    return drawnSameSide(points, d.before, fromStart ? bond.first : bond.second, fromStart ? bond.second : bond.first,
                         d.after);
}

// A ring double bond drawn against its request, which only a new drawing
// can put right.
bool missesRingRequest(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds,
                       const std::vector<layoutDoubleBond_c>& doubleBonds) {
    // The ring bonds are found only once a request is drawn the other way,
    // which few drawings have.
    std::vector<char> inRing;
    return std::any_of(doubleBonds.begin(), doubleBonds.end(), [&](const layoutDoubleBond_c& d) {
        if (drawnSide(points, bonds, d) == (d.cis ? 1 : -1))
            return false;
        if (inRing.empty())
            inRing = ringBonds(points.size(), bonds);
        return inRing[d.bond] != 0;
    });
}

// CoordgenLibs' drawing. With markGeometry, each requested bond is also
// marked as having a Z and an E form, and which of them it is: the
// macrocycle drawing keeps only bonds so marked, which the minimizer's own
// set-up leaves unmarked.
std::vector<point2d_c> coordgenLayout(const std::vector<layoutAtom_c>& atoms, const std::vector<layoutBond_c>& bonds,
                                      const std::vector<layoutDoubleBond_c>& doubleBonds, bool markGeometry) {
    // The minimizer takes the molecule over and deletes it.
    auto* molecule = new sketcherMinimizerMolecule();
    std::vector<sketcherMinimizerAtom*> placed;
    placed.reserve(atoms.size());
    for (const layoutAtom_c& a : atoms) {
        sketcherMinimizerAtom* atom = molecule->addNewAtom();
        atom->setAtomicNumber(a.atomicNumber);
        atom->charge = a.charge;
        placed.push_back(atom);
    }
    std::vector<sketcherMinimizerBond*> linked;
    linked.reserve(bonds.size());
    for (const layoutBond_c& b : bonds) {
        sketcherMinimizerBond* bond = molecule->addNewBond(placed[b.first], placed[b.second]);
        bond->setBondOrder(b.order);
        linked.push_back(bond);
    }
    for (const layoutDoubleBond_c& d : doubleBonds) {
        // The minimizer takes the first atom as the bond's start atom's
        // neighbour.
        const bool fromStart = bonded(bonds, bonds[d.bond].first, d.before);
        sketcherMinimizerBondStereoInfo info;
        info.atom1 = placed[fromStart ? d.before : d.after];
        info.atom2 = placed[fromStart ? d.after : d.before];
        info.stereo = d.cis ? sketcherMinimizerBondStereoInfo::cis : sketcherMinimizerBondStereoInfo::trans;
        linked[d.bond]->setStereoChemistry(info);
    }
    sketcherMinimizer minimizer;
    minimizer.initialize(molecule);
    if (markGeometry)
        for (const layoutDoubleBond_c& d : doubleBonds) {
            linked[d.bond]->setAbsoluteStereoFromStereoInfo();
            linked[d.bond]->isZEActive = true;
        }
    minimizer.runGenerateCoordinates();
    const double scale = layoutBondLength / coordgenBondLength;
    std::vector<point2d_c> points(atoms.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        const sketcherMinimizerPointF c = placed[i]->getCoordinates();
        points[i] = {c.x() * scale, -c.y() * scale};
    }
    return points;
}

}  // namespace

std::vector<point2d_c> layOut(const std::vector<layoutAtom_c>& atoms, const std::vector<layoutBond_c>& bonds,
                              const std::vector<layoutDoubleBond_c>& doubleBonds) {
    if (atoms.empty())
        return {};
    std::vector<point2d_c> points = coordgenLayout(atoms, bonds, doubleBonds, false);
    if (!missesRingRequest(points, bonds, doubleBonds))
        return points;
    std::vector<point2d_c> marked = coordgenLayout(atoms, bonds, doubleBonds, true);
    return missesRingRequest(marked, bonds, doubleBonds) ? points : marked;
}

}  // namespace converter_n
