#include "converter/identifierOptions.h"

#include <vector>

namespace converter_n {

namespace {

// The prefix of a standard InChI; any other version is non-standard.
const std::string standardPrefix = "InChI=1S/";

std::vector<std::string> layersOf(const std::string& inchi) {
    std::vector<std::string> layers;
    size_t start = inchi.find('/');
    while (start != std::string::npos) {
        const size_t end = inchi.find('/', start + 1);
        layers.push_back(inchi.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1));
        start = end;
    }
    return layers;
}

}  // namespace

identifierOptions_c identifierOptions(const std::string& inchi) {
    identifierOptions_c options;
    bool fixedH = false, reconnected = false, unknownMarks = false;
    for (const std::string& layer : layersOf(inchi)) {
        if (layer.empty())
            continue;
        const char kind = layer[0];
        fixedH = fixedH || kind == 'f';
        reconnected = reconnected || kind == 'r';
        if (layer == "s1")
            options.chiral = true;
        options.racemic = options.racemic || layer == "s3";
        if ((kind == 't' || kind == 'b') && layer.find('?') != std::string::npos)
            unknownMarks = true;
    }
    if (inchi.compare(0, standardPrefix.size(), standardPrefix) == 0)
        return options;
    // A non-standard InChI: stereo made relative by a missing chiral flag
    // (SUCF) unless racemic (SRac); SUCF also keeps absolute stereo absolute
    // under the chiral flag, and gives the non-standard prefix on its own.
    options.words = options.racemic ? "SRac" : "SUCF";
    if (fixedH)
        options.words += " FixedH";
    if (reconnected)
        options.words += " RecMet";
    if (unknownMarks)
        options.words += " SUU";
    return options;
}

}  // namespace converter_n
