#pragma once
// Each atom's neighbours, with the bond to each, for any list of bonds that
// name their two atoms first and second: the rebuilt structure's bonds and
// the layout's alike.

#include <cstddef>
#include <vector>

namespace converter_n {

struct neighbour_c {
    size_t atom = 0;
    size_t bond = 0;
};

using neighbourLists_t = std::vector<std::vector<neighbour_c>>;

// By atom of 0 .. atomCount - 1, its neighbours in the order of the bonds.
template <class bond_t>
neighbourLists_t neighbourListsOf(size_t atomCount, const std::vector<bond_t>& bonds) {
    neighbourLists_t lists(atomCount);
    for (size_t k = 0; k < bonds.size(); ++k) {
        lists[bonds[k].first].push_back({bonds[k].second, k});
        lists[bonds[k].second].push_back({bonds[k].first, k});
    }
    return lists;
}

}  // namespace converter_n
