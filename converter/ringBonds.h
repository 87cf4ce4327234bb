#pragma once
// Which bonds of a structure lie in a ring: those whose ends stay joined
// without them. The layout asks it of stereo double bonds (a ring bond's
// geometry cannot be put right by reflecting one side), the wedges prefer
// bonds out of rings, and the drawing repairs turn substituents only about
// bonds out of rings.

#include <cstddef>
#include <utility>
#include <vector>

namespace converter_n {

// By bond: 1 when it lies in a ring. Each bond joins two of the atoms
// 0 .. atomCount - 1.
std::vector<char> ringBondsOf(size_t atomCount, const std::vector<std::pair<size_t, size_t>>& bonds);

// The same for any bonds with first and second atoms.
template <class bond_t>
std::vector<char> ringBonds(size_t atomCount, const std::vector<bond_t>& bonds) {
    std::vector<std::pair<size_t, size_t>> ends;
    ends.reserve(bonds.size());
    for (const bond_t& b : bonds)
        ends.emplace_back(b.first, b.second);
    return ringBondsOf(atomCount, ends);
}

}  // namespace converter_n
