#pragma once
// The InChI library's own check of an InChI text, CheckINCHI, in its quick
// form: the "InChI=" prefix, the version ("1", "1S" or, where the library
// has LargeMolecules, "1B") and the characters and separators of the layers.
// It does not parse the layers into a structure: "InChI=1S/garbage" passes.
// Its strict form converts the InChI to an InChI again and fails every InChI
// in the library builds of both generations, so it is not asked.

#include <string>

namespace converter_n {

// Empty when the library's check passes the text, else why it does not,
// e.g. "the InChI library finds no valid InChI version".
std::string inchiCheckFailure(const std::string& inchi);

}  // namespace converter_n
