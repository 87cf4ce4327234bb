#pragma once
// The structure TavrRead built, put back in the atom order of the molecule
// the AuxInfo was written from. The driver makes host atoms in first-reference
// order (the parse's builtOrder()); the library's records of the same
// AuxInfo come in the order of its /rA layer, which lists the original atoms
// by their numbers, the numbers its /N layer maps the canonical ones to.

#include <optional>

#include "converter/molfile/molStructure.h"

namespace refhost {
class refMolecule_c;
}

namespace converter_n {

class auxInfoParse_c;

// The molecule's structure with atom i the original atom i + 1, and bonds
// in the order the /rB layer lists them: by their higher atom, then their
// lower one. Bond ends, and so the wedges seen from them, stay as built.
// Empty when the molecule is not what TavrRead built from the parse (its
// atoms are not as many as the parse's records).
std::optional<molfile_n::molStructure_c> inOriginalOrder(refhost::refMolecule_c& molecule,
                                                         const auxInfoParse_c& parsed);

}  // namespace converter_n
