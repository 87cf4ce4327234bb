#include "write/inputAtomTable.h"

#include <iterator>
#include <new>

#include "containers/bitSet_c.h"
#include "driver/driverErrors.h"
#include "driver/inchiLibrary.h"
#include "host/hostCodes.h"
#include "host/molecule_c.h"
#include "write/inchiAtomArray.h"
#include "write/inputAtomFiller.h"
#include "write/threeDRule.h"

namespace InChI_n {

namespace {

// Calls visit(index) for every member of the set in ascending order.
template <class Visit>
void forEachMember(const bitSet_c& set, Visit visit) {
    uint32_t index = 0;
    for (bool more = set.nextSetBit(0, index); more; more = set.nextSetBit(index + 1, index)) {
        visit(index);
    }
}

// Union of the kinds of atom objects, asked for in their order.
void collectAtoms(molecule_c& molecule, bitSet_c& atoms) {
    molecule.objectsOfKind(atoms, atomObjectKinds[0]);
    for (size_t k = 1; k < std::size(atomObjectKinds); ++k) {
        bitSet_c more;
        molecule.objectsOfKind(more, atomObjectKinds[k]);
        atoms.assignOr(atoms, more);
    }
}

// The first 3D atom decides; a missing atom met before it is refused, since
// the coordinates of the whole molecule cannot be judged without it.
bool isThreeD(molecule_c& molecule, const bitSet_c& atoms) {
    uint32_t index = 0;
    for (bool more = atoms.nextSetBit(0, index); more; more = atoms.nextSetBit(index + 1, index)) {
        atom_c* atom = molecule.atomAt(index);
        if (!atom) throw badAtom_c();
        if (zMakesThreeD(atom->z3D())) return true;
    }
    return false;
}

}  // namespace

void buildInputAtoms(molecule_c& molecule, inchi_Input& input, bool addTavrelH) {
    bitSet_c atoms;
    collectAtoms(molecule, atoms);
    const uint32_t count = atoms.bitCount();
    // num_atoms would wrap; refused like an array that cannot be had.
    if (count > maxInputAtoms) throw std::bad_alloc();
    inchiAtomArray_c records(count);
    const recordsByAtom_c recordsByAtom(atoms);
    const bool is3D = isThreeD(molecule, atoms);
    inputAtomFiller_c filler(molecule, recordsByAtom, addTavrelH, is3D);
    bool skipped = false;
    // An ascending walk: the k-th member visited has rank k in the set, which
    // is its record index in recordsByAtom.
    uint32_t record = 0;
    forEachMember(atoms, [&](uint32_t index) {
        atom_c* atom = molecule.atomAt(index);
        if (!atom) {
            skipped = true;
        } else {
            if (!isWritableAtomKind(atom->kind())) throw badAtom_c();
            filler.fill(atom, records[record]);
        }
        ++record;
    });
    // A skipped member leaves a record nothing wrote; the library must not read it.
    if (skipped) throw badAtom_c();
    input.num_atoms = static_cast<AT_NUM>(count);
    input.atom = records.release();
}

void fillInputAtom(molecule_c& molecule, atom_c* atom, inchi_Atom& record,
                   const recordsByAtom_c& recordsByAtom, bool addTavrelH, bool is3D) {
    inputAtomFiller_c(molecule, recordsByAtom, addTavrelH, is3D).fill(atom, record);
}

bond_c* findBond(molecule_c& molecule, atom_c& atom, uint32_t neighbourIndex) {
    const bitSet_c noAtoms;
    const recordsByAtom_c noRecords(noAtoms);
    return inputAtomFiller_c(molecule, noRecords, false, false).findBond(atom, neighbourIndex);
}

S_CHAR hostToInchiStereo(atom_c& atom, bond_c& bond) {
    if (bond.order() == INCHI_BOND_TYPE_DOUBLE) {
        return bond.doubleStereo() == doubleStereoEither ? INCHI_BOND_STEREO_DOUBLE_EITHER : INCHI_BOND_STEREO_NONE;
    }
    // atomIndexAt before index: one host call per statement keeps their order.
    const uint32_t firstEnd = bond.atomIndexAt(0);
    const bool atFirstEnd = firstEnd == atom.index();
    const wedgeReading_c wedge = readWedge(bond.wedge());
    S_CHAR seenFromItsStart = INCHI_BOND_STEREO_NONE;
    switch (wedge.direction) {
    case wedgeDirection_e::none: return INCHI_BOND_STEREO_NONE;
    case wedgeDirection_e::up: seenFromItsStart = INCHI_BOND_STEREO_SINGLE_1UP; break;
    case wedgeDirection_e::down: seenFromItsStart = INCHI_BOND_STEREO_SINGLE_1DOWN; break;
    case wedgeDirection_e::either: seenFromItsStart = INCHI_BOND_STEREO_SINGLE_1EITHER; break;
    default: throw badBondType_c();
    }
    // The library's 1-codes are seen from the record's own atom, its 2-codes
    // (the negatives) from the neighbour.
    const bool seenFromAtom = wedge.fromSecondEnd != atFirstEnd;
    return static_cast<S_CHAR>(seenFromAtom ? seenFromItsStart : -seenFromItsStart);
}

}  // namespace InChI_n
