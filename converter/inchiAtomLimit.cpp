/*
 * Gives the atom limit for an option text, and the texts that report it, from the two limits of
 * inchiGeneration_n. A LargeMolecules limit of zero means the library generation has no such
 * option. largeMoleculesAsked joins the option words with that test, and every other function
 * builds on it.
 */
#include "converter/inchiAtomLimit.h"

#include "containers/cLocaleBytes.h"
#include "inchiGeneration.h"

namespace converter_n {

namespace {

constexpr char largeMoleculesWord[] = "LargeMolecules";

}  // namespace

bool largeMoleculesAsked(const std::string& options) {
    return inchiGeneration_n::largeMoleculesAtomLimit != 0 &&
           containsAnyCase(options.c_str(), largeMoleculesWord);
}

std::string optionsForAtoms(size_t atoms) {
    // Handing largeMoleculesAsked the word itself leaves only the question whether the library has
    // the option. E.g. with a usual limit of 1023, 1024 atoms get LargeMolecules and 1023 get
    // none.
    return atoms > inchiGeneration_n::atomLimit && largeMoleculesAsked(largeMoleculesWord) ? largeMoleculesWord
                                                                                           : std::string();
}

size_t inchiAtomLimit(const std::string& options) {
    return largeMoleculesAsked(options) ? inchiGeneration_n::largeMoleculesAtomLimit : inchiGeneration_n::atomLimit;
}

size_t mostInchiAtoms() { return inchiAtomLimit(largeMoleculesWord); }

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
