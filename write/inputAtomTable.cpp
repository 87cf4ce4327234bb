#include "write/inputAtomTable.h"

#include <iterator>
#include <new>

#include "containers/bitSet_c.h"
#include "containers/setMembers.h"
#include "driver/driverErrors.h"
#include "driver/inchiLibrary.h"
#include "host/hostCodes.h"
#include "host/molecule_c.h"
#include "write/inchiAtomArray.h"
#include "write/inputAtomFiller.h"
#include "write/threeDRule.h"
#include "write/writeRefusals.h"

namespace InChI_n {

namespace {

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
// The host is asked for z once per atom.
bool isThreeD(molecule_c& molecule, const bitSet_c& atoms) {
    return anyMember(atoms, [&](uint32_t index) {
        atom_c* atom = molecule.atomAt(index);
        if (!atom) throw badAtom_c();
        return zMakesThreeD(atom->z3D());
    });
}

}  // namespace

void buildInputAtoms(molecule_c& molecule, inchi_Input& input, bool addTavrelH) {
    bitSet_c atoms;
    collectAtoms(molecule, atoms);
    const uint32_t count = atoms.bitCount();
    // num_atoms would wrap; refused like an array that cannot be had.
    if (!atomCountFitsRecord(count)) throw std::bad_alloc();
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
            filler.fillInputAtom(atom, records[record]);
        }
        ++record;
    });
    // A skipped member leaves a record nothing wrote; the library must not read it.
    if (skipped) throw badAtom_c();
    input.num_atoms = static_cast<AT_NUM>(count);
    input.atom = records.release();
}

}  // namespace InChI_n
