/*
 * Turns fuzzer bytes into a reference-host molecule plus the host conduct a run should follow, and
 * turns a molecule back into such bytes. buildFromRecipe reads one opcode byte at a time through
 * recipeReader_c and hands each operation's operands either to the molecule or to the returned
 * hostConduct_c. recipeOf walks the molecule's objects in index order and emits matching
 * operations through recipeWriter_c. The reader never fails, so any input, however short, builds
 * something. Reader and writer must agree on opcode values, field bits, the order of optional
 * fields and the width of each value.
 */
#include "fuzz/moleculeRecipe.h"

#include <cstring>

#include "refhost/elements.h"
#include "refhost/refMolecule.h"

namespace fuzz_n {

namespace {

using refhost::refMolecule_c;

// An opcode byte is taken modulo opcodeCount, so every byte value selects some operation; for
// example byte 10 gives 10 % 8 = 2, opBond. The writer emits these values unchanged, since they
// are already below opcodeCount.
enum opcode_e : uint8_t {
    opAtom,
    opMissingAtom,
    opBond,
    opGroup,
    opPhantomNeighbour,
    opHostThrows,
    opOptions,
    opFailingAttributes,
    opcodeCount,
};

// Bits of an atom's fields byte. Each set bit adds an optional value after that byte, read and
// written in ascending bit order, so a fields byte of 6 is followed by a charge byte and then a
// two-byte isotope.
enum atomField_e : uint8_t {
    fieldCoordinates = 1,
    fieldCharge = 2,
    fieldIsotope = 4,
    fieldRadical = 8,
    fieldValence = 16,
    fieldCounts = 32,
    fieldKind = 64,
};

// Symbol selectors below this byte name an element by atomic number (0: the
// empty symbol); from it on, the low nibble is the length of a raw symbol.
constexpr uint8_t rawSymbol = 0xF0;

// Neighbour indices a phantom may name: past the molecule, but not so far that
// the host's own set would take gigabytes.
constexpr uint32_t phantomReach = 65536;

// Hydrogen counts carried under fieldCounts, one byte each; reader and writer walk this same
// array, so its order is the order of the bytes.
const int32_t countCodes[] = {countImplicitH, countImplicit1H, countImplicit2H, countImplicit3H, countTavrelH};

// Bit i of the options word adds optionWords[i]; the sixteen words cover all sixteen bits.
const char* const optionWords[] = {
    "SUCF", "ChiralFlagOn", "ChiralFlagOff", "AUXNONE", "AddTavrelH", "FixedH", "RecMet", "SNon",
    "SRel", "SRac", "SUU", "DoNotAddH", "NEWPS", "sucf", "\t", "SLUUD",
};

// Consumes the recipe bytes front to back. Once they run out, every read yields zero instead of
// failing, so a truncated operation still completes with zero operands; wider values are built
// from repeated u8 calls.
class recipeReader_c {
public:
    recipeReader_c(const uint8_t* data, size_t size) : data_(data), left_(size) {}
    bool more() const { return left_ != 0; }
    uint8_t u8() {
        if (left_ == 0) return 0;
        --left_;
        return *data_++;
    }
    int8_t i8() { return static_cast<int8_t>(u8()); }
    uint16_t u16() { return static_cast<uint16_t>(u8() | (u8() << 8)); }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    uint32_t u32() { return u16() | (static_cast<uint32_t>(u16()) << 16); }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    // Reinterprets eight bytes as a double, so recipe bytes can yield any bit pattern, NaNs and
    // infinities among them.
    double f64() {
        const uint64_t bits = u32() | (static_cast<uint64_t>(u32()) << 32);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    const uint8_t* data_;
    size_t left_;
};

// Picks an atom kind from the selector modulo 4: 1 and 2 pick the two other kinds, while 0 and 3
// give a plain atom. kindSelector writes only 0, 1 or 2 back.
int32_t atomKind(uint8_t selector) {
    switch (selector % 4) {
    case 1: return kindOtherAtom45;
    case 2: return kindOtherAtom51;
    default: return kindAtom;
    }
}

// Below rawSymbol the selector is wrapped modulo maxAtomicNumber + 1, and a null symbol from
// elementSymbol becomes the empty string. From rawSymbol on, the next selector - 0xF0 bytes are
// the raw text, so 0xF3 reads three bytes.
std::string symbol(recipeReader_c& in) {
    const uint8_t selector = in.u8();
    if (selector < rawSymbol) {
        const char* element = refhost::elementSymbol(selector % (refhost::maxAtomicNumber + 1));
        return element ? element : "";
    }
    std::string raw;
    for (int n = selector - rawSymbol; n > 0; --n) raw += static_cast<char>(in.u8());
    return raw;
}

void readAtom(recipeReader_c& in, refMolecule_c& molecule) {
    const int32_t kind = atomKind(in.u8());
    const std::string text = symbol(in);
    refhost::refAtom_c& atom = *molecule.atom(molecule.newAtom(text.c_str(), kind));
    const uint8_t fields = in.u8();
    if (fields & fieldCoordinates) {
        // One declaration with three initialisers reads x, y and z in that order, because
        // init-declarators are sequenced.
        const double x = in.f64(), y = in.f64(), z = in.f64();
        atom.place(x, y, z);
    }
    if (fields & fieldCharge) atom.setCharge(in.i8());
    if (fields & fieldIsotope) atom.setIsotopeMass(in.i16());
    // Radical count and multiplicity travel together under one bit.
    if (fields & fieldRadical) {
        atom.setCount(countRadicalElectrons, in.i8());
        atom.setMultiplicity(in.i8());
    }
    if (fields & fieldValence) atom.setValence(in.i8());
    if (fields & fieldCounts)
        for (int32_t code : countCodes) atom.setCount(code, in.i8());
    if (fields & fieldKind) atom.setKind(in.i8());
}

// The endpoints are read in statements of their own before the call, which fixes the byte order;
// the operands of one call are evaluated in unspecified order.
void readBond(recipeReader_c& in, refMolecule_c& molecule) {
    const uint32_t first = in.u16();
    const uint32_t second = in.u16();
    refhost::refBond_c& bond = *molecule.bond(molecule.newBond(first, second, in.i8()));
    bond.setWedge(in.i8());
    bond.setDoubleStereo(in.i8());
}

// The atom index is consumed even when it names no atom, so the bytes that follow stay aligned.
// The neighbour wraps into [0, objectCount + phantomReach): with 10 objects, a u32 of 70000 gives
// 70000 % 65546 = 4454.
void readPhantom(recipeReader_c& in, refMolecule_c& molecule) {
    refhost::refAtom_c* atom = molecule.atom(in.u16());
    const uint32_t neighbour = in.u32() % (molecule.objectCount() + phantomReach);
    if (atom) atom->addPhantomNeighbour(neighbour);
}

// Joins the selected words with single spaces; for example, words = 9 (bits 0 and 3) gives SUCF
// AUXNONE.
std::string options(uint16_t words) {
    std::string text;
    for (unsigned i = 0; i < sizeof optionWords / sizeof optionWords[0]; ++i)
        if (words & (1u << i)) text += std::string(text.empty() ? "" : " ") + optionWords[i];
    return text;
}

// Writer side of the recipe.
class recipeWriter_c {
public:
    void u8(uint8_t v) { bytes_ += static_cast<char>(v); }
    void u16(uint16_t v) {
        u8(static_cast<uint8_t>(v));
        u8(static_cast<uint8_t>(v >> 8));
    }
    void u32(uint32_t v) {
        u16(static_cast<uint16_t>(v));
        u16(static_cast<uint16_t>(v >> 16));
    }
    void f64(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        u32(static_cast<uint32_t>(bits));
        u32(static_cast<uint32_t>(bits >> 32));
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Inverse of atomKind: returns 1 or 2 when the index is listed under the matching kind, and 0
// otherwise, scanning each list on every call.
uint8_t kindSelector(refMolecule_c& molecule, uint32_t index) {
    for (uint32_t i : molecule.indicesOfKind(kindOtherAtom45))
        if (i == index) return 1;
    for (uint32_t i : molecule.indicesOfKind(kindOtherAtom51))
        if (i == index) return 2;
    return 0;
}

// A symbol spelled exactly as the element table spells it goes out as its atomic number. Anything
// else goes out raw, cut to 15 bytes, the most a selector's low nibble can count.
void writeSymbol(recipeWriter_c& out, const std::string& text) {
    const int element = refhost::atomicNumberOf(text.c_str());
    if (element != 0 && text == refhost::elementSymbol(element)) {
        out.u8(static_cast<uint8_t>(element));
        return;
    }
    const size_t length = text.size() < 15 ? text.size() : 15;
    out.u8(static_cast<uint8_t>(rawSymbol + length));
    for (size_t i = 0; i < length; ++i) out.u8(static_cast<uint8_t>(text[i]));
}

// Always sets fieldCoordinates, and sets every other bit only when its value differs from the
// default (zero, or valenceNotSet). It then writes the values in the order readAtom reads them.
void writeAtom(recipeWriter_c& out, refMolecule_c& molecule, uint32_t index) {
    refhost::refAtom_c& atom = *molecule.atom(index);
    out.u8(opAtom);
    out.u8(kindSelector(molecule, index));
    writeSymbol(out, atom.symbolText());
    bool counts = false;
    for (int32_t code : countCodes) counts = counts || atom.countValue(code) != 0;
    uint8_t fields = fieldCoordinates;
    if (atom.chargeValue() != 0) fields |= fieldCharge;
    if (atom.isotopeValue() != 0) fields |= fieldIsotope;
    if (atom.countValue(countRadicalElectrons) != 0) fields |= fieldRadical;
    if (atom.valenceValue() != atom_c::valenceNotSet) fields |= fieldValence;
    if (counts) fields |= fieldCounts;
    if (atom.kindValue() != 0) fields |= fieldKind;
    out.u8(fields);
    out.f64(atom.x());
    out.f64(atom.y());
    out.f64(atom.z());
    // Values are narrowed to the widths readAtom reads: one byte each, and two bytes for the
    // isotope.
    if (fields & fieldCharge) out.u8(static_cast<uint8_t>(atom.chargeValue()));
    if (fields & fieldIsotope) out.u16(static_cast<uint16_t>(atom.isotopeValue()));
    if (fields & fieldRadical) {
        out.u8(static_cast<uint8_t>(atom.countValue(countRadicalElectrons)));
        out.u8(static_cast<uint8_t>(atom.multiplicityValue()));
    }
    if (fields & fieldValence) out.u8(static_cast<uint8_t>(atom.valenceValue()));
    if (fields & fieldCounts)
        for (int32_t code : countCodes) out.u8(static_cast<uint8_t>(atom.countValue(code)));
    if (fields & fieldKind) out.u8(static_cast<uint8_t>(atom.kindValue()));
}

// Endpoints are narrowed to 16 bits to match the u16 reads in readBond.
void writeBond(recipeWriter_c& out, refhost::refBond_c& bond) {
    out.u8(opBond);
    out.u16(static_cast<uint16_t>(bond.first()));
    out.u16(static_cast<uint16_t>(bond.second()));
    out.u8(static_cast<uint8_t>(bond.orderValue()));
    out.u8(static_cast<uint8_t>(bond.wedgeValue()));
    out.u8(static_cast<uint8_t>(bond.doubleStereoValue()));
}

}  // namespace

// Replays operations until the bytes run out. A later opHostThrows, opOptions or
// opFailingAttributes overwrites an earlier one, so only the last of each counts; throwKind is
// folded into 0 to 3.
hostConduct_c buildFromRecipe(const uint8_t* data, size_t size, refMolecule_c& molecule) {
    hostConduct_c conduct;
    recipeReader_c in(data, size);
    while (in.more()) {
        switch (in.u8() % opcodeCount) {
        case opAtom: readAtom(in, molecule); break;
        case opMissingAtom: molecule.newMissingAtom(atomKind(in.u8())); break;
        case opBond: readBond(in, molecule); break;
        case opGroup: molecule.newGroup(in.i8()); break;
        case opPhantomNeighbour: readPhantom(in, molecule); break;
        case opHostThrows:
            conduct.throwAtCall = in.u16();
            conduct.throwKind = in.u8() % 4;
            conduct.throwCode = in.i32();
            break;
        case opOptions: conduct.options = options(in.u16()); break;
        case opFailingAttributes: conduct.failingAttributes = in.u8(); break;
        }
    }
    return conduct;
}

// Emits one operation per object in index order: an atom, a bond, or a group with its type code as
// one byte. An index that holds none of these becomes a missing atom with its kind selector.
std::string recipeOf(refMolecule_c& molecule) {
    recipeWriter_c out;
    for (uint32_t i = 0; i < molecule.objectCount(); ++i) {
        if (molecule.atom(i)) {
            writeAtom(out, molecule, i);
        } else if (refhost::refBond_c* bond = molecule.bond(i)) {
            writeBond(out, *bond);
        } else if (refhost::refGroup_c* group = molecule.group(i)) {
            out.u8(opGroup);
            out.u8(static_cast<uint8_t>(group->typeCodeValue()));
        } else {
            out.u8(opMissingAtom);
            out.u8(kindSelector(molecule, i));
        }
    }
    return out.bytes();
}

}  // namespace fuzz_n
