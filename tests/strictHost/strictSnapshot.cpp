/*
 * Renders a strict molecule as text without host calls, reading slots through the inspection
 * accessors and the values() records. snapshot gives one line per index with its kind and every
 * kept value of its atom, bond or group. objectShapes gives one value-free line per index. Atoms
 * are tried before bonds, and bonds before groups. A slot with no object shows its kind alone.
 */
#include "strictSnapshot.h"

#include <algorithm>
#include <cstdio>

#include "strictMolecule.h"

namespace strictHost_n {

namespace {

std::string hex(double v)
{
    char text[64];
    // %a prints the exact binary value, so two doubles that differ in any bit never print alike.
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

// A set of indices: ascending, whatever order they were made in.
std::string list(std::vector<uint32_t> indices)
{
    // Sorting the copy makes two molecules compare equal even when their bonds were made in
    // different orders.
    std::sort(indices.begin(), indices.end());
    std::string text = "[";
    for (const uint32_t i : indices) text += " " + std::to_string(i);
    return text + " ]";
}

}  // namespace

std::string snapshot(const strictMolecule_c& source)
{
    // The inspection accessors are not const: they hand out the objects.
    strictMolecule_c& molecule = const_cast<strictMolecule_c&>(source);
    std::string text;
    for (uint32_t i = 0; i < molecule.objectCount(); ++i) {
        // For a default bond between indices 0 and 1 at index 3, the line reads "3 kind 22 bond
        // 0-1 o1 w0 d0".
        text += std::to_string(i) + " kind " + std::to_string(molecule.kindAt(i));
        if (const strictAtom_c* atom = molecule.atom(i)) {
            const strictAtom_c::values_c& v = atom->values();
            text += " atom " + v.symbol + " k" + std::to_string(v.kind) + " q" + std::to_string(v.charge) + " m" +
                    std::to_string(v.isotopeMass) + " s" + std::to_string(v.multiplicity) + " v" +
                    std::to_string(v.valence) + " at " + hex(v.x) + "," + hex(v.y) + "," + hex(v.z) + " counts";
            // A count set to 0 reads as one never set.
            for (const auto& count : v.counts)
                if (count.second != 0) text += " " + std::to_string(count.first) + "=" + std::to_string(count.second);
            text += " bonds " + list(v.bonds) + " neighbours " + list(v.neighbours);
        } else if (const strictBond_c* bond = molecule.bond(i)) {
            const strictBond_c::values_c& v = bond->values();
            text += " bond " + std::to_string(bond->end(0)) + "-" + std::to_string(bond->end(1)) + " o" +
                    std::to_string(v.order) + " w" + std::to_string(v.wedge) + " d" + std::to_string(v.doubleStereo);
        } else if (const strictGroup_c* group = molecule.group(i)) {
            text += " group " + std::to_string(group->typeCodeValue());
        }
        text += "\n";
    }
    return text;
}

std::vector<std::string> objectShapes(const strictMolecule_c& source)
{
    // Same cast as in snapshot; nothing is changed through it.
    strictMolecule_c& molecule = const_cast<strictMolecule_c&>(source);
    std::vector<std::string> shapes;
    for (uint32_t i = 0; i < molecule.objectCount(); ++i) {
        std::string shape = "kind " + std::to_string(molecule.kindAt(i));
        if (molecule.atom(i))
            shape += " atom";
        else if (const strictBond_c* bond = molecule.bond(i))
            shape += " bond " + std::to_string(bond->end(0)) + "-" + std::to_string(bond->end(1));
        else if (molecule.group(i))
            shape += " group";
        // An index holding no object gives just its kind, e.g. "kind 0".
        shapes.push_back(shape);
    }
    return shapes;
}

}  // namespace strictHost_n
