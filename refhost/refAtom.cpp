// Atoms of the reference host. Each operation of the host interface reports
// itself through the molecule before it does its work; the builder methods in
// the header do not.
#include <vector>

#include "refhost/elements.h"
#include "refhost/refMolecule.h"
#include "refhost/setFill.h"

namespace refhost {

refAtom_c::refAtom_c(refMolecule_c& molecule, uint32_t index) : molecule_(molecule), index_(index) {}

refAtom_c::refAtom_c(refMolecule_c& molecule, uint32_t index, const char* symbol)
    : molecule_(molecule), index_(index), symbol_(symbol)
{
}

int32_t refAtom_c::countValue(int32_t code) const
{
    const int slot = countSlot(code);
    return slot >= 0 ? counts_[slot] : 0;
}

void refAtom_c::addPhantomNeighbour(uint32_t index)
{
    molecule_.addPhantom(index_, index);
    hasPhantoms_ = true;
}

int32_t refAtom_c::kind()
{
    report("kind");
    return kind_;
}

uint32_t refAtom_c::index()
{
    report("index");
    return index_;
}

bitSet_c& refAtom_c::relatedSet(bitSet_c& set, int32_t kind)
{
    report("relatedSet", kind);
    if (kind == kindBond)
        fillBonds(set);
    else
        fillSet(set, nullptr, 0);
    return set;
}

int32_t refAtom_c::atomicNumber()
{
    report("atomicNumber");
    // Looked up when asked, which the driver does only for isotopes given as
    // a shift, rather than with every symbol set.
    return atomicNumberOf(symbol_.c_str());
}

void refAtom_c::setCharge(int32_t charge)
{
    report("setCharge", charge);
    charge_ = charge;
}

int32_t refAtom_c::charge()
{
    report("charge");
    return charge_;
}

void refAtom_c::setIsotopeMass(int32_t mass)
{
    report("setIsotopeMass", mass);
    isotope_ = mass;
}

int32_t refAtom_c::isotopeMass()
{
    report("isotopeMass");
    return isotope_;
}

void refAtom_c::setMultiplicity(int32_t multiplicity)
{
    report("setMultiplicity", multiplicity);
    multiplicity_ = multiplicity;
}

int32_t refAtom_c::multiplicity()
{
    report("multiplicity");
    return multiplicity_;
}

void refAtom_c::setCount(int32_t code, int32_t n)
{
    report("setCount", code, n);
    const int slot = countSlot(code);
    if (slot >= 0)
        counts_[slot] = n;
}

int32_t refAtom_c::count(int32_t code)
{
    report("count", code);
    return countValue(code);
}

void refAtom_c::setSymbol(const char* symbol)
{
    report("setSymbol");
    symbol_.assign(symbol);
}

const char* refAtom_c::symbol()
{
    report("symbol");
    return symbol_.c_str();
}

int32_t refAtom_c::valence()
{
    report("valence");
    return valence_;
}

void refAtom_c::setX(float v)
{
    report("setX", 0, 0, v);
    x_ = v;
}

double refAtom_c::x2D()
{
    report("x2D");
    return x_;
}

void refAtom_c::setY(float v)
{
    report("setY", 0, 0, v);
    y_ = v;
}

double refAtom_c::y2D()
{
    report("y2D");
    return y_;
}

void refAtom_c::setZ(float v)
{
    report("setZ", 0, 0, v);
    z_ = v;
}

double refAtom_c::x3D()
{
    report("x3D");
    return x_;
}

double refAtom_c::y3D()
{
    report("y3D");
    return y_;
}

double refAtom_c::z3D()
{
    report("z3D");
    return z_;
}

bitSet_c& refAtom_c::neighbours(bitSet_c& set, int32_t kind)
{
    report("neighbours", kind);
    if (kind != kindAtom)
        fillSet(set, nullptr, 0);
    else if (hasPhantoms_ || !neighbourSet_.fillInto(set))
        fillNeighboursFromBonds(set);
    return set;
}

bitSet_c& refAtom_c::fillNeighboursFromBonds(bitSet_c& set) const
{
    std::vector<uint32_t> others;
    others.reserve(bonds_.size());
    for (uint32_t b : bonds_)
        others.push_back(molecule_.bond(b)->other(index_));
    if (hasPhantoms_)
        molecule_.appendPhantoms(index_, others);
    fillSet(set, others.data(), static_cast<uint32_t>(others.size()));
    return set;
}

}  // namespace refhost
