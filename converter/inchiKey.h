#pragma once
// The InChIKey of an InChI, from the InChI library.

#include <string>

namespace converter_n {

struct inchiKey_c {
    std::string line;     // "InChIKey=..."; empty when the library gives none
    std::string failure;  // why it gives none, after the library's return code
};

inchiKey_c inchiKeyOf(const std::string& inchi);

// "InChIKey=..." for the InChI text; empty when the library cannot hash it.
std::string inchiKeyLine(const std::string& inchi);

}  // namespace converter_n
