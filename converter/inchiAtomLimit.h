#pragma once
// The most atoms the InChI library of this build takes in one structure, for
// the option text a write hands to the driver: the library's generation and
// whether the options ask for LargeMolecules decide it.

#include <cstddef>
#include <string>

namespace converter_n {

// True when the option text holds the word LargeMolecules in any letter case
// and the library has that option.
bool largeMoleculesAsked(const std::string& options);

size_t inchiAtomLimit(const std::string& options);
// The most atoms the library takes under any options: with LargeMolecules
// where the generation has it.
size_t mostInchiAtoms();
// The option text that lets the library take a structure of that many atoms:
// none, or LargeMolecules above the usual limit where the library has it.
std::string optionsForAtoms(size_t atoms);

// The limit in words for a refusal: "1023 the InChI library 1.03 takes", or
// on a generation with LargeMolecules, "... takes without LargeMolecules" or
// "32765 the InChI library 1.07.3 takes with LargeMolecules".
std::string inchiAtomLimitText(const std::string& options);

// The limits for --help, e.g. "1023 atoms (32765 with the option
// LargeMolecules; InChI library 1.07.3)".
std::string inchiAtomLimitsSummary();

}  // namespace converter_n
