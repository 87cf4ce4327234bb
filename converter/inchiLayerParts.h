#pragma once
// The parts of an InChI layer that belong to its components: the layer's text
// split by ';', one part per component in order, where "2*" before a part
// lends it to as many components.

#include <cstddef>
#include <functional>
#include <string>

namespace converter_n {

// Calls take(component, part) for each of the first components components
// that the layer gives a part, in order.
void forEachComponentPart(const std::string& layer, size_t components,
                          const std::function<void(size_t component, const std::string& part)>& take);

}  // namespace converter_n
