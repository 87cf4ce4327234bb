#pragma once
// Messages to the user on standard error.

#include <string>
#include <string_view>

#include "converter/molfile/molfile.h"

namespace converter_n {

// Text from the input as a message shows it: the molfile layer's escaping,
// so that the tool's messages and the molfile errors read alike.
using molfile_n::printable;

// Tells a problem on standard error, prefixed with the tool's name.
void tell(std::string_view message);

}  // namespace converter_n
