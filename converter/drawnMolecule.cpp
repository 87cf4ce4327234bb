/*
 * Draws a rebuilt structure into a host molecule and later rewrites that drawing in place.
 * buildMolecule adds each visible atom and bond in structure order, sets their wedges,
 * either-double marks and chiral flag, and returns the maps from structure indexes to molecule
 * indexes, with nowhere for hidden ones. takeStructure needs those maps: it overwrites charges,
 * radicals and bond orders through them, then calls fixHydrogens. fixHydrogens pins each atom's
 * hydrogens by setting its valence to its bond-order sum plus its fixed hydrogen count.
 */
#include "converter/drawnMolecule.h"

#include "host/hostCodes.h"
#include "refhost/refMolecule.h"

namespace converter_n {

built_c buildMolecule(const inchiStructure_c& structure, const std::vector<point2d_c>& points,
                      const std::vector<char>& hidden, const stereoMarks_c& marks, bool chiral,
                      refhost::refMolecule_c& molecule) {
    // Every slot starts as nowhere, so a hidden atom skipped below keeps nowhere; later steps test
    // that value rather than hidden.
    std::vector<uint32_t> atoms(structure.atoms.size(), nowhere);
    for (size_t i = 0; i < structure.atoms.size(); ++i) {
        if (hidden[i])
            continue;
        const structureAtom_c& a = structure.atoms[i];
        const uint32_t index = molecule.newAtom(a.element.c_str());
        refhost::refAtom_c& atom = *molecule.atom(index);
        atom.place(points[i].x, points[i].y, 0);
        atom.setCharge(a.charge);
        atom.setIsotopeMass(a.isotope);
        setHostRadical(atom, a.radical);
        atoms[i] = index;
    }
    std::vector<uint32_t> bonds;
    bonds.reserve(structure.bonds.size());
    for (const structureBond_c& b : structure.bonds)
        bonds.push_back(hidden[b.first] || hidden[b.second] ? nowhere
                                                            : molecule.newBond(atoms[b.first], atoms[b.second], b.order));
    built_c built{atoms, bonds};
    // A wedge names its bond by structure number, mapped through bonds. The second argument is
    // true when the narrow end is the bond's second atom rather than its first.
    for (const wedge_c& w : marks.wedges)
        molecule.bond(bonds[w.bond])->setWedge(wedgeCode(w.direction, w.narrowEnd != structure.bonds[w.bond].first));
    for (size_t bond : marks.eitherDoubleBonds)
        molecule.bond(bonds[bond])->setDoubleStereo(doubleStereoEither);
    if (chiral)
        molecule.newGroup(groupChiralFlag);
    return built;
}

void fixHydrogens(const inchiStructure_c& structure, const std::vector<uint32_t>& atoms,
                  refhost::refMolecule_c& molecule) {
    std::vector<int> orderSums(structure.atoms.size(), 0);
    for (const structureBond_c& b : structure.bonds) {
        // Bonds to hidden atoms are summed as well, which folds a hidden hydrogen into its
        // neighbour's count. For example, a carbon with single bonds to two drawn atoms and one
        // hidden hydrogen, and hydrogens[0] of 1, gets valence 1+1+1+1 = 4.
        orderSums[b.first] += b.order;
        orderSums[b.second] += b.order;
    }
    for (size_t i = 0; i < atoms.size(); ++i)
        if (atoms[i] != nowhere)
            molecule.atom(atoms[i])->setValence(orderSums[i] + structure.atoms[i].hydrogens[0]);
}

void takeStructure(const inchiStructure_c& other, const built_c& built, refhost::refMolecule_c& molecule) {
    for (size_t i = 0; i < other.atoms.size(); ++i)
        if (built.atoms[i] != nowhere) {
            refhost::refAtom_c& atom = *molecule.atom(built.atoms[i]);
            atom.setCharge(other.atoms[i].charge);
            // Setting a radical leaves one already set as it stands (no call
            // for none), and a structure taken before may have left one.
            atom.setMultiplicity(0);
            atom.setCount(countRadicalElectrons, 0);
            setHostRadical(atom, other.atoms[i].radical);
        }
    for (size_t k = 0; k < other.bonds.size(); ++k)
        if (built.bonds[k] != nowhere)
            molecule.bond(built.bonds[k])->setOrder(other.bonds[k].order);
    // Runs last because the valence it sets depends on the bond orders just taken.
    fixHydrogens(other, built.atoms, molecule);
}

}  // namespace converter_n
