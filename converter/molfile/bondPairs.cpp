/*
 * Remembers each bond's atom pair together with the line it came from, and throws when the same
 * pair comes again, in either order of its atoms.
 */
#include "converter/molfile/bondPairs.h"

#include <algorithm>
#include <string>

#include "converter/molfile/molfile.h"

namespace molfile_n {

void bondPairs_c::add(const molBond_c& bond, size_t line) {
    // Ordering the ends makes bonds 3–5 and 5–3 one key: high goes in the top 32 bits and low
    // below, so atoms 2 and 7 key as 7<<32|2.
    const uint64_t low = std::min(bond.first, bond.second), high = std::max(bond.first, bond.second);
    const auto [found, added] = lineOfPair_.emplace(high << 32 | low, line);
    if (!added)
        throw molfileError_c(line, "bond", "atoms " + std::to_string(bond.first + 1) + " and " +
                                               std::to_string(bond.second + 1) + " are already bonded on line " +
                                               std::to_string(found->second) +
                                               ": multiple bonds between two atoms");
}

}  // namespace molfile_n
