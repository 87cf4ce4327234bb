#pragma once
// Evens out a layout that the drawing check finds fault with: bonds pulled
// towards the layout's bond length and atoms that crowd each other pushed
// apart, in small steps from the layout's own drawing, so that its shape
// stays. CoordgenLibs draws bridged ring systems and crowded substituents
// with bonds stretched or squeezed; most become readable so.

#include <vector>

#include "converter/layout2d.h"

namespace converter_n {

// The relaxed drawing, or the one given when relaxing does not make it pass
// the drawing check.
std::vector<point2d_c> relaxedLayout(const std::vector<point2d_c>& points, const std::vector<layoutBond_c>& bonds);

}  // namespace converter_n
