#include "converter/molfile/kekuleForm.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/max_cardinality_matching.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "converter/molfile/elementValences.h"
#include "converter/molfile/keptMatching.h"
#include "converter/molfile/molfile.h"
#include "host/hostCodes.h"

namespace molfile_n {

namespace {

using graph_t = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
using vertex_t = boost::graph_traits<graph_t>::vertex_descriptor;

// The library reads an aromatic system only from atoms with two or three
// aromatic bonds.
constexpr int fewestAromaticBonds = 2;
constexpr int mostAromaticBonds = 3;
const std::string libraryWords = "Cannot process aromatic bonds: ";
const std::string field = "aromatic bonds";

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

// Whether bonds (the orders of an atom's bonds, hydrogens drawn as atoms
// among them) make a normal valence for the atom: its valence field where
// set, which counts bonds and hydrogens only; else one of its element's at
// its charge, counted with the bond positions its radical takes (one for a
// doublet, two for a singlet or a triplet).
bool isNormal(const molAtom_c& atom, int bonds) {
    if (atom.valence != valenceUnset)
        return bonds == atom.valence;
    return isNormalValence(atom.symbol, atom.charge, bonds + hostRadicalOf(atom.radical).electrons);
}

bool takesDoubleBond(const molAtom_c& atom, const atomBonds_c& bonds) {
    if (bonds.metalNeighbour)
        return true;
    const int v = bonds.otherOrders + bonds.aromatic + 1;
    return isNormal(atom, v) || !isNormal(atom, v - 1);
}

constexpr size_t none = size_t(-1);

// The double bonds of one structure's aromatic systems: partner[i] is the
// atom that atom i shares its new double bond with, or none.
class kekuleForm_c {
public:
    explicit kekuleForm_c(const molStructure_c& structure)
        : s_(structure), needs_(structure.atoms.size(), false), partner_(structure.atoms.size(), none) {
        const std::vector<atomBonds_c> bonds = bondsOfAtoms(structure);
        for (size_t i = 0; i < bonds.size(); ++i) {
            if (bonds[i].aromatic == 0)
                continue;
            if (bonds[i].aromatic < fewestAromaticBonds || bonds[i].aromatic > mostAromaticBonds)
                throw molfileError_c(s_.atoms[i].line, field,
                                     libraryWords + "atom " + std::to_string(i + 1) + " has " +
                                         std::to_string(bonds[i].aromatic) + " aromatic bonds, not 2 or 3");
            needs_[i] = takesDoubleBond(s_.atoms[i], bonds[i]);
        }
        pairRadicalsDrawnFirst();
        match();
    }

    size_t partner(size_t atom) const { return partner_[atom]; }
    // A doublet radical that needs no double bond of its own, beside an atom
    // that does, may take the double bond in that atom's place; a metal's
    // does not, since the library disconnects metals first.
    bool radicalPartner(size_t atom) const {
        const molAtom_c& a = s_.atoms[atom];
        return !needs_[atom] && a.radical == radicalDoublet && !isMetal(a.symbol);
    }

private:
    static bool canDouble(const molBond_c& bond) { return bond.type == 1 || bond.type == aromaticBondType; }

    // The library reads the atoms in order, and a radical that comes before
    // an atom needing a double bond takes that atom's double bond (the first
    // such neighbour's) whether or not the system then has a Kekule form.
    void pairRadicalsDrawnFirst() {
        std::vector<std::vector<size_t>> later(s_.atoms.size());
        for (const molBond_c& bond : s_.bonds) {
            if (!canDouble(bond))
                continue;
            const size_t low = std::min(bond.first, bond.second), high = std::max(bond.first, bond.second);
            if (radicalPartner(low) && needs_[high])
                later[low].push_back(high);
        }
        for (size_t radical = 0; radical < later.size(); ++radical) {
            std::sort(later[radical].begin(), later[radical].end());
            for (size_t atom : later[radical])
                if (partner_[atom] == none) {
                    pair(radical, atom);
                    firstRadical_ = std::min(firstRadical_, radical);
                    break;
                }
        }
    }

    bool free(size_t atom) const { return partner_[atom] == none; }

    // The rest: a maximum matching over the aromatic bonds between atoms that
    // need a double bond, augmented, for atoms it leaves out, over the bonds
    // to radicals beside them.
    void match() {
        const size_t count = s_.atoms.size();
        graph_t graph(count);
        for (const molBond_c& bond : s_.bonds)
            if (bond.type == aromaticBondType && needs_[bond.first] && needs_[bond.second] && free(bond.first) &&
                free(bond.second))
                boost::add_edge(bond.first, bond.second, graph);
        std::vector<vertex_t> mate(count);
        boost::edmonds_maximum_cardinality_matching(graph, &mate[0]);
        if (firstLeftOut(mate) != none) {
            augmentOverRadicals(graph, mate);
            const size_t leftOut = firstLeftOut(mate);
            if (leftOut != none)
                throw molfileError_c(s_.atoms[leftOut].line, field, noKekuleForm(leftOut));
        }
        for (size_t i = 0; i < count; ++i)
            if (mate[i] != graph_t::null_vertex())
                partner_[i] = mate[i];
    }

    size_t firstLeftOut(const std::vector<vertex_t>& mate) const {
        for (size_t i = 0; i < mate.size(); ++i)
            if (needs_[i] && free(i) && mate[i] == graph_t::null_vertex())
                return i;
        return none;
    }

    void augmentOverRadicals(graph_t& graph, std::vector<vertex_t>& mate) const {
        for (const molBond_c& bond : s_.bonds)
            if (canDouble(bond) && free(bond.first) && free(bond.second) &&
                ((needs_[bond.first] && radicalPartner(bond.second)) ||
                 (needs_[bond.second] && radicalPartner(bond.first))))
                boost::add_edge(bond.first, bond.second, graph);
        boost::matching<graph_t, vertex_t*, boost::property_map<graph_t, boost::vertex_index_t>::type,
                        boost::edmonds_augmenting_path_finder, keptMatching_c, boost::no_matching_verifier>(
            graph, &mate[0], boost::get(boost::vertex_index, graph));
    }

    std::string noKekuleForm(size_t atom) const {
        std::string reason = libraryWords + "no Kekule form gives atom " + std::to_string(atom + 1) +
                             " the double bond it needs";
        if (firstRadical_ != none)
            reason += " once the radical of atom " + std::to_string(firstRadical_ + 1) +
                      " has taken the double bond of the atom after it";
        return reason;
    }

    void pair(size_t first, size_t second) {
        partner_[first] = second;
        partner_[second] = first;
    }

    const molStructure_c& s_;
    std::vector<bool> needs_;
    std::vector<size_t> partner_;
    size_t firstRadical_ = none;
};

}  // namespace

void makeKekuleForm(molStructure_c& structure) {
    if (std::none_of(structure.bonds.begin(), structure.bonds.end(),
                     [](const molBond_c& bond) { return bond.type == aromaticBondType; }))
        return;
    const kekuleForm_c form(structure);
    for (molBond_c& bond : structure.bonds) {
        const bool canDouble = bond.type == aromaticBondType || bond.type == 1;
        if (canDouble && form.partner(bond.first) == bond.second) {
            for (size_t end : {bond.first, bond.second})
                if (form.radicalPartner(end))
                    structure.atoms[end].radical = 0;
            bond.type = 2;
        } else if (bond.type == aromaticBondType) {
            bond.type = 1;
        }
    }
}

}  // namespace molfile_n
