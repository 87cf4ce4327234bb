#pragma once
// An InChI's main layers, and the parts of a layer that belong to its
// components: the layer's text split by ';', one part per component in
// order, where "2*" before a part lends it to as many components.

#include <cstddef>
#include <functional>
#include <string>

namespace converter_n {

// The main part's layer of a kind ('h', 't', 'q'), before any /f or /r
// part; empty when it has none.
std::string mainLayer(const std::string& inchi, char kind);

// The protons the main /p layer adds (or, negative, takes away).
int protonCount(const std::string& inchi);

// Calls take(component, part) for each of the first components components
// that the layer gives a part, in order.
void forEachComponentPart(const std::string& layer, size_t components,
                          const std::function<void(size_t component, const std::string& part)>& take);

}  // namespace converter_n
