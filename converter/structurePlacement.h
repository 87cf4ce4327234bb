#pragma once
// The InChI library rebuilds some structures that do not give their InChI
// back. No InChI layer records a radical: the InChI of a structure with one
// says only that an atom has fewer hydrogens than its valence would give
// it, and the library rebuilds it with charges of its own choosing; it may
// also put a stated charge elsewhere, or leave out a proton of the /p layer
// with the charges that went with it. A placement makes the structure again
// from the InChI: every atom with the hydrogens the layer fixes, neutral
// (or with the library's charge where the InChI states charges or protons),
// each mobile group's hydrogens and the double bonds by one maximum
// matching of the atoms with valence to spare (starting from the library's
// own hydrogens and double bonds), and what spare valence is left over as
// radicals. Which atoms keep theirs depends on the matching, so the
// placements hold each atom with spare valence out of it in turn; which
// mobile groups the library finds again depends on where their hydrogens
// sit, so each held-out atom is also tried with each way of putting the
// groups' hydrogens on their atoms; then each variant of the charges.

#include <cstddef>
#include <string>
#include <vector>

#include "converter/chargeVariants.h"
#include "converter/hydrogenLayer.h"
#include "converter/inchiStructure.h"

namespace converter_n {

// Where the hydrogens of the atoms come from: the InChI's hydrogen layer
// (with the groups' hydrogens placed by the matching), or the library's
// structure, which has them right where the InChI adds or takes away
// protons that the layer counts otherwise.
enum class hydrogenSource_e { layer, library };

class structurePlacements_c {
public:
    // No placement when the InChI carries isotopes or a charged mobile group
    // without protons; none from the library without protons, none from
    // the layer with protons unless one mobile group can take them.
    structurePlacements_c(const std::string& inchi, const inchiStructure_c& structure, hydrogenSource_e source);

    size_t count() const { return heldOutCount() + 2 * variants_.size(); }
    // The structure of placement k < count(). Placements go by held-out
    // atom (none first), then by the groups' hydrogens (the matching's
    // choice first, then each of choices_), then by where the matching
    // starts: from the library's hydrogens and double bonds, then from none;
    // after those, each of variants_ with no atom held out and the
    // matching's choice of the groups' hydrogens.
    inchiStructure_c placement(size_t k) const;

private:
    size_t heldOutCount() const { return base_.atoms.empty() ? 0 : 2 * (1 + sites_.size()) * (1 + choices_.size()); }
    // The valence the atom can still take with the charge; an atom whose
    // charge a variant takes away takes up to a normal valence beyond the
    // one the library's bond orders give it (a sulfur the library made a
    // cation with five bonds is a neutral one with six).
    int spareOf(size_t atom, int charge, int addedHydrogens, bool chargeTaken) const;
    // base_'s hydrogens as the layer fixes them; a mobile group's atoms get
    // none (the matching places them), or the library's under fixed
    // hydrogens.
    void takeLayerHydrogens(const hydrogenLayer_c& layer, bool fixedHydrogens);
    // The valences of base_ and of the library's structure, the sites, and
    // base_'s bonds made single.
    void takeValences();

    inchiStructure_c base_;              // with the layer's fixed hydrogens, every bond single
    std::vector<mobileGroup_c> groups_;  // whose hydrogens the matching places
    inchiStructure_c library_;           // as the library rebuilt it
    std::vector<int> used_;              // by atom: valence base_ uses (bonds single)
    std::vector<int> libraryUsed_;       // by atom: valence the library's structure uses
    std::vector<int> spare_;             // by atom: valence to spare in base_
    std::vector<size_t> sites_;          // the atoms held out in turn
    // Ways of putting every group's hydrogens: the atom of each hydrogen.
    std::vector<std::vector<size_t>> choices_;
    std::vector<chargeVariant_t> variants_;  // tried after the held-out atoms
};

}  // namespace converter_n
