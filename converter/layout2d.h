#pragma once
// 2D coordinates for a structure without any, from CoordgenLibs: rings as
// regular polygons, chains zigzag, components side by side, bond length
// layoutBondLength. Double bonds that carry a cis or trans mark are drawn so
// where CoordgenLibs can. A drawing with a ring bond the other way, which no
// later reflection can mend (a kink of its ring, ringDoubleBondKinks.h,
// draws it less evenly), is made once more with each bond's Z or E form
// set as well: the form CoordgenLibs' macrocycle drawing keeps.

#include <cstddef>
#include <vector>

namespace converter_n {

struct point2d_c {
    double x = 0, y = 0;
};

struct layoutAtom_c {
    int atomicNumber = 6;
    int charge = 0;
};

struct layoutBond_c {
    size_t first = 0, second = 0;
    int order = 1;
};

// A double bond first=second to draw with the atoms before and after on the
// same side (cis) or on opposite sides.
struct layoutDoubleBond_c {
    size_t bond = 0;  // index in the bonds
    size_t before = 0, after = 0;
    bool cis = false;
};

// The bond length of the drawing, the usual one of molfiles.
constexpr double layoutBondLength = 1.5;

// Most atoms the tool lays out: the layout's cost grows steeply with size,
// chains' most, so that a larger structure would hold a worker for seconds
// to minutes.
constexpr size_t maxLayoutAtoms = 300;

std::vector<point2d_c> layOut(const std::vector<layoutAtom_c>& atoms, const std::vector<layoutBond_c>& bonds,
                              const std::vector<layoutDoubleBond_c>& doubleBonds);

}  // namespace converter_n
