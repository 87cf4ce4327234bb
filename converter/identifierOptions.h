#pragma once
// What an InChI's own layers tell of the options it was written with, so
// that a structure drawn from it can be written again the same way: a
// non-standard prefix, a fixed-H (/f) or reconnected (/r) layer, relative
// (/s2) or racemic (/s3) stereo, unknown ('?') stereo marks.

#include <string>

namespace converter_n {

struct identifierOptions_c {
    std::string words;     // option words for the driver
    bool chiral = false;   // absolute stereo (/s1): the molfile's chiral flag says so
    bool racemic = false;  // /s3, which no molfile field says
};

identifierOptions_c identifierOptions(const std::string& inchi);

}  // namespace converter_n
