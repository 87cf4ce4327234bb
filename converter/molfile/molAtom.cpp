#include "converter/molfile/molAtom.h"

#include <cmath>

#include "host/tavrelcore.h"
#include "refhost/elements.h"

namespace molfile_n {

// Rounds the average mass: a molfile's mass difference counts from the
// average mass rounded to the nearest whole number, and so does the InChI
// library's shift. The read path truncates instead (read/structureBuilder.cpp):
// there the host is given a mass number as the host itself reads an average
// mass. D and T are hydrogen.
int massDifferenceToMass(const molAtom_c& atom) {
    if (!isIsotopicShift(atom.isotope))
        return atom.isotope;
    int number = atom.symbol == "D" || atom.symbol == "T" ? 1 : refhost::atomicNumberOf(atom.symbol.c_str());
    if (number == 0)
        return 0;
    return int(std::lround(TavrAtomicNumberToMass(number, 0))) + atom.isotope - ISOTOPIC_SHIFT_FLAG;
}

bool isPseudoSymbol(const std::string& symbol) {
    if (symbol == "D" || symbol == "T")
        return false;
    return refhost::atomicNumberOf(symbol.c_str()) == 0;
}

bool isSymbolText(const std::string& symbol) { return symbol.find('\0') == std::string::npos; }

}  // namespace molfile_n
