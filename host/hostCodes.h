#pragma once
// The numbers the host gives a meaning to, each named once: kinds of its
// object index space, atom kinds and counts, the radical, wedge and
// double-bond codes, group types and attribute groups and keys. The driver,
// the converter, the tests and the benchmarks all take them from here. The
// helpers are constexpr: they sit on paths every atom and bond takes.

#include <cstdint>

// Kind codes of the host's 32-bit object index space.
enum : int32_t {
    kindAtom = 21,
    kindBond = 22,
    kindGroup = 24,
    // Two more kinds whose objects are atoms. What sets them apart from kind
    // 21 is the host's own and not known here, so they keep their numbers.
    kindOtherAtom45 = 45,
    kindOtherAtom51 = 51,
};

// The kinds whose objects are atoms, in the order the writer asks for them.
constexpr int32_t atomObjectKinds[] = {kindAtom, kindOtherAtom51, kindOtherAtom45};

constexpr bool isAtomObjectKind(int32_t kind) {
    for (const int32_t atomKind : atomObjectKinds)
        if (kind == atomKind) return true;
    return false;
}

// atom_c::kind(): 0 and 2 are atoms the driver writes; every other kind is
// refused. The reference host gives an element kind 0, and the converter
// marks query and pseudo atoms with kind 1.
enum : int32_t {
    atomKindElement = 0,
    atomKindQuery = 1,
    // Written like an element; what else the host means by kind 2 is not
    // known, so it keeps its number.
    atomKind2 = 2,
};

constexpr bool isWritableAtomKind(int32_t kind) { return kind == atomKindElement || kind == atomKind2; }

// Count codes of atom_c::count and atom_c::setCount.
enum : int32_t {
    countImplicitH = 2,          // implicit hydrogens of no particular isotope
    countImplicit1H = 5,         // implicit protium
    countImplicit2H = 8,         // implicit deuterium
    countImplicit3H = 11,        // implicit tritium
    countRadicalElectrons = 16,  // see hostRadical_c
    countTavrelH = 27,           // the host's own hydrogen count, for AddTavrelH
};

// Radicals as the InChI library and MDL molfiles number them.
enum : int32_t {
    radicalNone = 0,
    radicalSinglet = 1,
    radicalDoublet = 2,
    radicalTriplet = 3,
};

// How the host holds a radical: count(countRadicalElectrons) electrons, and
// for two electrons the multiplicity, 1 for a singlet and 3 for a triplet.
// Zero stands for "not set".
struct hostRadical_c {
    int32_t electrons = 0;
    int32_t multiplicity = 0;
};

constexpr hostRadical_c hostRadicalOf(int32_t radical) {
    switch (radical) {
    case radicalSinglet: return {2, 1};
    case radicalDoublet: return {1, 0};
    case radicalTriplet: return {2, 3};
    default: return {};
    }
}

// Whether the electron count leaves the radical open until the multiplicity
// is known; only then need the host be asked for it.
constexpr bool radicalNeedsMultiplicity(int32_t electrons) { return electrons == 2; }

// The radical of a host atom; whatever matches none of the three is none.
constexpr int32_t radicalOf(int32_t electrons, int32_t multiplicity) {
    if (electrons == 1) return radicalDoublet;
    if (!radicalNeedsMultiplicity(electrons)) return radicalNone;
    if (multiplicity == 1) return radicalSinglet;
    if (multiplicity == 3) return radicalTriplet;
    return radicalNone;
}

// Gives a host atom (any model with setMultiplicity and setCount) the
// radical: the multiplicity first, then the electrons; no call for none.
template <class Atom>
void setHostRadical(Atom& atom, int32_t radical) {
    const hostRadical_c codes = hostRadicalOf(radical);
    if (codes.multiplicity != 0) atom.setMultiplicity(codes.multiplicity);
    if (codes.electrons != 0) atom.setCount(countRadicalElectrons, codes.electrons);
}

// Wedge codes of bond_c::wedge and setWedge: 1 up, 2 down and 3 either, seen
// from the bond's first end; 6, 7 and 8 the same seen from its second end.
// The host also gives 12 and 13, which read like 1 and 6; what sets them apart
// from 1 and 6 is not known, so they keep their numbers. 0: no wedge.
enum : int32_t {
    wedgeNone = 0,
    wedgeUp = 1, wedgeDown = 2, wedgeEither = 3,
    wedgeUpFromSecondEnd = 6, wedgeDownFromSecondEnd = 7, wedgeEitherFromSecondEnd = 8,
    wedgeUp12 = 12, wedgeUpFromSecondEnd13 = 13,
};

enum class wedgeDirection_e : int8_t { none, up, down, either, unknown };

// A wedge code taken apart: the direction, and whether it is seen from the
// bond's second end. A code without a meaning reads as unknown.
struct wedgeReading_c {
    wedgeDirection_e direction = wedgeDirection_e::unknown;
    bool fromSecondEnd = false;
};

constexpr wedgeReading_c readWedge(int32_t code) {
    switch (code) {
    case wedgeNone: return {wedgeDirection_e::none, false};
    case wedgeUp:
    case wedgeUp12: return {wedgeDirection_e::up, false};
    case wedgeDown: return {wedgeDirection_e::down, false};
    case wedgeEither: return {wedgeDirection_e::either, false};
    case wedgeUpFromSecondEnd:
    case wedgeUpFromSecondEnd13: return {wedgeDirection_e::up, true};
    case wedgeDownFromSecondEnd: return {wedgeDirection_e::down, true};
    case wedgeEitherFromSecondEnd: return {wedgeDirection_e::either, true};
    default: return {};
    }
}

// The code of a wedge, seen from the bond's first or second end; none and
// unknown give wedgeNone.
constexpr int32_t wedgeCode(wedgeDirection_e direction, bool fromSecondEnd) {
    switch (direction) {
    case wedgeDirection_e::up: return fromSecondEnd ? wedgeUpFromSecondEnd : wedgeUp;
    case wedgeDirection_e::down: return fromSecondEnd ? wedgeDownFromSecondEnd : wedgeDown;
    case wedgeDirection_e::either: return fromSecondEnd ? wedgeEitherFromSecondEnd : wedgeEither;
    default: return wedgeNone;
    }
}

// Double-bond codes of bond_c::doubleStereo and setDoubleStereo.
enum : int32_t {
    doubleStereoNone = 0,
    doubleStereoEither = 3,
};

// bond_c::setStereoFlag: a wedge of a structure that is not marked chiral.
enum : int32_t { stereoFlagNotChiral = 2 };

// Group types (group_c::typeCode) of the chiral flag: type 12 sets it, the
// types 15, 16 and 17 neither set nor clear it, and every other type clears it.
enum : int32_t { groupChiralFlag = 12 };
constexpr int32_t groupsKeepingChiralFlag[] = {15, 16, 17};

constexpr bool keepsChiralFlag(int32_t typeCode) {
    for (const int32_t kept : groupsKeepingChiralFlag)
        if (typeCode == kept) return true;
    return false;
}

// Attribute groups and keys the driver declares; the high byte of a key is
// the group it belongs to. Group 0x65 says what the format is; group 10
// that the structure has coordinates, and whether they are 3D.
enum : int32_t {
    attributeGroupFormat = 0x65,
    attributeKeyFormat = 0x6501,  // 1: this format
    attributeGroupCoordinates = 10,
    attributeKeyCoordinates = 0x0A01,  // 1: the structure has coordinates
    attributeKeyThreeD = 0x0A02,       // whether they are 3D
};
