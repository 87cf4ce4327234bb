#pragma once
// The structure the InChI library rebuilds from an identifier alone
// (GetStructFromINCHI): atoms with their hydrogens, bonds and the 0D stereo
// parities of the identifier's stereo layers, without coordinates. The
// library places the hydrogens of mobile groups and adds explicit hydrogen
// atoms where a stereo element needs one as a neighbour.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "converter/neighbourLists.h"

namespace converter_n {

struct structureAtom_c {
    std::string element;
    int charge = 0;
    int radical = 0;                    // the library's radical code
    int isotope = 0;                    // the library's isotopic mass field, 0 for none
    std::array<int, 4> hydrogens = {};  // implicit H: any isotope, 1H, 2H, 3H
};

struct structureBond_c {
    size_t first = 0, second = 0;
    int order = 1;
};

// One stereo element in the library's 0D form: a tetrahedral centre, an
// allene (centre: its middle atom) or a double bond or cumulene (no centre),
// with four atoms and the parity of the connected structure.
struct structureStereo_c {
    enum class kind_e { doubleBond, tetrahedral, allene };
    kind_e kind = kind_e::tetrahedral;
    int parity = 0;                  // the library's 0D parity: odd, even, unknown, undefined
    long central = -1;               // -1 for a double bond or cumulene
    std::array<size_t, 4> atoms = {};
};

// Whether the element is a double bond or cumulene whose geometry the InChI
// states; then whether that is cis: the library gives atoms[0] and atoms[3]
// on one side as the odd parity.
bool statesDoubleBondGeometry(const structureStereo_c& e);
bool drawnCis(const structureStereo_c& e);

struct inchiStructure_c {
    std::vector<structureAtom_c> atoms;
    std::vector<structureBond_c> bonds;  // each bond once, first < second
    std::vector<structureStereo_c> stereo;
    std::string warning;  // the library's message when it warned, e.g. of a structure that does not match
};

// The library could not rebuild a structure; what() holds its reason.
class inchiStructureError_c : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The structure of one InChI text, as the library gives it.
inchiStructure_c structureFromInchi(const std::string& inchi);

// Each atom's neighbours, with the bond to each.
neighbourLists_t neighbourLists(const inchiStructure_c& structure);

// The bond between two atoms, -1 for none.
long bondBetween(const inchiStructure_c& structure, size_t a, size_t b);

// The layers of an InChI whose atom numbers are those of the library's
// structure: from its reconnected part (/r) when it has one, which is what
// the library rebuilds, else the whole.
std::string numberedLayers(const std::string& inchi);

// The atoms of each component other than hydrogen, in the InChI's order of
// components, each in the order of its InChI numbers: the library lists a
// structure so.
using componentAtoms_t = std::vector<std::vector<size_t>>;
componentAtoms_t heavyComponents(const inchiStructure_c& structure);

}  // namespace converter_n
