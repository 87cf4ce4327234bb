/*
 * Copies the charges, radicals, hydrogens and bond orders of the structure built from an InChI's
 * main layers onto the structure built from its reconnected layer. takeDisconnectedLayer finds the
 * elements the disconnection leaves without bonds, sets aside every reconnected bond with an end
 * of such an element, and requires the bonds left to be as many as the disconnected structure's.
 * matchAtoms then runs Boost's VF2 isomorphism between the two graphs and keeps the first mapping.
 * Every false return comes before any change, so a failed match leaves the structure untouched.
 */
#include "converter/disconnectedLayer.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/vf2_sub_graph_iso.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace converter_n {

namespace {

using graph_t = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;

// The atoms the disconnection leaves alone with no bond, other than
// hydrogen: the metals and what was bonded only to them. Their elements
// name the atoms whose bonds the reconnected layer adds.
std::set<std::string> aloneElements(const inchiStructure_c& disconnected) {
    // One flag per atom, set for each atom that ends any bond; hydrogens are skipped later, not
    // here.
    std::vector<char> bonded(disconnected.atoms.size(), 0);
    for (const structureBond_c& b : disconnected.bonds)
        bonded[b.first] = bonded[b.second] = 1;
    std::set<std::string> elements;
    for (size_t i = 0; i < disconnected.atoms.size(); ++i)
        if (!bonded[i] && disconnected.atoms[i].element != "H")
            elements.insert(disconnected.atoms[i].element);
    return elements;
}

// Vertex numbers are atom indices, so a mapping between two such graphs is a mapping between
// atoms. Bonds whose flag is zero get no edge.
graph_t graphOf(const inchiStructure_c& structure, const std::vector<char>& keptBonds) {
    graph_t graph(structure.atoms.size());
    for (size_t k = 0; k < structure.bonds.size(); ++k)
        if (keptBonds[k])
            boost::add_edge(structure.bonds[k].first, structure.bonds[k].second, graph);
    return graph;
}

// For each atom of the reconnected structure its atom in the disconnected
// one, by element and isotope over the bonds kept; none when they differ.
std::optional<std::vector<size_t>> matchAtoms(const inchiStructure_c& reconnected, const std::vector<char>& keptBonds,
                                              const inchiStructure_c& disconnected) {
    const graph_t from = graphOf(reconnected, keptBonds);
    // Every bond of the disconnected structure takes part.
    const graph_t to = graphOf(disconnected, std::vector<char>(disconnected.bonds.size(), 1));
    const auto sameAtom = [&](size_t a, size_t b) {
        return reconnected.atoms[a].element == disconnected.atoms[b].element &&
               reconnected.atoms[a].isotope == disconnected.atoms[b].isotope;
    };
    std::optional<std::vector<size_t>> match;
    // The second argument, the reverse mapping, is not needed. Returning false stops VF2 after the
    // first isomorphism, so match holds that one; it stays empty when there is none.
    const auto take = [&](const auto& toDisconnected, const auto&) {
        match.emplace(reconnected.atoms.size());
        for (size_t i = 0; i < reconnected.atoms.size(); ++i)
            (*match)[i] = boost::get(toDisconnected, i);
        return false;
    };
    boost::vf2_graph_iso(from, to, take, boost::vertex_order_by_mult(from),
                         boost::vertices_equivalent(sameAtom));
    return match;
}

// A double bond whose geometry only the main layers give (it closes a ring
// with the metal) joins the reconnected structure's stereo, so that it is
// drawn so.
void takeDisconnectedDoubleBonds(const inchiStructure_c& disconnected, const std::vector<size_t>& match,
                                 inchiStructure_c& structure) {
    // The match is a one-to-one mapping, so each disconnected atom gets exactly one reconnected
    // atom here.
    std::vector<size_t> inverse(match.size());
    for (size_t i = 0; i < match.size(); ++i)
        inverse[match[i]] = i;
    for (const structureStereo_c& e : disconnected.stereo) {
        if (e.kind != structureStereo_c::kind_e::doubleBond)
            continue;
        structureStereo_c mapped = e;
        // All four atoms are renumbered, the two neighbours at positions 0 and 3 as well as the
        // bond's ends at 1 and 2.
        for (size_t& atom : mapped.atoms)
            atom = inverse[atom];
        // Only the ends are compared, in either order. A double bond the reconnected stereo
        // already has keeps its own element, and the disconnected one is not added.
        const auto sameBond = [&](const structureStereo_c& other) {
            return other.kind == e.kind && ((other.atoms[1] == mapped.atoms[1] && other.atoms[2] == mapped.atoms[2]) ||
                                            (other.atoms[1] == mapped.atoms[2] && other.atoms[2] == mapped.atoms[1]));
        };
        if (std::none_of(structure.stereo.begin(), structure.stereo.end(), sameBond))
            structure.stereo.push_back(mapped);
    }
}

}  // namespace

bool takeDisconnectedLayer(const inchiStructure_c& disconnected, inchiStructure_c& structure) {
    // VF2 needs equal vertex counts; an atom count that differs is already no match.
    if (disconnected.atoms.size() != structure.atoms.size())
        return false;
    const std::set<std::string> alone = aloneElements(disconnected);
    std::vector<char> kept(structure.bonds.size(), 1);
    size_t keptCount = 0;
    for (size_t k = 0; k < structure.bonds.size(); ++k) {
        const structureBond_c& b = structure.bonds[k];
        // An element is tested, not an atom. If the disconnected structure has one lone Na, then
        // every reconnected bond to any Na atom is set aside.
        kept[k] = !alone.count(structure.atoms[b.first].element) && !alone.count(structure.atoms[b.second].element);
        keptCount += size_t(kept[k]);
    }
    // This also gives VF2 the equal edge counts it needs.
    if (keptCount != disconnected.bonds.size())
        return false;
    const std::optional<std::vector<size_t>> match = matchAtoms(structure, kept, disconnected);
    if (!match)
        return false;
    // Only these three fields are copied; element, isotope and stereo stay the reconnected
    // structure's own.
    for (size_t i = 0; i < structure.atoms.size(); ++i) {
        const structureAtom_c& from = disconnected.atoms[(*match)[i]];
        structureAtom_c& atom = structure.atoms[i];
        atom.charge = from.charge;
        atom.radical = from.radical;
        atom.hydrogens = from.hydrogens;
    }
    takeDisconnectedDoubleBonds(disconnected, *match, structure);
    // An isomorphism maps each kept bond's ends onto two bonded disconnected atoms, so bondBetween
    // finds a bond here. Bonds that were set aside keep their reconnected order.
    for (size_t k = 0; k < structure.bonds.size(); ++k)
        if (kept[k]) {
            const structureBond_c& b = structure.bonds[k];
            structure.bonds[k].order =
                disconnected.bonds[size_t(bondBetween(disconnected, (*match)[b.first], (*match)[b.second]))].order;
        }
    return true;
}

}  // namespace converter_n
