#pragma once
// Why the driver most likely refused a molecule it was given: the first
// feature it is known not to take, in words for the user.

#include <string>

namespace refhost {
class refMolecule_c;
}

namespace converter_n {

// Empty when the molecule shows none of the known reasons. The options are
// the write's, which decide the library's atom limit.
std::string refusalReason(refhost::refMolecule_c& molecule, const std::string& options);

}  // namespace converter_n
