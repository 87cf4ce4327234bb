#pragma once
// The hydrogens an InChI's main /h layer gives each atom: a count for the
// atoms whose hydrogens it fixes, and which atoms share a mobile group
// instead, whose hydrogens it does not place: each group says only how many
// hydrogens its atoms hold between them.

#include <algorithm>
#include <vector>

#include "converter/inchiStructure.h"

namespace converter_n {

struct mobileGroup_c {
    int hydrogens = 0;
    int charge = 0;             // "(H2-,...)": the group holds a charge too
    std::vector<size_t> atoms;  // of the structure
};

struct hydrogenLayer_c {
    static constexpr int mobile = -1;
    // By atom of the structure: the hydrogens the layer fixes (0 for an atom
    // it does not name), or mobile; hydrogen atoms get 0.
    std::vector<int> counts;
    std::vector<mobileGroup_c> groups;

    // A mobile group holds a charge, "(H2-,...)".
    bool chargedGroup() const {
        return std::any_of(groups.begin(), groups.end(), [](const mobileGroup_c& g) { return g.charge != 0; });
    }
};

// The main /h layer of the InChI, numbered as the structure the library
// rebuilt from it is (its reconnected part when it has one).
hydrogenLayer_c hydrogenLayerOf(const std::string& inchi, const inchiStructure_c& structure);

// Ways of putting every group's hydrogens on its atoms, at most
// capacity[atom] on each: the atom of each hydrogen, group by group; at
// most limit ways.
std::vector<std::vector<size_t>> hydrogenChoices(const std::vector<mobileGroup_c>& groups,
                                                 const std::vector<int>& capacity, size_t limit);

}  // namespace converter_n
