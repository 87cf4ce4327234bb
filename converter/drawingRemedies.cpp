/*
 * Edits a drawn refMolecule_c where its rewritten InChI differs from the source one. Each remedy
 * walks the structure's bonds, atoms or wedges and reaches the drawn bond or atom through built's
 * index maps, skipping any drawn nowhere. Each returns whether it changed anything. Two of them
 * take their targets from comparing the source and written InChIs over the heavy components.
 */
#include "converter/drawingRemedies.h"

#include <inchi_api.h>

#include "converter/misdrawnCentres.h"
#include "converter/undefinedDoubleBonds.h"
#include "host/hostCodes.h"
#include "refhost/refMolecule.h"

namespace converter_n {

bool markUndefinedDoubleBonds(const inchiStructure_c& structure, const built_c& built, const std::string& inchi,
                              const std::string& written, refhost::refMolecule_c& molecule) {
    bool marked = false;
    // A pair with no bond between it (bondBetween below zero), a bond that is not double, or a
    // bond not drawn is skipped.
    for (const auto& [first, second] : undefinedDoubleBonds(inchi, written, heavyComponents(structure))) {
        const long bond = bondBetween(structure, first, second);
        if (bond >= 0 && structure.bonds[size_t(bond)].order == INCHI_BOND_TYPE_DOUBLE &&
            built.bonds[size_t(bond)] != nowhere) {
            molecule.bond(built.bonds[size_t(bond)])->setDoubleStereo(doubleStereoEither);
            marked = true;
        }
    }
    return marked;
}

bool markDoubleBondsWithoutStereo(const inchiStructure_c& structure, const built_c& built, const std::string& inchi,
                                  refhost::refMolecule_c& molecule) {
    // A plain substring test for a reconnected layer; any InChI without "/r" is left alone.
    if (inchi.find("/r") == std::string::npos)
        return false;
    // Flags each bond that is the middle pair of a double-bond stereo element, so only double
    // bonds with no element get marked.
    std::vector<char> named(structure.bonds.size(), 0);
    for (const structureStereo_c& e : structure.stereo) {
        const long bond = bondBetween(structure, e.atoms[1], e.atoms[2]);
        if (e.kind == structureStereo_c::kind_e::doubleBond && bond >= 0)
            named[size_t(bond)] = 1;
    }
    bool marked = false;
    for (size_t k = 0; k < structure.bonds.size(); ++k)
        if (structure.bonds[k].order == INCHI_BOND_TYPE_DOUBLE && !named[k] && built.bonds[k] != nowhere) {
            molecule.bond(built.bonds[k])->setDoubleStereo(doubleStereoEither);
            marked = true;
        }
    return marked;
}

bool separateOxoCharges(inchiStructure_c& structure, const built_c& built, refhost::refMolecule_c& molecule) {
    const auto lists = neighbourLists(structure);
    bool separated = false;
    for (size_t atom = 0; atom < structure.atoms.size(); ++atom)
        for (const neighbour_c& n : lists[atom]) {
            structureAtom_c& oxygen = structure.atoms[n.atom];
            structureBond_c& bond = structure.bonds[n.bond];
            // The oxygen must have one neighbour and no hydrogens in hydrogens[0]. The atom's
            // charge is read again for each neighbour and only grows, so every such oxygen is
            // separated: an atom at +1 with two of them ends at +3 with two O−.
            if (structure.atoms[atom].charge <= 0 || bond.order != INCHI_BOND_TYPE_DOUBLE || oxygen.element != "O" ||
                lists[n.atom].size() != 1 || oxygen.hydrogens[0] != 0 || built.bonds[n.bond] == nowhere)
                continue;
            // Both structure and molecule are changed, so the structure keeps matching the
            // drawing. The neighbour lists stay valid because the bond remains.
            bond.order = INCHI_BOND_TYPE_SINGLE;
            ++structure.atoms[atom].charge;
            --oxygen.charge;
            molecule.bond(built.bonds[n.bond])->setOrder(bond.order);
            molecule.atom(built.atoms[atom])->setCharge(structure.atoms[atom].charge);
            molecule.atom(built.atoms[n.atom])->setCharge(oxygen.charge);
            separated = true;
        }
    return separated;
}

bool flipMisdrawnCentres(const inchiStructure_c& structure, const built_c& built, const stereoMarks_c& marks,
                         const std::string& inchi, const std::string& written, refhost::refMolecule_c& molecule) {
    bool flipped = false;
    for (size_t atom : misdrawnCentres(inchi, written, heavyComponents(structure)))
        for (const wedge_c& w : marks.wedges) {
            // Only drawn up or down wedges of a centre that misdrawnCentres names are turned;
            // every such wedge on that centre is.
            if (w.element != atom || built.bonds[w.bond] == nowhere ||
                (w.direction != wedgeDirection_e::up && w.direction != wedgeDirection_e::down))
                continue;
            const wedgeDirection_e other =
                w.direction == wedgeDirection_e::up ? wedgeDirection_e::down : wedgeDirection_e::up;
            // The second argument tells whether the narrow end is the bond's second atom, so the
            // wedge keeps the end it points from.
            molecule.bond(built.bonds[w.bond])->setWedge(wedgeCode(other, w.narrowEnd != structure.bonds[w.bond].first));
            flipped = true;
        }
    return flipped;
}

}  // namespace converter_n
