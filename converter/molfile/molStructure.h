#pragma once
// A molfile's content between the text and the host molecule: the parsers fill
// it from V2000 or V3000 text, the writers format it, and hostMolecule.h moves
// it to and from a reference-host molecule. Values keep the molfile's own
// encodings so that each side converts in one place.

#include <cstddef>
#include <string>
#include <vector>

#include "converter/molfile/molAtom.h"

namespace molfile_n {

struct molBond_c {
    size_t first = 0, second = 0;  // atom positions, from 0
    int type = 1;                  // MDL bond type 1..8, V3000 also 9 and 10
    int stereo = 0;                // V2000 stereo code: 1 up, 6 down, 4 either; 3 double either
};

struct molStructure_c {
    std::string title, program, comment;  // the three header lines
    std::vector<molAtom_c> atoms;
    std::vector<molBond_c> bonds;
    bool chiral = false;
};

}  // namespace molfile_n
