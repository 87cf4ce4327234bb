// The strict host's atoms: plain values, every operation a host call.
#include "elementNumbers.h"
#include "strictMolecule.h"

namespace strictHost_n {

// Writes.
void strictAtom_c::setCharge(int32_t charge) { molecule_.store("setCharge", values_.charge, charge); }
// Each setter hands molecule_.store the operation's name, the field and the new value instead of
// writing the field itself.
void strictAtom_c::setIsotopeMass(int32_t mass) { molecule_.store("setIsotopeMass", values_.isotopeMass, mass); }
void strictAtom_c::setMultiplicity(int32_t n) { molecule_.store("setMultiplicity", values_.multiplicity, n); }
void strictAtom_c::setX(float v) { molecule_.store("setX", values_.x, v); }
void strictAtom_c::setY(float v) { molecule_.store("setY", values_.y, v); }
void strictAtom_c::setZ(float v) { molecule_.store("setZ", values_.z, v); }
void strictAtom_c::setSymbol(const char* symbol)
{
    // A null symbol is stored as an empty string, so symbol() never gets a null pointer from
    // c_str().
    molecule_.store("setSymbol", values_.symbol, symbol ? symbol : "");
}

// The map gains the code only once the host call has let the write through.
void strictAtom_c::setCount(int32_t code, int32_t n)
{
    molecule_.hostCall("setCount");
    // Setting a code that is already there overwrites its earlier count.
    values_.counts[code] = n;
}

// Reads.
int32_t strictAtom_c::kind() { return molecule_.answer("kind", values_.kind); }
// Each read passes the operation's name and the stored value through molecule_.answer and returns
// its result.
int32_t strictAtom_c::charge() { return molecule_.answer("charge", values_.charge); }
int32_t strictAtom_c::isotopeMass() { return molecule_.answer("isotopeMass", values_.isotopeMass); }
int32_t strictAtom_c::multiplicity() { return molecule_.answer("multiplicity", values_.multiplicity); }
int32_t strictAtom_c::valence() { return molecule_.answer("valence", values_.valence); }
uint32_t strictAtom_c::index() { return molecule_.answer("index", index_); }
// The 2D and 3D reads share the x and y fields, so one setX is seen by both x2D and x3D.
double strictAtom_c::x2D() { return molecule_.answer("x2D", values_.x); }
double strictAtom_c::y2D() { return molecule_.answer("y2D", values_.y); }
double strictAtom_c::x3D() { return molecule_.answer("x3D", values_.x); }
double strictAtom_c::y3D() { return molecule_.answer("y3D", values_.y); }
double strictAtom_c::z3D() { return molecule_.answer("z3D", values_.z); }
const char* strictAtom_c::symbol() { return molecule_.answer("symbol", values_.symbol.c_str()); }

// The number is derived from the stored symbol on each call rather than kept; "C" gives 6, an
// unknown symbol 0.
int32_t strictAtom_c::atomicNumber()
{
    molecule_.hostCall("atomicNumber");
    return atomicNumberOfSymbol(values_.symbol);
}

int32_t strictAtom_c::count(int32_t code)
{
    // find is used rather than operator[], so a read never adds the code to the map; a code never
    // set reads as 0.
    molecule_.hostCall("count");
    const auto found = values_.counts.find(code);
    return found == values_.counts.end() ? 0 : found->second;
}

// Sets: a kind other than the one asked of the operation is an empty set.
bitSet_c& strictAtom_c::relatedSet(bitSet_c& set, int32_t kind)
{
    // Only kindBond draws on the atom's bonds; every other kind uses the shared noMembers, and
    // answerSet is given the caller's set to fill.
    return molecule_.answerSet("relatedSet", set, kind == kindBond ? values_.bonds : strictMolecule_c::noMembers);
}

bitSet_c& strictAtom_c::neighbours(bitSet_c& set, int32_t kind)
{
    // Likewise only kindAtom draws on the atom's neighbours.
    return molecule_.answerSet("neighbours", set, kind == kindAtom ? values_.neighbours : strictMolecule_c::noMembers);
}

}  // namespace strictHost_n
