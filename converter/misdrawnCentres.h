#pragma once
// Stereo centres (and allenes) that a drawing gives the other parity. A
// wedge's parity is read off the drawing as the library reads it in most
// drawings; where the library's reading of a crowded centre differs, the
// drawing's InChI tells: its /t layer (of the reconnected part when there
// is one), taken with /m, gives that centre the
// other sign than the InChI the drawing came from.

#include <cstddef>
#include <string>
#include <vector>

#include "converter/inchiStructure.h"

namespace converter_n {

// The atoms (of the structure) whose sign in written's main /t layer, with
// its /m, differs from that in original's.
std::vector<size_t> misdrawnCentres(const std::string& original, const std::string& written,
                                    const componentAtoms_t& components);

}  // namespace converter_n
