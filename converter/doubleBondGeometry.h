#pragma once
// Double bonds and cumulenes drawn with the geometry the InChI gives them.
// The layout is asked for it; where it draws a bond the other way, the part
// of the structure beyond one end is reflected across the bond's axis; a
// ring bond is redrawn with a kink in its ring (ringDoubleBondKinks.h).

#include <stdexcept>
#include <vector>

#include "converter/inchiStructure.h"
#include "converter/layout2d.h"

namespace converter_n {

// A stereo element that cannot be drawn so that it gives its parity back.
class stereoDrawingError_c : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Corrects points so that every double bond and cumulene of known parity
// shows it; throws stereoDrawingError_c for one that cannot. True when it
// moved any atom.
bool placeDoubleBonds(const inchiStructure_c& structure, std::vector<point2d_c>& points);

// How a message names an atom: by its number in the InChI; the explicit
// hydrogen atoms the library adds have none.
std::string atomName(const inchiStructure_c& structure, size_t atom);

}  // namespace converter_n
