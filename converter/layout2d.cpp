#include "converter/layout2d.h"

#include <coordgen/sketcherMinimizer.h>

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

}  // namespace

std::vector<point2d_c> layOut(const std::vector<layoutAtom_c>& atoms, const std::vector<layoutBond_c>& bonds,
                              const std::vector<layoutDoubleBond_c>& doubleBonds) {
    std::vector<point2d_c> points(atoms.size());
    if (atoms.empty())
        return points;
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
    minimizer.runGenerateCoordinates();
    const double scale = layoutBondLength / coordgenBondLength;
    for (size_t i = 0; i < placed.size(); ++i) {
        const sketcherMinimizerPointF c = placed[i]->getCoordinates();
        points[i] = {c.x() * scale, -c.y() * scale};
    }
    return points;
}

}  // namespace converter_n
