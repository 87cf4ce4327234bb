/*
 * Reads layers out of InChI text by plain string search. mainLayer walks the '/' separators,
 * protonCount reads the /p layer, and forEachComponentPart hands out the ';' parts of a layer.
 */
#include "converter/inchiLayerParts.h"

#include <cstdlib>

namespace converter_n {

std::string mainLayer(const std::string& inchi, char kind) {
    size_t start = inchi.find('/');
    while (start != std::string::npos && start + 1 < inchi.size()) {
        const char here = inchi[start + 1];
        // Layers after an /f or /r belong to those parts, not the main one. E.g. kind 'h' in
        // "InChI=1S/C2H6O/c1-2-3/h3H,2H2,1H3" gives "3H,2H2,1H3".
        if (here == 'f' || here == 'r')
            break;
        const size_t end = inchi.find('/', start + 1);
        if (here == kind)
            return inchi.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2);
        start = end;
    }
    return {};
}

int protonCount(const std::string& inchi) {
    // atoi reads a leading sign, so "+1" gives 1 and "-2" gives -2; no /p layer gives 0.
    return std::atoi(mainLayer(inchi, 'p').c_str());
}

void forEachComponentPart(const std::string& layer, size_t components,
                          const std::function<void(size_t component, const std::string& part)>& take) {
    size_t component = 0, start = 0;
    while (start <= layer.size() && component < components) {
        const size_t end = layer.find(';', start);
        std::string part = layer.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t copies = 1;
        const size_t star = part.find('*');
        if (star != std::string::npos) {
            // The count is read from the start of the part, so "2*1H" gives two components "1H".
            // An empty layer still gives component 0 one empty part.
            copies = std::strtoul(part.c_str(), nullptr, 10);
            part = part.substr(star + 1);
        }
        for (size_t k = 0; k < copies && component < components; ++k, ++component)
            take(component, part);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

}  // namespace converter_n
