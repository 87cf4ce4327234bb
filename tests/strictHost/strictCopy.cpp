/*
 * Copies a host molecule into a strict one using host calls alone. For each copied kind it asks
 * the source which indices hold that kind and records the kind at each index. It then rebuilds the
 * target index by index, so every object lands at the index it had. Bonds are made without
 * touching their ends' lists. A second pass, once every object exists, fills each atom's values,
 * including its bond and neighbour lists exactly as the source reports them.
 */
#include "strictCopy.h"

#include <vector>

#include "containers/bitSet_c.h"
#include "host/molecule_c.h"
#include "strictMolecule.h"

namespace strictHost_n {

namespace {

// The kinds asked for, in this order; an index reported under two kinds keeps the later one, since
// copyMolecule overwrites the table entry.
constexpr int32_t copiedKinds[] = {kindAtom, kindOtherAtom45, kindOtherAtom51, kindBond, kindGroup};

// The members a host left in the set, read from the record as the contract
// lays it out: bit 0x80 >> (i % 8) of byte i / 8, over `byteCount` bytes.
std::vector<uint32_t> members(const bitSet_c& set)
{
    std::vector<uint32_t> found;
    // A set left without storage reads as empty.
    if (set.words == nullptr) return found;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(set.words);
    // Yields ascending indices: with byteCount 1 and byte 0x41, masks 0x40 and 0x01 match, so the
    // members are 1 and 7.
    for (uint32_t i = 0; i < 8 * set.byteCount; ++i)
        if (bytes[i / 8] & (0x80u >> (i % 8))) found.push_back(i);
    return found;
}

std::vector<uint32_t> ofKind(molecule_c& source, int32_t kind)
{
    // A fresh record with no storage each time, since a strict target's filler reports a set that
    // still holds storage.
    bitSet_c set;
    return members(source.objectsOfKind(set, kind));
}

void copyAtomValues(atom_c& from, strictAtom_c& to)
{
    strictAtom_c::values_c& v = to.values();
    v.kind = from.kind();
    v.charge = from.charge();
    v.isotopeMass = from.isotopeMass();
    v.multiplicity = from.multiplicity();
    v.valence = from.valence();
    v.symbol = from.symbol();
    // Only nonzero counts go into the map, and a missing code reads as 0, so a reported 0 and an
    // absent code look the same.
    for (const int32_t code : {countImplicitH, countImplicit1H, countImplicit2H, countImplicit3H,
                               countRadicalElectrons, countTavrelH})
        if (const int32_t n = from.count(code)) v.counts[code] = n;
    // Coordinates come from the 3D accessors only.
    v.x = from.x3D();
    v.y = from.y3D();
    v.z = from.z3D();
    bitSet_c bonds;
    v.bonds = members(from.relatedSet(bonds, kindBond));
    bitSet_c neighbours;
    v.neighbours = members(from.neighbours(neighbours, kindAtom));
}

}  // namespace

void copyMolecule(molecule_c& source, strictMolecule_c& target)
{
    std::vector<int32_t> kinds;
    for (const int32_t kind : copiedKinds) {
        for (const uint32_t index : ofKind(source, kind)) {
            // Grows the table to the highest index seen; gaps no copied kind claimed stay kind 0.
            if (index >= kinds.size()) kinds.resize(index + 1, 0);
            kinds[index] = kind;
        }
    }
    // Walks indices in ascending order, because each new* call takes the next free index, so the
    // target index matches the source index.
    for (uint32_t index = 0; index < kinds.size(); ++index) {
        const int32_t kind = kinds[index];
        if (kind == kindBond) {
            bond_c* bond = source.bondAt(index);
            // A bond kind with no object still takes its index, as an empty slot of that kind.
            if (!bond) {
                target.newMissing(kind);
                continue;
            }
            // The atoms' lists are copied as the source reports them, below.
            strictBond_c& copy = *target.bond(target.newBond(bond->atomIndexAt(0), bond->atomIndexAt(1), false));
            copy.values().order = bond->order();
            copy.values().wedge = bond->wedge();
            copy.values().doubleStereo = bond->doubleStereo();
        } else if (kind == kindGroup) {
            target.newGroup(source.groupAt(index)->typeCode());
        } else if (kind != 0 && source.atomAt(index)) {
            target.newAtom(kind);
        } else {
            target.newMissing(kind);
        }
    }
    // target.atom is non-null only where newAtom ran above, which is where source.atomAt was
    // non-null.
    for (uint32_t index = 0; index < kinds.size(); ++index)
        if (strictAtom_c* atom = target.atom(index)) copyAtomValues(*source.atomAt(index), *atom);
}

}  // namespace strictHost_n
