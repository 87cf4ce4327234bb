#include "converter/undefinedDoubleBonds.h"

#include <cctype>
#include <cstdlib>
#include <set>

#include "converter/inchiLayerParts.h"

namespace converter_n {

namespace {

// The /b layers of the main and the fixed-H (/f) parts; not those of a
// reconnected (/r) part, whose numbering differs.
std::vector<std::string> bondLayers(const std::string& inchi) {
    std::vector<std::string> layers;
    size_t start = inchi.find('/');
    while (start != std::string::npos && start + 1 < inchi.size()) {
        const char kind = inchi[start + 1];
        if (kind == 'r')
            break;
        const size_t end = inchi.find('/', start + 1);
        if (kind == 'b')
            layers.push_back(inchi.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2));
        start = end;
    }
    return layers;
}

bool digitAt(const std::string& text, size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

// The pairs "5-3+" of one component's part of the layer, in InChI numbers.
void addPairs(const std::string& part, const std::vector<size_t>& atoms, std::set<std::pair<size_t, size_t>>& pairs) {
    size_t at = 0;
    while (at < part.size()) {
        if (!digitAt(part, at)) {
            ++at;
            continue;
        }
        char* after = nullptr;
        const unsigned long first = std::strtoul(part.c_str() + at, &after, 10);
        at = size_t(after - part.c_str());
        if (at < part.size() && part[at] == '-' && digitAt(part, at + 1)) {
            const unsigned long second = std::strtoul(part.c_str() + at + 1, &after, 10);
            at = size_t(after - part.c_str());
            if (first >= 1 && second >= 1 && first <= atoms.size() && second <= atoms.size())
                pairs.insert({atoms[first - 1], atoms[second - 1]});
        }
    }
}

// The pairs of one layer in atoms of the structure: its parts, split by
// ';', belong to the components in order, and "2*" lends a part to as many.
void addLayerPairs(const std::string& layer, const componentAtoms_t& components,
                   std::set<std::pair<size_t, size_t>>& pairs) {
    forEachComponentPart(layer, components.size(),
                         [&](size_t component, const std::string& part) { addPairs(part, components[component], pairs); });
}

// Every pair of the /b layers, in atoms of the structure.
std::set<std::pair<size_t, size_t>> statedPairs(const std::string& inchi, const componentAtoms_t& components) {
    std::set<std::pair<size_t, size_t>> pairs;
    for (const std::string& layer : bondLayers(numberedLayers(inchi)))
        addLayerPairs(layer, components, pairs);
    return pairs;
}

}  // namespace

std::vector<std::pair<size_t, size_t>> undefinedDoubleBonds(const std::string& original, const std::string& written,
                                                            const componentAtoms_t& components) {
    const std::set<std::pair<size_t, size_t>> stated = statedPairs(original, components);
    std::vector<std::pair<size_t, size_t>> extra;
    for (const auto& pair : statedPairs(written, components))
        if (!stated.count(pair))
            extra.push_back(pair);
    return extra;
}

}  // namespace converter_n
