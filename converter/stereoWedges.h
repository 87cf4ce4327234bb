#pragma once
// Wedges that give each stereo centre and allene of the InChI its parity
// back: one single bond per element, its narrow end at the centre (at an end
// atom for an allene), up or down as the drawing's parity asks. Centres of
// unknown parity get an "either" wedge and those of undefined parity none;
// double bonds of either kind are marked as of either geometry.

#include <cstddef>
#include <vector>

#include "converter/doubleBondGeometry.h"
#include "converter/inchiStructure.h"
#include "converter/layout2d.h"
#include "host/hostCodes.h"

namespace converter_n {

struct wedge_c {
    size_t bond = 0;
    size_t narrowEnd = 0;
    size_t element = 0;  // the atom that names the stereo element: the centre, an allene's middle atom
    wedgeDirection_e direction = wedgeDirection_e::none;
};

struct stereoMarks_c {
    std::vector<wedge_c> wedges;
    std::vector<size_t> eitherDoubleBonds;  // bonds of unknown geometry
};

// Throws stereoDrawingError_c for an element that no wedge can give.
stereoMarks_c stereoMarks(const inchiStructure_c& structure, const std::vector<point2d_c>& points);

}  // namespace converter_n
