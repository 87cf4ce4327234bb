#include "converter/structurePlacement.h"

#include <inchi_api.h>

#include <algorithm>

#include "converter/chargeVariants.h"
#include "converter/hydrogenLayer.h"
#include "converter/inchiLayerParts.h"
#include "converter/molfile/elementValences.h"
#include "converter/placementMatching.h"

namespace converter_n {

namespace {

// Most atoms held out of the matching in turn: each try writes an InChI,
// and a structure whose radical is not found among so many is given up.
constexpr size_t maxRadicalSites = 64;
// The highest valence looked for as an element's normal one.
constexpr int highestValence = 8;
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

bool placesStructures(const std::string& numbered, const hydrogenLayer_c& layer, int protons) {
    return (!layer.chargedGroup() || protons != 0) && mainLayer(numbered, 'i').empty();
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
    if (!placesStructures(numbered, layer, protons) ||
        (fromLayer ? protons != 0 && (fixedHydrogens || layer.groups.size() != 1) : protons == 0))
        return;
    base_ = structure;
    library_ = structure;
    if (fromLayer && !fixedHydrogens) {
        groups_ = layer.groups;
        if (protons != 0)
            groups_[0].hydrogens += protons;
    }
    // A charge the InChI states stays where the library put it, but on the
    // atoms of the mobile group whose protons make it neutral; in a neutral
    // InChI the library's charges are its own guesses.
    const bool charged = protons != 0 || !mainLayer(numbered, 'q').empty();
    std::vector<char> neutral(structure.atoms.size(), char(!charged));
    if (protons != 0 && !groups_.empty() && groups_[0].charge + protons == 0)
        for (size_t atom : groups_[0].atoms)
            neutral[atom] = 1;
    for (size_t i = 0; i < base_.atoms.size(); ++i) {
        if (neutral[i])
            base_.atoms[i].charge = 0;
        base_.atoms[i].radical = INCHI_RADICAL_NONE;
    }
    if (fromLayer)
        takeLayerHydrogens(layer, fixedHydrogens);
    takeValences();
    int layerHydrogens = protons, baseHydrogens = 0;
    for (const mobileGroup_c& group : layer.groups)
        layerHydrogens += group.hydrogens;
    for (size_t i = 0; i < base_.atoms.size(); ++i) {
        layerHydrogens += std::max(0, layer.counts[i]);
        baseHydrogens += base_.atoms[i].hydrogens[0] + int(base_.atoms[i].element == "H");
    }
    for (const mobileGroup_c& group : groups_)
        baseHydrogens += group.hydrogens;
    variants_ = chargeVariants(base_, layerHydrogens - baseHydrogens);
    choices_ = hydrogenChoices(groups_, spare_, maxHydrogenChoices);
    const size_t most = placementsFor(base_.atoms.size());
    while (heldOutCount() > most && !sites_.empty())
        sites_.pop_back();
    while (count() - heldOutCount() > most && !variants_.empty())
        variants_.pop_back();
}

void structurePlacements_c::takeLayerHydrogens(const hydrogenLayer_c& layer, bool fixedHydrogens) {
    const auto lists = neighbourLists(base_);
    for (size_t i = 0; i < base_.atoms.size(); ++i) {
        structureAtom_c& atom = base_.atoms[i];
        if (atom.element == "H")
            continue;
        int explicitHydrogens = 0;
        for (const neighbour_c& n : lists[i])
            explicitHydrogens += int(base_.atoms[n.atom].element == "H");
        if (layer.counts[i] != hydrogenLayer_c::mobile)
            atom.hydrogens[0] = std::max(0, layer.counts[i] - explicitHydrogens);
        else if (!fixedHydrogens)
            atom.hydrogens[0] = 0;
    }
}

void structurePlacements_c::takeValences() {
    const auto lists = neighbourLists(base_);
    spare_.assign(base_.atoms.size(), 0);
    for (size_t i = 0; i < base_.atoms.size(); ++i) {
        const structureAtom_c& atom = base_.atoms[i];
        int libraryOrders = 0;
        for (const neighbour_c& n : lists[i])
            libraryOrders += library_.bonds[n.bond].order;
        used_.push_back(int(lists[i].size()) + atom.hydrogens[0]);
        libraryUsed_.push_back(libraryOrders + library_.atoms[i].hydrogens[0]);
        spare_[i] = spareOf(i, atom.charge, 0, false);
        if (spare_[i] > 0 && atom.element != "H" && sites_.size() < maxRadicalSites)
            sites_.push_back(i);
    }
    for (structureBond_c& bond : base_.bonds)
        bond.order = INCHI_BOND_TYPE_SINGLE;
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
    inchiStructure_c placed = base_;
    std::vector<int> spare = spare_;
    // Each held-out atom, hydrogen choice and variant twice: the matching
    // started from the library's hydrogens and double bonds, then from none.
    const bool fromLibrary = k % 2 == 0;
    const bool heldOutBlock = k < heldOutCount();
    const size_t choice = heldOutBlock ? k / 2 % (1 + choices_.size()) : 0;
    const size_t site = heldOutBlock ? k / 2 / (1 + choices_.size()) : 0;
    const long heldOut = site == 0 ? -1 : long(sites_[site - 1]);
    if (!heldOutBlock)
        for (const chargeChange_c& change : variants_[(k - heldOutCount()) / 2]) {
            structureAtom_c& atom = placed.atoms[change.atom];
            atom.charge += change.charge;
            atom.hydrogens[0] += change.hydrogens;
            spare[change.atom] = spareOf(change.atom, atom.charge, change.hydrogens, atom.charge == 0);
        }
    if (choice > 0)
        for (size_t atom : choices_[choice - 1])
            if (spare[atom] > 0 && long(atom) != heldOut) {
                ++placed.atoms[atom].hydrogens[0];
                --spare[atom];
            }
    matchPlacement(placed, spare, choice > 0 ? std::vector<mobileGroup_c>() : groups_, fromLibrary ? &library_ : nullptr,
                   heldOut);
    for (size_t i = 0; i < placed.atoms.size(); ++i)
        placed.atoms[i].radical = radicalOf(spare[i]);
    return placed;
}

}  // namespace converter_n
