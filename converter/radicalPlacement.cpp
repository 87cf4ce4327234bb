#include "converter/radicalPlacement.h"

#include <inchi_api.h>

#include <algorithm>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/max_cardinality_matching.hpp>

#include "converter/hydrogenLayer.h"
#include "converter/inchiLayerParts.h"
#include "converter/molfile/elementValences.h"
#include "converter/molfile/keptMatching.h"

namespace converter_n {

namespace {

// Most atoms held out of the matching in turn: each try writes an InChI,
// and a structure whose radical is not found among so many is given up.
constexpr size_t maxRadicalSites = 64;
// The highest valence looked for as an element's normal one.
constexpr int highestValence = 8;
// Rounds of matching: a bond takes at most a triple order.
constexpr int matchingRounds = 2;

bool placesRadicals(const std::string& inchi, const hydrogenLayer_c& layer) {
    const std::string numbered = numberedLayers(inchi);
    return !layer.chargedGroup && mainLayer(numbered, 'q').empty() && mainLayer(numbered, 'p').empty() &&
           mainLayer(numbered, 'i').empty();
}

// The valence an atom can still take over single bonds: up to the
// element's next normal valence when neutral, at least what the library's
// bond orders use (a nitrogen with three oxygens may take two double bonds).
int spareValence(const structureAtom_c& atom, int used, int libraryUsed) {
    for (int valence = std::max(used, libraryUsed); valence <= highestValence; ++valence)
        if (molfile_n::isNormalValence(atom.element, 0, valence))
            return valence - used;
    return 0;
}

int radicalOf(int spare) {
    switch (spare) {
    case 0: return INCHI_RADICAL_NONE;
    case 1: return INCHI_RADICAL_DOUBLET;
    default: return INCHI_RADICAL_TRIPLET;
    }
}

}  // namespace

radicalPlacements_c::radicalPlacements_c(const std::string& inchi, const inchiStructure_c& structure) {
    const hydrogenLayer_c layer = hydrogenLayerOf(inchi, structure);
    if (!placesRadicals(inchi, layer))
        return;
    base_ = structure;
    const auto lists = neighbourLists(structure);
    spare_.assign(structure.atoms.size(), 0);
    for (size_t i = 0; i < base_.atoms.size(); ++i) {
        structureAtom_c& atom = base_.atoms[i];
        atom.charge = 0;
        atom.radical = INCHI_RADICAL_NONE;
        if (atom.element != "H" && layer.counts[i] != hydrogenLayer_c::mobile) {
            int explicitHydrogens = 0;
            for (const neighbour_c& n : lists[i])
                explicitHydrogens += int(structure.atoms[n.atom].element == "H");
            atom.hydrogens[0] = std::max(0, layer.counts[i] - explicitHydrogens);
        }
        int libraryOrders = 0;
        for (const neighbour_c& n : lists[i])
            libraryOrders += structure.bonds[n.bond].order;
        spare_[i] = spareValence(atom, int(lists[i].size()) + atom.hydrogens[0], libraryOrders + atom.hydrogens[0]);
        if (spare_[i] > 0 && atom.element != "H" && sites_.size() < maxRadicalSites)
            sites_.push_back(i);
    }
    for (structureBond_c& bond : base_.bonds) {
        libraryOrders_.push_back(bond.order);
        bond.order = INCHI_BOND_TYPE_SINGLE;
    }
}

inchiStructure_c radicalPlacements_c::placement(size_t k) const {
    using graph_t = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
    inchiStructure_c placed = base_;
    std::vector<int> spare = spare_;
    // Each atom held out twice: the matching started from the library's
    // double bonds, then from none.
    const bool fromLibrary = k % 2 == 0;
    const long heldOut = k < 2 ? -1 : long(sites_[k / 2 - 1]);
    const auto free = [&](size_t atom) { return spare[atom] > 0 && long(atom) != heldOut; };
    for (int round = 0; round < matchingRounds; ++round) {
        graph_t graph(placed.atoms.size());
        std::vector<graph_t::vertex_descriptor> mate(placed.atoms.size(), graph_t::null_vertex());
        for (size_t b = 0; b < placed.bonds.size(); ++b) {
            const structureBond_c& bond = placed.bonds[b];
            if (!free(bond.first) || !free(bond.second))
                continue;
            boost::add_edge(bond.first, bond.second, graph);
            // The library's own double bonds start the matching, so that
            // only what the radical's place asks for moves.
            if (round == 0 && fromLibrary && libraryOrders_[b] > INCHI_BOND_TYPE_SINGLE &&
                mate[bond.first] == graph_t::null_vertex() && mate[bond.second] == graph_t::null_vertex()) {
                mate[bond.first] = bond.second;
                mate[bond.second] = bond.first;
            }
        }
        boost::matching<graph_t, graph_t::vertex_descriptor*, boost::property_map<graph_t, boost::vertex_index_t>::type,
                        boost::edmonds_augmenting_path_finder, molfile_n::keptMatching_c, boost::no_matching_verifier>(
            graph, &mate[0], boost::get(boost::vertex_index, graph));
        for (structureBond_c& b : placed.bonds)
            if (mate[b.first] == b.second && free(b.first) && free(b.second)) {
                ++b.order;
                --spare[b.first];
                --spare[b.second];
            }
    }
    for (size_t i = 0; i < placed.atoms.size(); ++i)
        placed.atoms[i].radical = radicalOf(spare[i]);
    return placed;
}

}  // namespace converter_n
