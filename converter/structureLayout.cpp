/*
 * Lays out every atom except the ones terminalHydrogens marks. Double bonds of stated geometry are
 * passed to layOut as cis or trans requests, renumbered into the skeleton's atom and bond indices,
 * and the result is relaxed. The points are then copied back by original atom index, the terminal
 * hydrogens are placed, and the whole structure is relaxed again. layoutBonds and
 * stereoDoubleBonds supply the full-structure inputs for that last pass.
 */
#include "converter/structureLayout.h"

#include "converter/hydrogenPlacement.h"
#include "converter/layoutRelaxation.h"
#include "refhost/elements.h"

namespace converter_n {

namespace {

// A neighbour of end, other than the far end and not among the atoms left
// out, to stand for a stereo neighbour that is left out; -1 for none.
long standIn(const std::vector<std::vector<neighbour_c>>& lists, const std::vector<char>& left, size_t end,
             size_t farEnd) {
    // The first laid-out neighbour in list order wins.
    for (const neighbour_c& n : lists[end])
        if (n.atom != farEnd && !left[n.atom])
            return long(n.atom);
    return -1;
}

// The double bonds of known parity as the layout takes them, between atoms
// it lays out: a neighbour left out is stood in for by the end's other one,
// on the other side.
std::vector<layoutDoubleBond_c> doubleBondRequests(const inchiStructure_c& structure, const std::vector<char>& left,
                                                   const std::vector<size_t>& position) {
    const auto lists = neighbourLists(structure);
    std::vector<layoutDoubleBond_c> requests;
    for (const structureStereo_c& e : structure.stereo) {
        if (!statesDoubleBondGeometry(e))
            continue;
        // Skipped when no bond joins atoms[1] and atoms[2].
        const long bond = bondBetween(structure, e.atoms[1], e.atoms[2]);
        if (bond < 0)
            continue;
        bool cis = drawnCis(e);
        long before = long(e.atoms[0]), after = long(e.atoms[3]);
        if (left[size_t(before)]) {
            before = standIn(lists, left, e.atoms[1], e.atoms[2]);
            cis = !cis;
        }
        if (left[size_t(after)]) {
            after = standIn(lists, left, e.atoms[2], e.atoms[1]);
            cis = !cis;
        }
        // Atoms are given in skeleton positions, but bond is still a structure bond index;
        // layoutOf maps it.
        if (before >= 0 && after >= 0)
            requests.push_back({size_t(bond), position[size_t(before)], position[size_t(after)], cis});
    }
    return requests;
}

}  // namespace

std::vector<layoutBond_c> layoutBonds(const inchiStructure_c& structure) {
    std::vector<layoutBond_c> bonds;
    bonds.reserve(structure.bonds.size());
    for (const structureBond_c& b : structure.bonds)
        bonds.push_back({b.first, b.second, b.order});
    return bonds;
}

std::vector<size_t> stereoDoubleBonds(const inchiStructure_c& structure) {
    std::vector<size_t> bonds;
    for (const structureStereo_c& e : structure.stereo) {
        if (!statesDoubleBondGeometry(e))
            continue;
        const long bond = bondBetween(structure, e.atoms[1], e.atoms[2]);
        if (bond >= 0)
            bonds.push_back(size_t(bond));
    }
    return bonds;
}

std::vector<point2d_c> layoutOf(const inchiStructure_c& structure) {
    const std::vector<char> later = terminalHydrogens(structure);
    // Left-out atoms keep 0 here. standIn never returns them, so their positions are never read.
    std::vector<size_t> position(structure.atoms.size(), 0);
    std::vector<layoutAtom_c> atoms;
    for (size_t i = 0; i < structure.atoms.size(); ++i)
        if (!later[i]) {
            position[i] = atoms.size();
            atoms.push_back({refhost::atomicNumberOf(structure.atoms[i].element.c_str()), structure.atoms[i].charge});
        }
    std::vector<layoutBond_c> skeleton;
    std::vector<size_t> skeletonBond(structure.bonds.size(), 0);
    for (size_t k = 0; k < structure.bonds.size(); ++k) {
        const structureBond_c& b = structure.bonds[k];
        if (!later[b.first] && !later[b.second]) {
            skeletonBond[k] = skeleton.size();
            skeleton.push_back({position[b.first], position[b.second], b.order});
        }
    }
    // doubleBondRequests returns structure bond indices, so the renumbering must follow it. The
    // stereo ends are never left out, so each requested bond has a skeleton index.
    std::vector<layoutDoubleBond_c> requests = doubleBondRequests(structure, later, position);
    for (layoutDoubleBond_c& request : requests)
        request.bond = skeletonBond[request.bond];
    std::vector<size_t> requested;
    for (const layoutDoubleBond_c& request : requests)
        requested.push_back(request.bond);
    // This first relaxation covers only the skeleton and the requested bonds.
    const std::vector<point2d_c> drawn = relaxedLayout(layOut(atoms, skeleton, requests), skeleton, requested);
    // Hydrogen entries stay at the default point until placeTerminalHydrogens fills them.
    std::vector<point2d_c> points(structure.atoms.size());
    for (size_t i = 0; i < structure.atoms.size(); ++i)
        if (!later[i])
            points[i] = drawn[position[i]];
    placeTerminalHydrogens(structure, later, points);
    // Runs again over every atom and bond, with all stated double bonds, so the placed hydrogens
    // are checked too.
    return relaxedLayout(points, layoutBonds(structure), stereoDoubleBonds(structure));
}

}  // namespace converter_n
