#pragma once
// A double bond in a ring of eight or more atoms has a geometry of its own,
// which the layout does not always draw: it draws small and medium rings of
// fused and bridged systems as polygons, whose every bond has its ring
// neighbours on one side (cis). Reflecting one side of such a bond, as for a
// bond out of rings, would take the whole ring along. Instead the ring is
// given a kink at the bond: one end is reflected across the line through its
// two ring neighbours, so that the ring turns one way at one end and the
// other way at the other end, which shows the other geometry and keeps every
// ring bond's length; a longer path from that end may be reflected so
// instead. Where no kink shows it, one end's ring neighbour is reflected
// across the double bond, a drawing the relaxation then evens out.

#include <vector>

#include "converter/inchiStructure.h"
#include "converter/layout2d.h"

namespace converter_n {

// Redraws the ring double bond of the stereo element e, drawn with its
// neighbours on the sides opposite to the geometry the element states, so
// that it shows that geometry, without turning over any other double bond
// of known geometry that is drawn right. Of the redrawings that do so, the
// one with the fewest drawing faults once relaxed, then the fewest bonds
// crossing, the first of them on a tie. False, points unchanged, when there
// is none.
bool kinkRingDoubleBond(const inchiStructure_c& structure, const structureStereo_c& e, std::vector<point2d_c>& points);

}  // namespace converter_n
