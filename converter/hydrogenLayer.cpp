/*
 * Parses an InChI's main /h layer into per-atom hydrogen counts and mobile groups, numbered as the
 * structure's atoms, and enumerates ways to place the mobile hydrogens. hydrogenLayerOf splits the
 * layer into component parts. readPart reads each part in component-local numbering, which is then
 * mapped to structure atoms through heavyComponents. hydrogenChoices extends every partial
 * placement group by group, sharing each atom's capacity across groups and stopping at limit.
 */
#include "converter/hydrogenLayer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "converter/inchiLayerParts.h"

namespace converter_n {

namespace {

// The atoms of one list of ranges, "1-4,18,20-21", each given to take.
template <class Take>
void forEachAtom(const std::string& ranges, Take take) {
    size_t at = 0;
    while (at < ranges.size()) {
        char* end = nullptr;
        // strtoul stops at the first non-digit, and at moves to it.
        const unsigned long first = std::strtoul(ranges.c_str() + at, &end, 10);
        unsigned long last = first;
        at = size_t(end - ranges.c_str());
        if (at < ranges.size() && ranges[at] == '-') {
            last = std::strtoul(ranges.c_str() + at + 1, &end, 10);
            at = size_t(end - ranges.c_str());
        }
        // When no digits were read, first is 0 and the atom > 0 test skips it. A range such as
        // "5-3" yields nothing.
        for (unsigned long atom = first; atom <= last && atom > 0; ++atom)
            take(size_t(atom));
        // Any character other than a comma ends the list; ++at steps over the comma.
        if (at < ranges.size() && ranges[at] != ',')
            break;
        ++at;
    }
}

// One component's part, "1-4,18-19H,3H2,(H4-,9,10)": counts by the
// component's InChI numbers (index 0 unused), and its mobile groups by
// the same numbers.
void readPart(const std::string& part, std::vector<int>& counts, std::vector<mobileGroup_c>& groups) {
    size_t at = 0;
    while (at < part.size()) {
        if (part[at] == '(') {
            const size_t close = part.find(')', at);
            // The text inside the parentheses, for example "H4-,9,10", or the rest of the part
            // when there is no ')'.
            const std::string group = part.substr(at + 1, close == std::string::npos ? std::string::npos : close - at - 1);
            const size_t comma = group.find(',');
            const std::string head = group.substr(0, comma);
            mobileGroup_c mobile;
            // "H4-" gives 4 hydrogens, while "H" or "H-" gives 1.
            mobile.hydrogens = head.size() > 1 && std::isdigit(static_cast<unsigned char>(head[1]))
                                   ? std::atoi(head.c_str() + 1)
                                   : 1;
            if (comma != std::string::npos)
                forEachAtom(group.substr(comma + 1), [&](size_t atom) {
                    if (atom < counts.size()) {
                        counts[atom] = hydrogenLayer_c::mobile;
                        mobile.atoms.push_back(atom);
                    }
                });
            // One per sign: "H4-" gives -1 and "H2+" gives +1.
            mobile.charge = int(std::count(head.begin(), head.end(), '+')) - int(std::count(head.begin(), head.end(), '-'));
            groups.push_back(mobile);
            at = close == std::string::npos ? part.size() : close + 1;
            if (at < part.size() && part[at] == ',')
                ++at;
            continue;
        }
        // A fixed entry such as "1-4,18-19H2": the ranges come before the H and the count after
        // it.
        const size_t h = part.find('H', at);
        if (h == std::string::npos)
            break;
        char* end = nullptr;
        const long n = std::strtol(part.c_str() + h + 1, &end, 10);
        // A bare "H" with no digits means one hydrogen.
        const int count = end == part.c_str() + h + 1 ? 1 : int(n);
        forEachAtom(part.substr(at, h - at), [&](size_t atom) {
            if (atom < counts.size())
                counts[atom] = count;
        });
        // Skips the digits and the comma after them; in "3H2,(H,9,10)" at lands on '('.
        at = size_t(end - part.c_str()) + 1;
    }
}

// Each way of putting count hydrogens on the atoms from 'from' on, at most
// spare[atom] on each, appended to 'into' after 'prefix', until 'into'
// holds 'limit'.
void hydrogenChoices(const std::vector<size_t>& atoms, size_t from, int count, const std::vector<int>& spare,
                     std::vector<size_t>& prefix, std::vector<std::vector<size_t>>& into, size_t limit) {
    // Checked on entry, so the enumeration stops adding as soon as limit is reached.
    if (into.size() >= limit)
        return;
    if (count == 0) {
        into.push_back(prefix);
        return;
    }
    for (size_t k = from; k < atoms.size(); ++k) {
        int taken = 0;
        // prefix holds earlier groups' atoms too, so an atom's spare capacity is shared across all
        // groups.
        for (size_t atom : prefix)
            taken += int(atom == atoms[k]);
        if (taken >= spare[atoms[k]])
            continue;
        prefix.push_back(atoms[k]);
        // Passing k rather than k+1 lets an atom take several hydrogens, while keeping the atoms
        // in order so each combination appears once. For atoms {9,10} with two hydrogens and spare
        // 2 on each, this gives [9,9], [9,10] and [10,10]; with spare 1 on each, only [9,10].
        hydrogenChoices(atoms, k, count - 1, spare, prefix, into, limit);
        prefix.pop_back();
    }
}

}  // namespace

hydrogenLayer_c hydrogenLayerOf(const std::string& inchi, const inchiStructure_c& structure) {
    hydrogenLayer_c layer;
    layer.counts.assign(structure.atoms.size(), 0);
    const componentAtoms_t components = heavyComponents(structure);
    forEachComponentPart(mainLayer(numberedLayers(inchi), 'h'), components.size(),
                         [&](size_t component, const std::string& part) {
                             const std::vector<size_t>& atoms = components[component];
                             // Index 0 is unused; the bounds checks in readPart ignore numbers
                             // above the component's size.
                             std::vector<int> counts(atoms.size() + 1, 0);
                             std::vector<mobileGroup_c> groups;
                             readPart(part, counts, groups);
                             for (size_t k = 0; k < atoms.size(); ++k)
                                 layer.counts[atoms[k]] = counts[k + 1];
                             for (mobileGroup_c& group : groups) {
                                 // Turns the component's 1-based number into the structure's atom
                                 // index.
                                 for (size_t& atom : group.atoms)
                                     atom = atoms[atom - 1];
                                 layer.groups.push_back(group);
                             }
                         });
    return layer;
}

std::vector<std::vector<size_t>> hydrogenChoices(const std::vector<mobileGroup_c>& groups,
                                                 const std::vector<int>& capacity, size_t limit) {
    // Starts with one empty choice so the first group has a prefix to extend.
    std::vector<std::vector<size_t>> choices(1);
    for (const mobileGroup_c& group : groups) {
        std::vector<std::vector<size_t>> longer;
        for (std::vector<size_t>& prefix : choices)
            hydrogenChoices(group.atoms, 0, group.hydrogens, capacity, prefix, longer, limit);
        choices = std::move(longer);
    }
    // Without groups the result is empty rather than a single empty placement.
    if (groups.empty())
        choices.clear();
    return choices;
}

}  // namespace converter_n
