/*
 * Answers metal and normal-valence questions from a static table indexed by atomic number.
 * elementOf turns a symbol into a table row, counting D and T as hydrogen. The two public
 * functions read that row's metal flag or its valence list for the charge's slot. A symbol with no
 * row, or a charge outside -2..+2, gives false.
 */
#include "converter/molfile/elementValences.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "refhost/elements.h"

namespace molfile_n {

namespace {

// Charge c sits in slot c - lowestCharge: -2 in slot 0, 0 in slot 2 and +2 in slot 4.
constexpr int lowestCharge = -2;
// The five slots cover -2 through +2, and isNormalValence refuses any charge that would index past
// them.
constexpr int chargeStates = 5;  // -2, -1, 0, +1, +2

// There is one row per element, and a row's position is its atomic number minus one. elementOf
// depends on this, so rows must stay in order with none left out.
struct elementValences_c {
    const char* symbol;
    // Only isMetal reads this flag.
    bool metal;
    // Per charge state, the normal valences in rising order; 0 ends a list.
    int8_t valences[chargeStates][4];
};

// The InChI library's element table (ElData in its util.c, as of 1.07.3), in
// atomic number order: its METAL and METAL2 types are metals, and its
// valences per charge state are copied as they stand.
constexpr elementValences_c elements[] = {
    {"H", false, {{}, {}, {1}, {}, {}}},
    {"He", false, {{}, {}, {}, {}, {}}},
    {"Li", true, {{}, {}, {1}, {}, {}}},
    {"Be", true, {{}, {}, {2}, {1}, {}}},
    {"B", false, {{3}, {4}, {3}, {2}, {1}}},
    {"C", false, {{2}, {3}, {4}, {3}, {2}}},
    {"N", false, {{1}, {2}, {3,5}, {4}, {3}}},
    {"O", false, {{}, {1}, {2}, {3,5}, {4}}},
    {"F", false, {{}, {}, {1}, {2}, {3,5}}},
    {"Ne", false, {{}, {}, {}, {}, {}}},
    {"Na", true, {{}, {}, {1}, {}, {}}},
    {"Mg", true, {{}, {}, {2}, {1}, {}}},
    {"Al", true, {{3,5}, {4}, {3}, {2}, {1}}},
    {"Si", false, {{2}, {3,5}, {4}, {3}, {2}}},
    {"P", false, {{1,3,5,7}, {2,4,6}, {3,5}, {4}, {3}}},
    {"S", false, {{}, {1,3,5,7}, {2,4,6}, {3,5}, {4}}},
    {"Cl", false, {{}, {}, {1,3,5,7}, {2,4,6}, {3,5}}},
    {"Ar", false, {{}, {}, {}, {}, {}}},
    {"K", true, {{}, {}, {1}, {}, {}}},
    {"Ca", true, {{}, {}, {2}, {1}, {}}},
    {"Sc", true, {{}, {}, {3}, {}, {}}},
    {"Ti", true, {{}, {}, {3,4}, {}, {}}},
    {"V", true, {{}, {}, {2,3,4,5}, {}, {}}},
    {"Cr", true, {{}, {}, {2,3,6}, {}, {}}},
    {"Mn", true, {{}, {}, {2,3,4,6}, {}, {}}},
    {"Fe", true, {{}, {}, {2,3,4,6}, {}, {}}},
    {"Co", true, {{}, {}, {2,3}, {}, {}}},
    {"Ni", true, {{}, {}, {2,3}, {}, {}}},
    {"Cu", true, {{}, {}, {1,2}, {}, {}}},
    {"Zn", true, {{}, {}, {2}, {}, {}}},
    {"Ga", true, {{3,5}, {4}, {3}, {}, {1}}},
    {"Ge", false, {{2,4,6}, {3,5}, {4}, {3}, {}}},
    {"As", false, {{1,3,5,7}, {2,4,6}, {3,5}, {4}, {3}}},
    {"Se", false, {{}, {1,3,5,7}, {2,4,6}, {3,5}, {4}}},
    {"Br", false, {{}, {}, {1,3,5,7}, {2,4,6}, {3,5}}},
    {"Kr", false, {{}, {}, {}, {}, {}}},
    {"Rb", true, {{}, {}, {1}, {}, {}}},
    {"Sr", true, {{}, {}, {2}, {1}, {}}},
    {"Y", true, {{}, {}, {3}, {}, {}}},
    {"Zr", true, {{}, {}, {4}, {}, {}}},
    {"Nb", true, {{}, {}, {3,5}, {}, {}}},
    {"Mo", true, {{}, {}, {3,4,5,6}, {}, {}}},
    {"Tc", true, {{}, {}, {7}, {}, {}}},
    {"Ru", true, {{}, {}, {2,3,4,6}, {}, {}}},
    {"Rh", true, {{}, {}, {2,3,4}, {}, {}}},
    {"Pd", true, {{}, {}, {2,4}, {}, {}}},
    {"Ag", true, {{}, {}, {1}, {}, {}}},
    {"Cd", true, {{}, {}, {2}, {}, {}}},
    {"In", true, {{3,5}, {2,4}, {3}, {}, {1}}},
    {"Sn", true, {{2,4,6}, {3,5}, {2,4}, {3}, {}}},
    {"Sb", true, {{1,3,5,7}, {2,4,6}, {3,5}, {2,4}, {3}}},
    {"Te", false, {{}, {1,3,5,7}, {2,4,6}, {3,5}, {2,4}}},
    {"I", false, {{}, {}, {1,3,5,7}, {2,4,6}, {3,5}}},
    {"Xe", false, {{}, {}, {}, {}, {}}},
    {"Cs", true, {{}, {}, {1}, {}, {}}},
    {"Ba", true, {{}, {}, {2}, {1}, {}}},
    {"La", true, {{}, {}, {3}, {}, {}}},
    {"Ce", true, {{}, {}, {3,4}, {}, {}}},
    {"Pr", true, {{}, {}, {3,4}, {}, {}}},
    {"Nd", true, {{}, {}, {3}, {}, {}}},
    {"Pm", true, {{}, {}, {3}, {}, {}}},
    {"Sm", true, {{}, {}, {2,3}, {}, {}}},
    {"Eu", true, {{}, {}, {2,3}, {}, {}}},
    {"Gd", true, {{}, {}, {3}, {}, {}}},
    {"Tb", true, {{}, {}, {3,4}, {}, {}}},
    {"Dy", true, {{}, {}, {3}, {}, {}}},
    {"Ho", true, {{}, {}, {3}, {}, {}}},
    {"Er", true, {{}, {}, {3}, {}, {}}},
    {"Tm", true, {{}, {}, {2,3}, {}, {}}},
    {"Yb", true, {{}, {}, {2,3}, {}, {}}},
    {"Lu", true, {{}, {}, {3}, {}, {}}},
    {"Hf", true, {{}, {}, {4}, {}, {}}},
    {"Ta", true, {{}, {}, {5}, {}, {}}},
    {"W", true, {{}, {}, {3,4,5,6}, {}, {}}},
    {"Re", true, {{}, {}, {2,4,6,7}, {}, {}}},
    {"Os", true, {{}, {}, {2,3,4,6}, {}, {}}},
    {"Ir", true, {{}, {}, {2,3,4,6}, {}, {}}},
    {"Pt", true, {{}, {}, {2,4}, {}, {}}},
    {"Au", true, {{}, {}, {1,3}, {}, {}}},
    {"Hg", true, {{}, {}, {1,2}, {}, {}}},
    {"Tl", true, {{3,5}, {2,4}, {1,3}, {}, {}}},
    {"Pb", true, {{2,4,6}, {3,5}, {2,4}, {3}, {}}},
    {"Bi", true, {{1,3,5,7}, {2,4,6}, {3,5}, {2,4}, {3}}},
    {"Po", true, {{}, {1,3,5,7}, {2,4,6}, {3,5}, {2,4}}},
    {"At", false, {{}, {}, {1,3,5,7}, {2,4,6}, {3,5}}},
    {"Rn", false, {{}, {}, {}, {}, {}}},
    {"Fr", true, {{}, {}, {1}, {}, {}}},
    {"Ra", true, {{}, {}, {2}, {1}, {}}},
    {"Ac", true, {{}, {}, {3}, {}, {}}},
    {"Th", true, {{}, {}, {3,4}, {}, {}}},
    {"Pa", true, {{}, {}, {3,4,5}, {}, {}}},
    {"U", true, {{}, {}, {3,4,5,6}, {}, {}}},
    {"Np", true, {{}, {}, {3,4,5,6}, {}, {}}},
    {"Pu", true, {{}, {}, {3,4,5,6}, {}, {}}},
    {"Am", true, {{}, {}, {3,4,5,6}, {}, {}}},
    {"Cm", true, {{}, {}, {3}, {}, {}}},
    {"Bk", true, {{}, {}, {3,4}, {}, {}}},
    {"Cf", true, {{}, {}, {3}, {}, {}}},
    {"Es", true, {{}, {}, {3}, {}, {}}},
    {"Fm", true, {{}, {}, {3}, {}, {}}},
    {"Md", true, {{}, {}, {3}, {}, {}}},
    {"No", true, {{}, {}, {1}, {}, {}}},
    {"Lr", true, {{}, {}, {1}, {}, {}}},
    {"Rf", true, {{}, {}, {1}, {}, {}}},
    {"Db", true, {{}, {}, {1}, {}, {}}},
    {"Sg", true, {{}, {}, {1}, {}, {}}},
    {"Bh", true, {{}, {}, {1}, {}, {}}},
    {"Hs", true, {{}, {}, {1}, {}, {}}},
    {"Mt", true, {{}, {}, {1}, {}, {}}},
    {"Ds", true, {{}, {}, {1}, {}, {}}},
    {"Rg", true, {{}, {}, {1}, {}, {}}},
    {"Cn", true, {{}, {}, {1}, {}, {}}},
    {"Nh", true, {{}, {}, {1}, {}, {}}},
    {"Fl", true, {{}, {}, {1}, {}, {}}},
    {"Mc", true, {{}, {}, {1}, {}, {}}},
    {"Lv", true, {{}, {}, {1}, {}, {}}},
    {"Ts", true, {{}, {}, {1}, {}, {}}},
    {"Og", true, {{}, {}, {1}, {}, {}}},
};

// D and T map to hydrogen's number. Every other symbol takes the number atomicNumberOf gives.
const elementValences_c* elementOf(const std::string& symbol) {
    const int number = symbol == "D" || symbol == "T" ? 1 : refhost::atomicNumberOf(symbol.c_str());
    // A number below 1, or past the table's last row, names no element here, and the result is
    // null.
    if (number < 1 || size_t(number) > std::size(elements))
        return nullptr;
    // The row index is the number minus one: carbon, number 6, is elements[5].
    return &elements[number - 1];
}

}  // namespace

// A symbol with no row is not a metal.
bool isMetal(const std::string& symbol) {
    const elementValences_c* element = elementOf(symbol);
    return element && element->metal;
}

// For N at charge 0, slot 2 holds {3,5}, so valence 3 or 5 is normal and 4 is not. At charge +1,
// slot 3 holds only 4.
bool isNormalValence(const std::string& symbol, int charge, int valence) {
    const elementValences_c* element = elementOf(symbol);
    // The range check comes before indexing, so a charge of +3 or -3 never reads beyond the row's
    // five slots.
    if (!element || charge < lowestCharge || charge >= lowestCharge + chargeStates)
        return false;
    // Each slot has four entries, with zeros padding the list's end, and zeros are skipped so
    // valence 0 never matches. An empty slot, such as every slot of He, makes no valence normal at
    // that charge.
    for (int8_t normal : element->valences[size_t(charge - lowestCharge)])
        if (normal != 0 && normal == valence)
            return true;
    return false;
}

}  // namespace molfile_n
