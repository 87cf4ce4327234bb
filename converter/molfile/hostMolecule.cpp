/*
 * Converts in both directions between molStructure_c and refMolecule_c. buildHostMolecule first
 * creates atoms in record order, then adds bonds with their MDL stereo turned into host codes. It
 * sets valences once every bond order sum is known and adds a chiral-flag group when asked.
 * structureOf reads atoms back sorted by host index, keeps bonds whose ends were both collected,
 * and writes wedges from their starting atom.
 */
#include "converter/molfile/hostMolecule.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "host/hostCodes.h"
#include "host/molecule_c.h"
#include "refhost/refMolecule.h"

namespace molfile_n {

namespace {

// The driver takes valence minus bond order sum as the implicit hydrogen
// count, and -1 there would ask the InChI library to add hydrogens of its own.
// A valence below the bond order sum (negative ones too) therefore means no
// hydrogens, as the reference reader takes it.
int hostValence(int valence, int bondOrderSum) { return std::max(valence, bondOrderSum); }

// MDL single-bond stereo codes: the wedge seen from the bond's first atom.
constexpr int mdlUp = 1;
constexpr int mdlEither = 4;
constexpr int mdlDown = 6;
// MDL double-bond stereo code: either.
constexpr int mdlDoubleEither = 3;

// Codes other than 1, 4 and 6, including 0, give no wedge direction.
wedgeDirection_e mdlWedgeDirection(int mdlStereo) {
    switch (mdlStereo) {
    case mdlUp: return wedgeDirection_e::up;
    case mdlDown: return wedgeDirection_e::down;
    case mdlEither: return wedgeDirection_e::either;
    default: return wedgeDirection_e::none;
    }
}

// This reverses mdlWedgeDirection: none, and any other direction, gives 0.
int mdlWedgeCode(wedgeDirection_e direction) {
    switch (direction) {
    case wedgeDirection_e::up: return mdlUp;
    case wedgeDirection_e::down: return mdlDown;
    case wedgeDirection_e::either: return mdlEither;
    default: return 0;
    }
}

}  // namespace

void buildHostMolecule(const molStructure_c& structure, refhost::refMolecule_c& molecule) {
    // Maps a record atom's position to its host index, since bonds name their atoms by record
    // position.
    std::vector<uint32_t> indices;
    indices.reserve(structure.atoms.size());
    for (const molAtom_c& a : structure.atoms) {
        uint32_t index = molecule.newAtom(a.symbol.c_str());
        refhost::refAtom_c& atom = *molecule.atom(index);
        atom.place(a.x, a.y, a.z);
        // Pseudo atoms go in as query-kind atoms.
        if (a.pseudo)
            atom.setKind(atomKindQuery);
        atom.setCharge(a.charge);
        atom.setIsotopeMass(a.isotope);
        setHostRadical(atom, a.radical);
        indices.push_back(index);
    }
    // Holds each atom's bond order sum for hostValence: a carbon with one double and one single
    // bond sums to 3.
    std::vector<int> orderSums(structure.atoms.size(), 0);
    for (const molBond_c& b : structure.bonds) {
        uint32_t index = molecule.newBond(indices[b.first], indices[b.second], b.type);
        refhost::refBond_c& bond = *molecule.bond(index);
        // Only type-2 bonds carry double-bond stereo; the stereo of every other bond is read as a
        // wedge code.
        if (b.type == 2)
            bond.setDoubleStereo(b.stereo == mdlDoubleEither ? doubleStereoEither : doubleStereoNone);
        else
            bond.setWedge(wedgeCode(mdlWedgeDirection(b.stereo), false));
        orderSums[b.first] += b.type;
        orderSums[b.second] += b.type;
    }
    // Runs after all bonds so that each sum is complete. A valence of 2 on an atom whose bonds sum
    // to 3 is raised to 3, meaning no implicit hydrogens.
    for (size_t i = 0; i < structure.atoms.size(); ++i) {
        const int valence = structure.atoms[i].valence;
        // Atoms whose record has no valence get no setValence call.
        if (valence != valenceUnset)
            molecule.atom(indices[i])->setValence(hostValence(valence, orderSums[i]));
    }
    if (structure.chiral)
        molecule.newGroup(groupChiralFlag);
}

namespace {

struct mdlBondEnds_c {
    bool swapped;
    int stereo;
};

// Host wedges seen from the second end are written with the bond's atoms
// swapped, since MDL wedges start at the first atom.
mdlBondEnds_c mdlStereo(refhost::refBond_c& bond) {
    // Double bonds never swap their ends; their stereo is either 3 (either) or 0.
    if (bond.orderValue() == 2)
        return {false, bond.doubleStereoValue() == doubleStereoEither ? mdlDoubleEither : 0};
    const wedgeReading_c wedge = readWedge(bond.wedgeValue());
    const int stereo = mdlWedgeCode(wedge.direction);
    // The ends swap only when there is a wedge to write, so a plain bond keeps its order.
    return {stereo != 0 && wedge.fromSecondEnd, stereo};
}

int recordValence(int32_t valence) {
    // A valence the host left unset, or a negative one, comes back as valenceUnset.
    return valence == atom_c::valenceNotSet || valence < 0 ? valenceUnset : valence;
}

}  // namespace

molStructure_c structureOf(refhost::refMolecule_c& molecule) {
    std::vector<uint32_t> indices;
    // Gathers atoms of each atom kind and sorts them by host index, which fixes their order in the
    // record.
    for (int32_t kind : atomObjectKinds)
        for (uint32_t index : molecule.indicesOfKind(kind))
            if (molecule.atom(index))
                indices.push_back(index);
    std::sort(indices.begin(), indices.end());

    molStructure_c structure;
    // Maps a host index to its record position so that bond ends can be named.
    std::unordered_map<uint32_t, size_t> positions;
    for (uint32_t index : indices) {
        refhost::refAtom_c& atom = *molecule.atom(index);
        molAtom_c a;
        a.x = atom.x();
        a.y = atom.y();
        a.z = atom.z();
        a.symbol = atom.symbolText();
        // Atoms of a kind that cannot be written come back as pseudo atoms.
        a.pseudo = !isWritableAtomKind(atom.kindValue());
        a.charge = atom.chargeValue();
        const int32_t electrons = atom.countValue(countRadicalElectrons);
        a.radical = radicalOf(electrons, atom.multiplicityValue());
        a.isotope = atom.isotopeValue();
        a.valence = recordValence(atom.valenceValue());
        positions.emplace(index, structure.atoms.size());
        structure.atoms.push_back(std::move(a));
    }
    for (uint32_t index : molecule.bondIndices()) {
        refhost::refBond_c* bond = molecule.bond(index);
        if (!bond)
            continue;
        auto first = positions.find(bond->first());
        auto second = positions.find(bond->second());
        // Bonds that touch an atom not collected above are dropped.
        if (first == positions.end() || second == positions.end())
            continue;
        mdlBondEnds_c stereo = mdlStereo(*bond);
        molBond_c b;
        // A wedge seen from the second end swaps the ends, so that the MDL wedge starts at first.
        b.first = stereo.swapped ? second->second : first->second;
        b.second = stereo.swapped ? first->second : second->second;
        b.type = bond->orderValue();
        b.stereo = stereo.stereo;
        structure.bonds.push_back(b);
    }
    for (uint32_t index : molecule.indicesOfKind(kindGroup)) {
        refhost::refGroup_c* group = molecule.group(index);
        // Any group of the chiral-flag type sets the flag, and several of them count as one.
        if (group && group->typeCodeValue() == groupChiralFlag)
            structure.chiral = true;
    }
    return structure;
}

}  // namespace molfile_n
