#include "converter/structurePlacement.h"

#include <inchi_api.h>

#include <algorithm>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/max_cardinality_matching.hpp>

#include "converter/chargeVariants.h"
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
// Most ways of putting the mobile groups' hydrogens tried with each
// held-out atom. Each try writes an InChI, whose cost grows with the atoms:
// the held-out atoms, and the variants, take at most so many tries, and
// fewer for a large structure.
constexpr size_t maxHydrogenChoices = 32;
constexpr size_t maxPlacements = 1024;
constexpr size_t minPlacements = 64;
constexpr size_t placementAtoms = 32 * maxPlacements;

size_t placementsFor(size_t atoms) {
    return std::clamp(placementAtoms / std::max<size_t>(atoms, 1), minPlacements, maxPlacements);
}

bool placesStructures(const std::string& inchi, const hydrogenLayer_c& layer) {
    const std::string numbered = numberedLayers(inchi);
    return (!layer.chargedGroup || !mainLayer(numbered, 'p').empty()) && mainLayer(numbered, 'i').empty();
}

// The valence an atom can still take over single bonds: up to the
// element's next normal valence with the atom's charge, or to the valence
// the library's bond orders give it where that is a normal one and the atom
// keeps the library's charge (a nitrogen with three oxygens may take two
// double bonds; a charge dropped, or a carbon given five bonds, says nothing
// of that).
int spareValence(const std::string& element, int charge, int used, int libraryUsed) {
    if (libraryUsed > used && molfile_n::isNormalValence(element, charge, libraryUsed))
        return libraryUsed - used;
    for (int valence = used; valence <= highestValence; ++valence)
        if (molfile_n::isNormalValence(element, charge, valence))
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

structurePlacements_c::structurePlacements_c(const std::string& inchi, const inchiStructure_c& structure,
                                         hydrogenSource_e source) {
    const hydrogenLayer_c layer = hydrogenLayerOf(inchi, structure);
    const std::string numbered = numberedLayers(inchi);
    const int protons = protonCount(numbered);
    // Under fixed hydrogens the library's structure has them where the
    // fixed layer says. The main layer counts the hydrogens of the
    // structure with the /p layer's protons added or taken away: they are
    // the structure's only where one mobile group can take those protons.
    const bool fixedHydrogens = inchi.find("/f") != std::string::npos;
    const bool fromLayer = source == hydrogenSource_e::layer;
    if (!placesStructures(inchi, layer) ||
        (fromLayer ? protons != 0 && (fixedHydrogens || layer.groups.size() != 1) : protons == 0))
        return;
    base_ = structure;
    library_ = structure;
    if (fromLayer && !fixedHydrogens) {
        groups_ = layer.groups;
        if (protons != 0)
            groups_[0].hydrogens += protons;
    }
    // A charge the InChI states stays where the library put it, but for a
    // group's whose protons make it neutral; in a neutral InChI the
    // library's charges are its own guesses.
    const bool charged = protons != 0 || !mainLayer(numbered, 'q').empty();
    std::vector<char> neutral(structure.atoms.size(), char(!charged));
    for (const mobileGroup_c& group : groups_)
        if (group.charge + protons == 0)
            for (size_t atom : group.atoms)
                neutral[atom] = 1;
    const auto lists = neighbourLists(structure);
    spare_.assign(structure.atoms.size(), 0);
    libraryHydrogens_.assign(structure.atoms.size(), 0);
    int layerHydrogens = protons, baseHydrogens = 0;
    for (const mobileGroup_c& group : layer.groups)
        layerHydrogens += group.hydrogens;
    for (size_t i = 0; i < base_.atoms.size(); ++i) {
        structureAtom_c& atom = base_.atoms[i];
        if (neutral[i])
            atom.charge = 0;
        atom.radical = INCHI_RADICAL_NONE;
        libraryHydrogens_[i] = atom.hydrogens[0];
        layerHydrogens += std::max(0, layer.counts[i]);
        if (atom.element != "H" && fromLayer) {
            int explicitHydrogens = 0;
            for (const neighbour_c& n : lists[i])
                explicitHydrogens += int(structure.atoms[n.atom].element == "H");
            if (layer.counts[i] != hydrogenLayer_c::mobile)
                atom.hydrogens[0] = std::max(0, layer.counts[i] - explicitHydrogens);
            else if (!fixedHydrogens)
                atom.hydrogens[0] = 0;
        }
        baseHydrogens += atom.hydrogens[0] + int(atom.element == "H");
        int libraryOrders = 0;
        for (const neighbour_c& n : lists[i])
            libraryOrders += structure.bonds[n.bond].order;
        used_.push_back(int(lists[i].size()) + atom.hydrogens[0]);
        libraryUsed_.push_back(libraryOrders + libraryHydrogens_[i]);
        spare_[i] = spareOf(i, atom.charge, 0, false);
        if (spare_[i] > 0 && atom.element != "H" && sites_.size() < maxRadicalSites)
            sites_.push_back(i);
    }
    for (const mobileGroup_c& group : groups_)
        baseHydrogens += group.hydrogens;
    variants_ = chargeVariants(base_, layerHydrogens - baseHydrogens);
    for (structureBond_c& bond : base_.bonds) {
        libraryOrders_.push_back(bond.order);
        bond.order = INCHI_BOND_TYPE_SINGLE;
    }
    choices_ = hydrogenChoices(groups_, spare_, maxHydrogenChoices);
    const size_t most = placementsFor(base_.atoms.size());
    while (heldOutCount() > most && !sites_.empty())
        sites_.pop_back();
    while (count() - heldOutCount() > most && !variants_.empty())
        variants_.pop_back();
}

int structurePlacements_c::spareOf(size_t atom, int charge, int addedHydrogens, bool chargeTaken) const {
    const std::string& element = base_.atoms[atom].element;
    const int used = used_[atom] + addedHydrogens;
    if (library_.atoms[atom].charge == charge && addedHydrogens == 0)
        return spareValence(element, charge, used, libraryUsed_[atom]);
    if (chargeTaken && libraryUsed_[atom] > used)
        return spareValence(element, charge, libraryUsed_[atom], 0) + libraryUsed_[atom] - used;
    return spareValence(element, charge, used, used);
}

inchiStructure_c structurePlacements_c::placement(size_t k) const {
    using graph_t = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
    using vertex_t = graph_t::vertex_descriptor;
    inchiStructure_c placed = base_;
    std::vector<int> spare = spare_;
    // The matching's vertices: the atoms, then one for each hydrogen of a
    // mobile group, which may go to any of the group's atoms.
    const size_t atoms = placed.atoms.size();
    std::vector<size_t> groupOf;
    for (size_t g = 0; g < groups_.size(); ++g)
        groupOf.insert(groupOf.end(), size_t(std::max(0, groups_[g].hydrogens)), g);
    // Each atom held out twice: the matching started from the library's
    // hydrogens and double bonds, then from none.
    const bool fromLibrary = k % 2 == 0;
    const size_t choice = k < heldOutCount() ? k / 2 % (1 + choices_.size()) : 0;
    const size_t site = k < heldOutCount() ? k / 2 / (1 + choices_.size()) : 0;
    const long heldOut = site == 0 ? -1 : long(sites_[site - 1]);
    if (k >= heldOutCount()) {
        for (const chargeChange_c& change : variants_[(k - heldOutCount()) / 2]) {
            structureAtom_c& atom = placed.atoms[change.atom];
            atom.charge += change.charge;
            atom.hydrogens[0] += change.hydrogens;
            spare[change.atom] = spareOf(change.atom, atom.charge, change.hydrogens, atom.charge == 0);
        }
    }
    const auto free = [&](size_t atom) { return spare[atom] > 0 && long(atom) != heldOut; };
    if (choice > 0) {
        for (size_t atom : choices_[choice - 1])
            if (free(atom)) {
                ++placed.atoms[atom].hydrogens[0];
                --spare[atom];
            }
        groupOf.clear();
    }
    std::vector<char> hydrogenPlaced(groupOf.size(), 0);
    std::vector<int> libraryHydrogens = libraryHydrogens_;
    for (int round = 0; round < matchingRounds; ++round) {
        graph_t graph(atoms + groupOf.size());
        std::vector<vertex_t> mate(atoms + groupOf.size(), graph_t::null_vertex());
        const auto unmatched = [&](size_t v) { return mate[v] == graph_t::null_vertex(); };
        const auto match = [&](size_t a, size_t b) {
            mate[a] = b;
            mate[b] = a;
        };
        // A hydrogen stays matched once it is: it goes first, to an atom
        // that had one from the library where it can.
        for (size_t h = 0; h < groupOf.size(); ++h) {
            if (hydrogenPlaced[h])
                continue;
            for (size_t atom : groups_[groupOf[h]].atoms)
                if (free(atom)) {
                    boost::add_edge(atom, atoms + h, graph);
                    if (unmatched(atoms + h) && unmatched(atom) && (!fromLibrary || libraryHydrogens[atom] > 0))
                        match(atom, atoms + h);
                }
            if (!unmatched(atoms + h) && fromLibrary)
                --libraryHydrogens[mate[atoms + h]];
        }
        for (size_t h = 0; h < groupOf.size(); ++h)
            if (!hydrogenPlaced[h] && unmatched(atoms + h))
                for (size_t atom : groups_[groupOf[h]].atoms)
                    if (free(atom) && unmatched(atom)) {
                        match(atom, atoms + h);
                        break;
                    }
        for (size_t b = 0; b < placed.bonds.size(); ++b) {
            const structureBond_c& bond = placed.bonds[b];
            if (!free(bond.first) || !free(bond.second))
                continue;
            boost::add_edge(bond.first, bond.second, graph);
            // The library's own double bonds start the matching, so that
            // only what the radical's place asks for moves.
            if (round == 0 && fromLibrary && libraryOrders_[b] > INCHI_BOND_TYPE_SINGLE && unmatched(bond.first) &&
                unmatched(bond.second))
                match(bond.first, bond.second);
        }
        boost::matching<graph_t, vertex_t*, boost::property_map<graph_t, boost::vertex_index_t>::type,
                        boost::edmonds_augmenting_path_finder, molfile_n::keptMatching_c, boost::no_matching_verifier>(
            graph, &mate[0], boost::get(boost::vertex_index, graph));
        for (structureBond_c& b : placed.bonds)
            if (mate[b.first] == b.second && free(b.first) && free(b.second)) {
                ++b.order;
                --spare[b.first];
                --spare[b.second];
            }
        for (size_t h = 0; h < groupOf.size(); ++h)
            if (!hydrogenPlaced[h] && !unmatched(atoms + h)) {
                hydrogenPlaced[h] = 1;
                ++placed.atoms[mate[atoms + h]].hydrogens[0];
                --spare[mate[atoms + h]];
            }
    }
    for (size_t i = 0; i < atoms; ++i)
        placed.atoms[i].radical = radicalOf(spare[i]);
    return placed;
}

}  // namespace converter_n
