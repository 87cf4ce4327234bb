#pragma once
// One atom of a molfile, in the molfile's own encodings, and what the layer
// knows of its symbol and isotope.

#include <cstddef>
#include <limits>
#include <string>

#include "driver/inchiLibrary.h"

namespace molfile_n {

// An atom whose record states no valence: the InChI library adds hydrogens
// by its own rules.
constexpr int valenceUnset = std::numeric_limits<int>::min();

struct molAtom_c {
    double x = 0, y = 0, z = 0;
    std::string symbol;
    bool pseudo = false;  // names no element: a query, a list, an R group, an alias
    int charge = 0;
    int radical = 0;      // MDL code: 0 none, 1 singlet, 2 doublet, 3 triplet
    int isotope = 0;      // 0 none; an absolute mass; or, as the InChI library takes it,
                          // ISOTOPIC_SHIFT_FLAG + a difference from the average mass
    int valence = valenceUnset;  // as the record states it, 0 among the valences
    size_t line = 0;      // file line the atom came from (0 when not from a file)
};

// The reference reader keeps the atom block's charge code and valence in a
// signed byte and refuses a line whose field does not fit one; every value
// that fits has a meaning there.
constexpr int atomByteFieldMin = -128;
constexpr int atomByteFieldMax = 127;

// The charges an "M  CHG" line holds.
constexpr int chgLineChargeMin = -15;
constexpr int chgLineChargeMax = 15;

// The charges the atom block's codes give (4 minus a code in that byte): more
// than "M  CHG" holds, so a molecule with one goes out as V3000, whose CHG
// takes them back.
constexpr int atomBlockChargeMin = 4 - atomByteFieldMax;
constexpr int atomBlockChargeMax = 4 - atomByteFieldMin;

// The V2000 valence field's code for a valence of zero.
constexpr int mdlZeroValence = 15;

using InChI_n::isIsotopicShift;

// The mass number of an atom's isotope, also when it is held as a molfile's
// mass difference (a shift from the element's average mass); other values
// unchanged.
int massDifferenceToMass(const molAtom_c& atom);

// Whether a symbol names no element the converter passes on as one: queries,
// lists, R groups, pseudo atoms. D and T count as elements (hydrogen isotopes).
bool isPseudoSymbol(const std::string& symbol);

// Whether a symbol can be handed to the host, which takes NUL-terminated text:
// a NUL byte would cut it short, "C\0x" becoming a carbon.
bool isSymbolText(const std::string& symbol);

}  // namespace molfile_n
