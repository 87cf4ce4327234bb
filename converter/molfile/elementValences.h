#pragma once
// What the InChI library's own element table says of an element: whether it
// is a metal and which valences it takes as a normal one in each charge
// state. Aromatic bonds are turned into single and double ones by the same
// measure the library applies to them, so the measure comes from its table.

#include <string>

namespace molfile_n {

// Whether the symbol (D and T are hydrogen) names a metal.
bool isMetal(const std::string& symbol);

// Whether valence (bond orders, hydrogens and radical electrons together) is
// a normal valence of the element at this charge. Charges beyond -2..+2 and
// symbols that name no element have none.
bool isNormalValence(const std::string& symbol, int charge, int valence);

}  // namespace molfile_n
