#include "converter/inchiAtomLimit.h"

#include <algorithm>
#include <cctype>

#include "inchiGeneration.h"

namespace converter_n {

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

bool largeMoleculesAsked(const std::string& options) {
    return inchiGeneration_n::largeMoleculesAtomLimit != 0 &&
           upper(options).find("LARGEMOLECULES") != std::string::npos;
}

size_t inchiAtomLimit(const std::string& options) {
    return largeMoleculesAsked(options) ? inchiGeneration_n::largeMoleculesAtomLimit : inchiGeneration_n::atomLimit;
}

std::string inchiAtomLimitText(const std::string& options) {
    std::string text = std::to_string(inchiAtomLimit(options)) + " the InChI library " +
                       inchiGeneration_n::libraryVersion + " takes";
    if (inchiGeneration_n::largeMoleculesAtomLimit != 0)
        text += largeMoleculesAsked(options) ? " with LargeMolecules" : " without LargeMolecules";
    return text;
}

std::string inchiAtomLimitsSummary() {
    std::string text = std::to_string(inchiGeneration_n::atomLimit) + " atoms (";
    if (inchiGeneration_n::largeMoleculesAtomLimit != 0)
        text += std::to_string(inchiGeneration_n::largeMoleculesAtomLimit) + " with the option LargeMolecules; ";
    return text + "InChI library " + inchiGeneration_n::libraryVersion + ")";
}

}  // namespace converter_n
