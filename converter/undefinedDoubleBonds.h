#pragma once
// Double bonds that a drawing defines and the InChI leaves out. An InChI
// omits a stereogenic double bond whose geometry its source left undefined,
// and the library then rebuilds no stereo element for it; a 2D drawing
// always gives it a geometry, which its InChI then states. Such bonds are
// found in the /b layers (main and fixed-H, of the reconnected part when
// there is one) of the drawing's InChI that the original lacks.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "converter/inchiStructure.h"

namespace converter_n {

// The atom pairs (atoms of the structure) of the double bonds whose
// geometry written states and original does not.
std::vector<std::pair<size_t, size_t>> undefinedDoubleBonds(const std::string& original, const std::string& written,
                                                            const componentAtoms_t& components);

}  // namespace converter_n
