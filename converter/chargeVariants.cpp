/*
 * Lists the variants in three groups: single protons, charge moves, then opposite-charge pairs.
 * The moves and the pairs are each ordered by the bond distance that a breadth-first search finds
 * out of each atom of each heavy component.
 */
#include "converter/chargeVariants.h"

#include <algorithm>
#include <deque>

namespace converter_n {

namespace {

// Bonds between each atom and the others of its component, by breadth-first
// search; the number of atoms where none leads.
std::vector<size_t> distancesFrom(const neighbourLists_t& lists, size_t from) {
    // lists.size() marks atoms the search never reaches, since no path among n atoms is n bonds
    // long.
    std::vector<size_t> distance(lists.size(), lists.size());
    std::deque<size_t> queue{from};
    distance[from] = 0;
    while (!queue.empty()) {
        const size_t atom = queue.front();
        queue.pop_front();
        for (const neighbour_c& n : lists[atom])
            if (distance[n.atom] == lists.size()) {
                distance[n.atom] = distance[atom] + 1;
                queue.push_back(n.atom);
            }
    }
    return distance;
}

}  // namespace

std::vector<chargeVariant_t> chargeVariants(const inchiStructure_c& structure, int missingProtons) {
    const auto hetero = [&](size_t atom) {
        return structure.atoms[atom].element != "C" && structure.atoms[atom].element != "H";
    };
    std::vector<chargeVariant_t> variants;
    // Only with ±1, and only on atoms other than C and H whose hydrogens[0] stays at or above
    // zero, so taking away a proton needs one there.
    if (missingProtons == 1 || missingProtons == -1)
        for (size_t atom = 0; atom < structure.atoms.size(); ++atom)
            if (hetero(atom) && structure.atoms[atom].hydrogens[0] + missingProtons >= 0)
                variants.push_back({{atom, missingProtons, missingProtons}});
    const auto lists = neighbourLists(structure);
    struct ranked_c {
        size_t distance;
        chargeVariant_t variant;
    };
    std::vector<ranked_c> moves, pairs;
    for (const std::vector<size_t>& atoms : heavyComponents(structure))
        for (size_t first : atoms) {
            const std::vector<size_t> distance = distancesFrom(lists, first);
            const int charge = structure.atoms[first].charge;
            for (size_t second : atoms) {
                if (second == first)
                    continue;
                if (charge != 0)
                    moves.push_back({distance[second], {{first, -charge, 0}, {second, charge, 0}}});
                if (hetero(first) && hetero(second))
                    pairs.push_back({distance[second], {{first, -1, 0}, {second, +1, 0}}});
            }
        }
    for (std::vector<ranked_c>* ranked : {&moves, &pairs}) {
        // stable_sort keeps component and atom order among equal distances, and every move still
        // comes before every pair.
        std::stable_sort(ranked->begin(), ranked->end(),
                         [](const ranked_c& a, const ranked_c& b) { return a.distance < b.distance; });
        for (ranked_c& r : *ranked)
            variants.push_back(std::move(r.variant));
    }
    return variants;
}

}  // namespace converter_n
