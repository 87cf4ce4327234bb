/*
 * Finds hydrogens hanging off a non-hydrogen atom and places each after the layout, one bond
 * length from its neighbour. The placement goes in the widest angular gap among that neighbour's
 * already placed bonds. The placed flags persist through the loop, so a second hydrogen on the
 * same atom avoids the first.
 */
#include "converter/hydrogenPlacement.h"

#include <algorithm>
#include <cmath>

namespace converter_n {

std::vector<char> terminalHydrogens(const inchiStructure_c& structure) {
    const auto lists = neighbourLists(structure);
    std::vector<char> terminal(structure.atoms.size(), 0);
    for (size_t atom = 0; atom < structure.atoms.size(); ++atom)
        terminal[atom] = structure.atoms[atom].element == "H" && lists[atom].size() == 1 &&
                         structure.atoms[lists[atom][0].atom].element != "H";
    return terminal;
}

void placeTerminalHydrogens(const inchiStructure_c& structure, const std::vector<char>& terminal,
                            std::vector<point2d_c>& points) {
    const auto lists = neighbourLists(structure);
    // Non-terminal atoms count as placed from the start; terminal ones count only once drawn.
    std::vector<char> placed(structure.atoms.size(), 1);
    for (size_t atom = 0; atom < terminal.size(); ++atom)
        placed[atom] = !terminal[atom];
    for (size_t hydrogen = 0; hydrogen < terminal.size(); ++hydrogen) {
        if (!terminal[hydrogen])
            continue;
        const size_t parent = lists[hydrogen][0].atom;
        std::vector<double> angles;
        for (const neighbour_c& n : lists[parent])
            if (placed[n.atom])
                angles.push_back(std::atan2(points[n.atom].y - points[parent].y, points[n.atom].x - points[parent].x));
        double direction = 0;
        // A lone placed neighbour gives no gap, so the hydrogen goes 120 degrees from that bond.
        if (angles.size() == 1) {
            // Beside a single bond, at the angle a chain would take.
            direction = angles[0] + 2 * M_PI / 3;
        } else if (!angles.empty()) {
            std::sort(angles.begin(), angles.end());
            double widest = -1;
            for (size_t k = 0; k < angles.size(); ++k) {
                // The last gap wraps around to the first angle plus 2π. For neighbours at 0 and
                // π/2, the gaps are π/2 and 3π/2, so the direction is π/2 + 3π/4 = 5π/4.
                const double next = k + 1 < angles.size() ? angles[k + 1] : angles[0] + 2 * M_PI;
                if (next - angles[k] > widest) {
                    widest = next - angles[k];
                    direction = angles[k] + widest / 2;
                }
            }
        }
        points[hydrogen] = {points[parent].x + layoutBondLength * std::cos(direction),
                            points[parent].y + layoutBondLength * std::sin(direction)};
        placed[hydrogen] = 1;
    }
}

}  // namespace converter_n
