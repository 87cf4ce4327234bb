#include "converter/molfile/kekuleForm.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/max_cardinality_matching.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "converter/molfile/elementValences.h"
#include "converter/molfile/molfile.h"

namespace molfile_n {

namespace {

using graph_t = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
using vertex_t = boost::graph_traits<graph_t>::vertex_descriptor;

constexpr int mdlDoublet = 2;
// The library reads an aromatic system only from atoms with two or three
// aromatic bonds.
constexpr int fewestAromaticBonds = 2;
constexpr int mostAromaticBonds = 3;
const std::string libraryWords = "Cannot process aromatic bonds: ";
const std::string field = "aromatic bonds";

// Bond positions a radical takes: one electron for a doublet, two for a
// singlet or a triplet.
int radicalValence(int mdlRadical) {
    if (mdlRadical == 0)
        return 0;
    return mdlRadical == mdlDoublet ? 1 : 2;
}

struct atomBonds_c {
    int aromatic = 0;
    int otherOrders = 0;  // single, double and triple bonds; query bonds do not count
    bool metalNeighbour = false;
};

std::vector<atomBonds_c> bondsOfAtoms(const molStructure_c& structure) {
    std::vector<atomBonds_c> atoms(structure.atoms.size());
    for (const molBond_c& bond : structure.bonds) {
        for (size_t end : {bond.first, bond.second}) {
            if (bond.type == aromaticBondType)
                ++atoms[end].aromatic;
            else if (bond.type >= 1 && bond.type <= 3)
                atoms[end].otherOrders += bond.type;
        }
        const molAtom_c& first = structure.atoms[bond.first];
        const molAtom_c& second = structure.atoms[bond.second];
        atoms[bond.first].metalNeighbour |= !second.pseudo && isMetal(second.symbol);
        atoms[bond.second].metalNeighbour |= !first.pseudo && isMetal(first.symbol);
    }
    return atoms;
}

bool takesDoubleBond(const molAtom_c& atom, const atomBonds_c& bonds) {
    if (bonds.metalNeighbour)
        return true;
    const int v = bonds.otherOrders + bonds.aromatic + 1 + radicalValence(atom.radical);
    return isNormalValence(atom.symbol, atom.charge, v) || !isNormalValence(atom.symbol, atom.charge, v - 1);
}

// Leaves the matching it is given as it stands, so that augmenting it keeps
// every atom it matched.
template <typename graph_t_, typename mate_t>
struct keptMatching_c {
    static void find_matching(const graph_t_&, mate_t) {}
};

bool matched(const std::vector<vertex_t>& mate, size_t atom) { return mate[atom] != graph_t::null_vertex(); }

}  // namespace

void makeKekuleForm(molStructure_c& structure) {
    auto isAromatic = [](const molBond_c& bond) { return bond.type == aromaticBondType; };
    if (std::none_of(structure.bonds.begin(), structure.bonds.end(), isAromatic))
        return;
    const size_t count = structure.atoms.size();
    const std::vector<atomBonds_c> bonds = bondsOfAtoms(structure);
    std::vector<bool> needs(count, false);
    for (size_t i = 0; i < count; ++i) {
        if (bonds[i].aromatic == 0)
            continue;
        if (bonds[i].aromatic < fewestAromaticBonds || bonds[i].aromatic > mostAromaticBonds)
            throw molfileError_c(structure.atoms[i].line, field,
                                 libraryWords + "atom " + std::to_string(i + 1) + " has " +
                                     std::to_string(bonds[i].aromatic) + " aromatic bonds, not 2 or 3");
        needs[i] = takesDoubleBond(structure.atoms[i], bonds[i]);
    }

    graph_t graph(count);
    for (const molBond_c& bond : structure.bonds)
        if (isAromatic(bond) && needs[bond.first] && needs[bond.second])
            boost::add_edge(bond.first, bond.second, graph);
    std::vector<vertex_t> mate(count);
    boost::edmonds_maximum_cardinality_matching(graph, &mate[0]);

    // An atom left out pairs with a doublet radical beside it that needs no
    // double bond of its own: the matching is augmented over those bonds.
    auto radicalPartner = [&](size_t atom) {
        return !needs[atom] && structure.atoms[atom].radical == mdlDoublet;
    };
    auto leftOut = [&](size_t atom) { return needs[atom] && !matched(mate, atom); };
    bool anyLeftOut = false;
    for (size_t i = 0; i < count; ++i)
        anyLeftOut |= leftOut(i);
    if (anyLeftOut) {
        for (const molBond_c& bond : structure.bonds)
            if ((bond.type == 1 || isAromatic(bond)) &&
                ((needs[bond.first] && radicalPartner(bond.second)) || (needs[bond.second] && radicalPartner(bond.first))))
                boost::add_edge(bond.first, bond.second, graph);
        boost::matching<graph_t, vertex_t*, boost::property_map<graph_t, boost::vertex_index_t>::type,
                        boost::edmonds_augmenting_path_finder, keptMatching_c, boost::no_matching_verifier>(
            graph, &mate[0], boost::get(boost::vertex_index, graph));
        for (size_t i = 0; i < count; ++i)
            if (leftOut(i))
                throw molfileError_c(structure.atoms[i].line, field,
                                     libraryWords + "no Kekule form gives atom " + std::to_string(i + 1) +
                                         " the double bond it needs");
    }

    for (molBond_c& bond : structure.bonds) {
        const bool canDouble = isAromatic(bond) || bond.type == 1;
        if (canDouble && mate[bond.first] == bond.second) {
            for (size_t end : {bond.first, bond.second})
                if (radicalPartner(end))
                    structure.atoms[end].radical = 0;
            bond.type = 2;
        } else if (isAromatic(bond)) {
            bond.type = 1;
        }
    }
}

}  // namespace molfile_n
