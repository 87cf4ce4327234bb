/*
 * Maps an element symbol to its atomic number by a linear search of a table held in atomic-number
 * order, so a symbol's position plus one is its number.
 */
#include "elementNumbers.h"

namespace strictHost_n {

namespace {

// Entry i must be element i + 1; for example "Cl" sits at position 16 and gives 17, so inserting
// or removing an entry shifts every later number.
const char* const symbols[] = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar",
    "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr",
    "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe",
    "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf",
    "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs",
    "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og",
};

}  // namespace

int32_t atomicNumberOfSymbol(const std::string& symbol)
{
    // The comparison is exact and case-sensitive, so "CL" or "c" matches nothing.
    for (int32_t i = 0; i < static_cast<int32_t>(sizeof symbols / sizeof symbols[0]); ++i)
        if (symbol == symbols[i]) return i + 1;
    // No match falls through to 0.
    return 0;
}

}  // namespace strictHost_n
