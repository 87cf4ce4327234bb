/*
 * Compares the stereo signs of two InChI strings atom by atom. signs reads each string's main /t
 * layer and splits it by component. It flips a component's signs where /m marks that component
 * inverted, and keys each sign by the structure's atom through components. misdrawnCentres lists
 * the atoms signed in both strings whose signs differ.
 */
#include "converter/misdrawnCentres.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "converter/inchiLayerParts.h"

namespace converter_n {

namespace {

// Whether a component's signs are inverted ("/m1"): one mark per
// component, or one for all.
bool inverted(const std::string& marks, size_t component) {
    if (marks.empty())
        return false;
    // A single mark applies to every component; otherwise a component past the marks counts as
    // '0'. With marks "01", component index 1 is inverted and index 0 is not.
    const char mark = marks.size() == 1 ? marks[0] : component < marks.size() ? marks[component] : '0';
    return mark == '1';
}

// Each centre's sign ('+' or '-', after /m) by atom of the structure; '?'
// and other marks are left out.
std::map<size_t, char> signs(const std::string& inchi, const componentAtoms_t& components) {
    std::map<size_t, char> found;
    const std::string layer = mainLayer(numberedLayers(inchi), 't');
    const std::string marks = mainLayer(numberedLayers(inchi), 'm');
    forEachComponentPart(layer, components.size(), [&](size_t component, const std::string& part) {
        const std::vector<size_t>& atoms = components[component];
        size_t at = 0;
        while (at < part.size()) {
            // Steps over anything that does not start a number, such as the commas in a part like
            // "2-,5+".
            if (!std::isdigit(static_cast<unsigned char>(part[at]))) {
                ++at;
                continue;
            }
            char* after = nullptr;
            const unsigned long number = std::strtoul(part.c_str() + at, &after, 10);
            at = size_t(after - part.c_str());
            // A number with no sign after it (a '?' or the part's end), or one outside
            // 1..atoms.size(), is dropped; at already lies past it, so scanning goes on.
            if (at >= part.size() || (part[at] != '+' && part[at] != '-') || number < 1 || number > atoms.size())
                continue;
            // This is an exclusive or: in an inverted component, a '+' in the text is stored as
            // '-'.
            const bool plus = (part[at] == '+') != inverted(marks, component);
            // Centre numbers count from 1 within the component, and atoms maps them to the
            // structure's atom index.
            found[atoms[number - 1]] = plus ? '+' : '-';
        }
    });
    return found;
}

}  // namespace

std::vector<size_t> misdrawnCentres(const std::string& original, const std::string& written,
                                    const componentAtoms_t& components) {
    const std::map<size_t, char> wanted = signs(original, components);
    std::vector<size_t> misdrawn;
    // Atoms signed in only one string are not reported, and the map's order gives the result in
    // rising atom index.
    for (const auto& [atom, sign] : signs(written, components)) {
        auto found = wanted.find(atom);
        if (found != wanted.end() && found->second != sign)
            misdrawn.push_back(atom);
    }
    return misdrawn;
}

}  // namespace converter_n
