#pragma once
// No InChI layer records a radical: the InChI of a structure with one says
// only that an atom has fewer hydrogens than its valence would give it. The
// InChI library rebuilds such a structure with charges of its own choosing,
// which then need not give the InChI back. For a neutral InChI the structure
// can be made again from its hydrogen layer: every atom neutral with the
// hydrogens the layer fixes (the library's where a mobile group shares
// them), double bonds by a maximum matching of the atoms with valence to
// spare (starting from the library's own double bonds), and what spare
// valence is left over as radicals. Which atoms keep theirs depends on the
// matching, so the placements hold each atom with spare valence out of it
// in turn.

#include <cstddef>
#include <string>
#include <vector>

#include "converter/inchiStructure.h"

namespace converter_n {

class radicalPlacements_c {
public:
    // No placement when the InChI carries a charge, a charged mobile group,
    // protons or isotopes.
    radicalPlacements_c(const std::string& inchi, const inchiStructure_c& structure);

    size_t count() const { return base_.atoms.empty() ? 0 : 2 * (1 + sites_.size()); }
    // The structure of placement k < count(): the first two hold no atom
    // out of the matching, each other pair one atom; of each pair the first
    // starts the matching from the library's double bonds, the second from
    // none.
    inchiStructure_c placement(size_t k) const;

private:
    inchiStructure_c base_;           // neutral, with the layer's hydrogens, every bond single
    std::vector<int> libraryOrders_;  // by bond: the order the library gave it
    std::vector<int> spare_;          // by atom: valence to spare in base_
    std::vector<size_t> sites_;       // the atoms held out in turn
};

}  // namespace converter_n
