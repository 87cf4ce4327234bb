// The strict host's atoms: plain values, every operation a host call.
#include <cstring>

#include "elementNumbers.h"
#include "strictMolecule.h"

namespace strictHost_n {

int32_t strictAtom_c::kind()
{
    molecule_.hostCall("kind");
    return values_.kind;
}

uint32_t strictAtom_c::index()
{
    molecule_.hostCall("index");
    return index_;
}

bitSet_c& strictAtom_c::relatedSet(bitSet_c& set, int32_t kind)
{
    molecule_.hostCall("relatedSet");
    molecule_.fill(set, kind == kindBond ? values_.bonds : std::vector<uint32_t>(), "relatedSet");
    return set;
}

int32_t strictAtom_c::atomicNumber()
{
    molecule_.hostCall("atomicNumber");
    return atomicNumberOfSymbol(values_.symbol);
}

void strictAtom_c::setCharge(int32_t charge)
{
    molecule_.hostCall("setCharge");
    values_.charge = charge;
}

int32_t strictAtom_c::charge()
{
    molecule_.hostCall("charge");
    return values_.charge;
}

void strictAtom_c::setIsotopeMass(int32_t mass)
{
    molecule_.hostCall("setIsotopeMass");
    values_.isotopeMass = mass;
}

int32_t strictAtom_c::isotopeMass()
{
    molecule_.hostCall("isotopeMass");
    return values_.isotopeMass;
}

void strictAtom_c::setMultiplicity(int32_t multiplicity)
{
    molecule_.hostCall("setMultiplicity");
    values_.multiplicity = multiplicity;
}

int32_t strictAtom_c::multiplicity()
{
    molecule_.hostCall("multiplicity");
    return values_.multiplicity;
}

void strictAtom_c::setCount(int32_t code, int32_t n)
{
    molecule_.hostCall("setCount");
    values_.counts[code] = n;
}

int32_t strictAtom_c::count(int32_t code)
{
    molecule_.hostCall("count");
    const auto found = values_.counts.find(code);
    return found == values_.counts.end() ? 0 : found->second;
}

void strictAtom_c::setSymbol(const char* symbol)
{
    molecule_.hostCall("setSymbol");
    values_.symbol = symbol ? symbol : "";
}

const char* strictAtom_c::symbol()
{
    molecule_.hostCall("symbol");
    return values_.symbol.c_str();
}

int32_t strictAtom_c::valence()
{
    molecule_.hostCall("valence");
    return values_.valence;
}

void strictAtom_c::setX(float v)
{
    molecule_.hostCall("setX");
    values_.x = v;
}

double strictAtom_c::x2D()
{
    molecule_.hostCall("x2D");
    return values_.x;
}

void strictAtom_c::setY(float v)
{
    molecule_.hostCall("setY");
    values_.y = v;
}

double strictAtom_c::y2D()
{
    molecule_.hostCall("y2D");
    return values_.y;
}

void strictAtom_c::setZ(float v)
{
    molecule_.hostCall("setZ");
    values_.z = v;
}

double strictAtom_c::x3D()
{
    molecule_.hostCall("x3D");
    return values_.x;
}

double strictAtom_c::y3D()
{
    molecule_.hostCall("y3D");
    return values_.y;
}

double strictAtom_c::z3D()
{
    molecule_.hostCall("z3D");
    return values_.z;
}

bitSet_c& strictAtom_c::neighbours(bitSet_c& set, int32_t kind)
{
    molecule_.hostCall("neighbours");
    molecule_.fill(set, kind == kindAtom ? values_.neighbours : std::vector<uint32_t>(), "neighbours");
    return set;
}

}  // namespace strictHost_n
