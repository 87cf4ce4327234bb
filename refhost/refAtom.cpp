// Atoms of the reference host. Each operation of the host interface reports
// itself through the molecule before it does its work; the builder methods in
// the header do not.
#include <cstring>
#include <vector>

#include "refhost/elements.h"
#include "refhost/refMolecule.h"
#include "refhost/setFill.h"

namespace refhost {

int32_t refAtom_c::countValue(int32_t code) const
{
    const int slot = countSlot(code);
    return slot >= 0 ? counts_[slot] : 0;
}

void refAtom_c::assignSymbol(const char* text)
{
    if (text == nullptr)
        text = "";
    size_t length = 0;
    while (length < shortSymbolRoom && text[length] != '\0')
        ++length;
    if (length < shortSymbolRoom) {
        std::memmove(symbolShort_, text, length + 1);  // the text may be this very one
        longSymbol_ = false;
        symbolLong_.reset();
        return;
    }
    const size_t bytes = std::strlen(text) + 1;
    std::unique_ptr<char[]> copy(new char[bytes]);
    std::memcpy(copy.get(), text, bytes);
    symbolLong_ = std::move(copy);
    longSymbol_ = true;
}

void refAtom_c::addPhantomNeighbour(uint32_t index)
{
    molecule_.addPhantom(index_, index);
    hasPhantoms_ = true;
}

// Writes.
void refAtom_c::setCharge(int32_t charge)
{
    operation("setCharge", charge, 0, 0, [this, charge] { charge_ = charge; });
}

void refAtom_c::setIsotopeMass(int32_t mass)
{
    operation("setIsotopeMass", mass, 0, 0, [this, mass] { isotope_ = mass; });
}

void refAtom_c::setMultiplicity(int32_t multiplicity)
{
    operation("setMultiplicity", multiplicity, 0, 0, [this, multiplicity] { multiplicity_ = multiplicity; });
}

void refAtom_c::setX(float v) { operation("setX", 0, 0, v, [this, v] { x_ = v; }); }
void refAtom_c::setY(float v) { operation("setY", 0, 0, v, [this, v] { y_ = v; }); }
void refAtom_c::setZ(float v) { operation("setZ", 0, 0, v, [this, v] { z_ = v; }); }

void refAtom_c::setSymbol(const char* symbol)
{
    operation("setSymbol", 0, 0, 0, [this, symbol] { assignSymbol(symbol); });
}

void refAtom_c::setCount(int32_t code, int32_t n)
{
    operation("setCount", code, n, 0, [this, code, n] {
        const int slot = countSlot(code);
        if (slot >= 0)
            counts_[slot] = n;
    });
}

// Reads.
int32_t refAtom_c::kind() { return operation("kind", 0, 0, 0, [this] { return kind_; }); }
uint32_t refAtom_c::index() { return operation("index", 0, 0, 0, [this] { return index_; }); }
int32_t refAtom_c::charge() { return operation("charge", 0, 0, 0, [this] { return charge_; }); }
int32_t refAtom_c::isotopeMass() { return operation("isotopeMass", 0, 0, 0, [this] { return isotope_; }); }
int32_t refAtom_c::multiplicity() { return operation("multiplicity", 0, 0, 0, [this] { return multiplicity_; }); }
const char* refAtom_c::symbol() { return operation("symbol", 0, 0, 0, [this] { return symbolCStr(); }); }
int32_t refAtom_c::valence() { return operation("valence", 0, 0, 0, [this] { return valence_; }); }
double refAtom_c::x2D() { return operation("x2D", 0, 0, 0, [this] { return x_; }); }
double refAtom_c::y2D() { return operation("y2D", 0, 0, 0, [this] { return y_; }); }
double refAtom_c::x3D() { return operation("x3D", 0, 0, 0, [this] { return x_; }); }
double refAtom_c::y3D() { return operation("y3D", 0, 0, 0, [this] { return y_; }); }
double refAtom_c::z3D() { return operation("z3D", 0, 0, 0, [this] { return z_; }); }

int32_t refAtom_c::count(int32_t code)
{
    return operation("count", code, 0, 0, [this, code] { return countValue(code); });
}

int32_t refAtom_c::atomicNumber()
{
    // Looked up when asked, which the driver does only for isotopes given as
    // a shift, rather than with every symbol set.
    return operation("atomicNumber", 0, 0, 0, [this] { return atomicNumberOf(symbolCStr()); });
}

// Sets: a kind other than the one the operation lists is an empty set.
bitSet_c& refAtom_c::relatedSet(bitSet_c& set, int32_t kind)
{
    return operation("relatedSet", kind, 0, 0, [this, &set, kind]() -> bitSet_c& {
        if (kind == kindBond)
            fillBonds(set);
        else
            fillSet(set, nullptr, 0);
        return set;
    });
}

bitSet_c& refAtom_c::neighbours(bitSet_c& set, int32_t kind)
{
    return operation("neighbours", kind, 0, 0, [this, &set, kind]() -> bitSet_c& {
        if (kind != kindAtom)
            fillSet(set, nullptr, 0);
        else if (hasPhantoms_ || !neighbourSet_.fillInto(set))
            fillNeighboursFromBonds(set);
        return set;
    });
}

bitSet_c& refAtom_c::fillNeighboursFromBonds(bitSet_c& set) const
{
    const auto otherEnd = [this](uint32_t bond) { return molecule_.bond(bond)->other(index_); };
    // Into a buffer on the stack; only an atom with phantoms, or with more
    // bonds than the buffer holds, gathers its neighbours on the heap.
    constexpr size_t buffered = 32;
    if (!hasPhantoms_ && bonds_.size() <= buffered) {
        uint32_t others[buffered];
        size_t n = 0;
        for (uint32_t b : bonds_)
            others[n++] = otherEnd(b);
        fillSet(set, others, static_cast<uint32_t>(n));
        return set;
    }
    std::vector<uint32_t> others;
    others.reserve(bonds_.size());
    for (uint32_t b : bonds_)
        others.push_back(otherEnd(b));
    molecule_.appendPhantoms(index_, others);
    fillSet(set, others.data(), static_cast<uint32_t>(others.size()));
    return set;
}

}  // namespace refhost
