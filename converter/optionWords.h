#pragma once
// The option words of write, as users write them and as the driver takes them.

#include <string>
#include <vector>

namespace converter_n {

// The words of the --options texts, each without the '-' or '/' its user may
// have put before it, as the reference executable's users write them, joined
// by spaces: the driver adds its own prefix.
std::string driverOptions(const std::vector<std::string>& texts);

// The words of options, once each, that the InChI library in use does not
// recognise, asked of the library itself. The driver's own words are known.
std::vector<std::string> unrecognisedWords(const std::string& options);

}  // namespace converter_n
