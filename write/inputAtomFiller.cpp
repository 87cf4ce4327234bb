#include "write/inputAtomFiller.h"

#include <cstddef>
#include <cstring>

#include "containers/setMembers.h"
#include "driver/driverErrors.h"
#include "driver/inchiLibrary.h"
#include "host/hostCodes.h"
#include "host/molecule_c.h"
#include "write/writeRefusals.h"

namespace InChI_n {

namespace {

// The multiplicity is asked only when the electrons leave the radical open.
S_CHAR recordRadical(atom_c& atom) {
    const int32_t electrons = atom.count(countRadicalElectrons);
    const int32_t multiplicity = radicalNeedsMultiplicity(electrons) ? atom.multiplicity() : 0;
    return static_cast<S_CHAR>(radicalOf(electrons, multiplicity));
}

// elname holds at most ATOM_EL_LEN - 1 characters and its terminator; a
// longer symbol is refused, and the record it was copied into with it.
void copySymbol(atom_c& atom, inchi_Atom& record) {
    const char* symbol = atom.symbol();
    if (!symbol) throw badAtom_c();
    for (size_t i = 0; i < ATOM_EL_LEN; ++i) {
        record.elname[i] = symbol[i];
        if (symbol[i] == '\0') return;
    }
    throw badAtom_c();
}

// The library makes the hydrogens of a metal it disconnects into atoms of
// their own, and from about 43 hydrogens and bonds at one atom 1.03 then writes
// past a buffer on its stack and ends the process (1.07 refuses such an atom
// itself). No atom holds more than MAXVAL neighbours in a record, and none of
// a real structure carries more hydrogens and bonds together than that, so
// such an atom is refused, whatever its element, before the library sees it.
void refuseCrowdedAtom(const inchi_Atom& record) {
    int attached = record.num_bonds;
    for (const S_CHAR hydrogens : record.num_iso_H)
        if (hydrogens > 0) attached += hydrogens;
    if (!attachedCountAccepted(attached)) throw badAtom_c();
}

// Counts of implicit hydrogens below zero mean nothing, but for the -1 in
// num_iso_H[0] that asks for the library's own hydrogens, and the library
// takes them anyway: for a negative 1H, 2H or 3H count it reads past a block of
// its own heap and answers with an identifier made of uninitialised memory;
// for num_iso_H[0] below -1 beside isotopic hydrogens it reads past a block too
// or writes a formula that leaves them out, both as a success (alone, it is an
// error). Such an atom is refused.
void refuseNegativeHydrogenCounts(const inchi_Atom& record) {
    if (record.num_iso_H[0] < -1) throw badAtom_c();
    for (int isotope = 1; isotope < NUM_H_ISOTOPES + 1; ++isotope)
        if (record.num_iso_H[isotope] < 0) throw badAtom_c();
}

// An H+ without bonds or hydrogens is a bare proton to the library, which
// knows its isotopes only as the masses 1, 2 and 3 (or their shifts from the
// average mass): for another mass it drops or changes the isotope and answers
// success, and with 1.03, for some (25, 44, 300 among them), it corrupts its
// heap and the process ends in free(). Such a proton is refused.
void refuseUnknownProtonIsotope(const inchi_Atom& record) {
    // Every atom passes here: the charge is asked before the element's name.
    const bool bareProton = record.charge == 1 && record.num_bonds == 0 && record.num_iso_H[0] <= 0 &&
                            record.num_iso_H[1] == 0 && record.num_iso_H[2] == 0 && record.num_iso_H[3] == 0 &&
                            std::strcmp(record.elname, "H") == 0;
    if (!bareProton) return;
    const int mass = record.isotopic_mass;
    const bool massNumber = mass >= 0 && mass <= 3;
    const bool shift = mass >= ISOTOPIC_SHIFT_FLAG && mass <= ISOTOPIC_SHIFT_FLAG + 2;
    if (!massNumber && !shift) throw badAtom_c();
}

// The bond's stereo code as seen from the atom; badBondType_c for a wedge
// code without a mapping.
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

// -1 asks the library to add the implicit hydrogens itself.
int implicitHydrogens(atom_c& atom, bool addTavrelH, int orderSum) {
    // One host call per statement: the order of the calls is part of the
    // contract, and the operands of one expression have none.
    if (addTavrelH) {
        const int32_t tavrelH = atom.count(countTavrelH);
        return tavrelH + atom.count(countImplicitH);
    }
    const int32_t valence = atom.valence();
    if (valence == atom_c::valenceNotSet) return -1;
    const int32_t hydrogen1 = atom.count(countImplicit1H);
    const int32_t hydrogen2 = atom.count(countImplicit2H);
    const int32_t hydrogen3 = atom.count(countImplicit3H);
    return valence - orderSum - hydrogen1 - hydrogen2 - hydrogen3;
}

}  // namespace

inputAtomFiller_c::inputAtomFiller_c(molecule_c& molecule, const recordsByAtom_c& recordsByAtom, bool addTavrelH,
                                     bool is3D)
    : molecule_(molecule), recordsByAtom_(recordsByAtom), addTavrelH_(addTavrelH), is3D_(is3D) {}

void inputAtomFiller_c::fillInputAtom(atom_c* atom, inchi_Atom& record) {
    if (!atom) throw badAtom_c();
    if (is3D_) {
        record.x = atom->x3D();
        record.y = atom->y3D();
        record.z = atom->z3D();
    } else {
        record.x = atom->x2D();
        record.y = atom->y2D();
        record.z = 0.0;
    }
    record.charge = static_cast<S_CHAR>(atom->charge());
    record.radical = recordRadical(*atom);
    record.isotopic_mass = static_cast<AT_NUM>(atom->isotopeMass());
    copySymbol(*atom, record);
    const int orderSum = fillNeighbours(*atom, record);
    record.num_iso_H[0] = static_cast<S_CHAR>(implicitHydrogens(*atom, addTavrelH_, orderSum));
    record.num_iso_H[1] = static_cast<S_CHAR>(atom->count(countImplicit1H));
    record.num_iso_H[2] = static_cast<S_CHAR>(atom->count(countImplicit2H));
    record.num_iso_H[3] = static_cast<S_CHAR>(atom->count(countImplicit3H));
    refuseNegativeHydrogenCounts(record);
    refuseCrowdedAtom(record);
    refuseUnknownProtonIsotope(record);
}

int inputAtomFiller_c::fillNeighbours(atom_c& atom, inchi_Atom& record) {
    neighbours_.reset();
    atom.neighbours(neighbours_, kindAtom);
    const uint32_t count = neighbours_.bitCount();
    if (!neighbourCountFitsRecord(count)) throw badAtom_c();
    record.num_bonds = static_cast<AT_NUM>(count);
    int orderSum = 0;
    uint32_t i = 0;
    forEachMember(neighbours_, [&](uint32_t neighbour) {
        bond_c* bond = findBond(atom, neighbour);
        // Without the shared bond there is no order to write, and without a
        // record index the neighbour would point at a record nobody fills.
        if (!bond) throw badAtom_c();
        if (!recordsByAtom_.find(neighbour, record.neighbor[i])) throw badAtom_c();
        const int32_t order = bond->order();
        if (!isWritableBondOrder(order)) throw badBondType_c();
        record.bond_type[i] = static_cast<S_CHAR>(order);
        record.bond_stereo[i] = hostToInchiStereo(atom, *bond);
        orderSum += order;
        ++i;
    });
    return orderSum;
}

bond_c* inputAtomFiller_c::findBond(atom_c& atom, uint32_t neighbourIndex) {
    sharedBonds_.reset();
    atom.relatedSet(sharedBonds_, kindBond);
    neighbourBonds_.reset();
    molecule_.bondsOfAtom(neighbourBonds_, neighbourIndex);
    sharedBonds_.assignAnd(sharedBonds_, neighbourBonds_);
    uint32_t bondIndex = 0;
    if (!sharedBonds_.firstSetBit(bondIndex)) return nullptr;
    return molecule_.bondAt(bondIndex);
}

}  // namespace InChI_n
