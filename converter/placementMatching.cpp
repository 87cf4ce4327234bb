#include "converter/placementMatching.h"

#include <inchi_api.h>

#include <algorithm>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/max_cardinality_matching.hpp>

#include "converter/molfile/keptMatching.h"

namespace converter_n {

namespace {

// Rounds of matching: a bond takes at most a triple order.
constexpr int matchingRounds = 2;

using graph_t = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
using vertex_t = graph_t::vertex_descriptor;

// One round's graph and its matching so far.
class round_c {
public:
    explicit round_c(size_t vertices) : graph_(vertices), mate_(vertices, graph_t::null_vertex()) {}

    bool unmatched(size_t v) const { return mate_[v] == graph_t::null_vertex(); }
    size_t mate(size_t v) const { return mate_[v]; }
    void edge(size_t a, size_t b) { boost::add_edge(a, b, graph_); }
    void match(size_t a, size_t b) {
        mate_[a] = b;
        mate_[b] = a;
    }
    // Augments the matching so far to a maximum one: a vertex matched
    // stays matched.
    void augment() {
        boost::matching<graph_t, vertex_t*, boost::property_map<graph_t, boost::vertex_index_t>::type,
                        boost::edmonds_augmenting_path_finder, molfile_n::keptMatching_c, boost::no_matching_verifier>(
            graph_, &mate_[0], boost::get(boost::vertex_index, graph_));
    }

private:
    graph_t graph_;
    std::vector<vertex_t> mate_;
};

}  // namespace

void matchPlacement(inchiStructure_c& structure, std::vector<int>& spare, const std::vector<mobileGroup_c>& groups,
                    const inchiStructure_c* library, long heldOut) {
    const size_t atoms = structure.atoms.size();
    std::vector<size_t> groupOf;  // by hydrogen vertex less atoms: its group
    for (size_t g = 0; g < groups.size(); ++g)
        groupOf.insert(groupOf.end(), size_t(std::max(0, groups[g].hydrogens)), g);
    std::vector<char> placed(groupOf.size(), 0);
    std::vector<int> libraryHydrogens(atoms, 0);
    if (library)
        for (size_t i = 0; i < atoms; ++i)
            libraryHydrogens[i] = library->atoms[i].hydrogens[0];
    const auto free = [&](size_t atom) { return spare[atom] > 0 && long(atom) != heldOut; };
    for (int r = 0; r < matchingRounds; ++r) {
        round_c round(atoms + groupOf.size());
        // A hydrogen goes first, to an atom that had one from the library
        // where it can, then to any atom of its group: once matched it stays
        // matched, so that every hydrogen finds an atom where one can.
        for (size_t h = 0; h < groupOf.size(); ++h) {
            if (placed[h])
                continue;
            for (size_t atom : groups[groupOf[h]].atoms)
                if (free(atom)) {
                    round.edge(atom, atoms + h);
                    if (round.unmatched(atoms + h) && round.unmatched(atom) &&
                        (!library || libraryHydrogens[atom] > 0))
                        round.match(atom, atoms + h);
                }
            if (!round.unmatched(atoms + h) && library)
                --libraryHydrogens[round.mate(atoms + h)];
        }
        for (size_t h = 0; h < groupOf.size(); ++h)
            if (!placed[h] && round.unmatched(atoms + h))
                for (size_t atom : groups[groupOf[h]].atoms)
                    if (free(atom) && round.unmatched(atom)) {
                        round.match(atom, atoms + h);
                        break;
                    }
        for (size_t b = 0; b < structure.bonds.size(); ++b) {
            const structureBond_c& bond = structure.bonds[b];
            if (!free(bond.first) || !free(bond.second))
                continue;
            round.edge(bond.first, bond.second);
            if (r == 0 && library && library->bonds[b].order > INCHI_BOND_TYPE_SINGLE &&
                round.unmatched(bond.first) && round.unmatched(bond.second))
                round.match(bond.first, bond.second);
        }
        round.augment();
        for (structureBond_c& b : structure.bonds)
            if (round.mate(b.first) == b.second && free(b.first) && free(b.second)) {
                ++b.order;
                --spare[b.first];
                --spare[b.second];
            }
        for (size_t h = 0; h < groupOf.size(); ++h)
            if (!placed[h] && !round.unmatched(atoms + h)) {
                placed[h] = 1;
                ++structure.atoms[round.mate(atoms + h)].hydrogens[0];
                --spare[round.mate(atoms + h)];
            }
    }
}

}  // namespace converter_n
