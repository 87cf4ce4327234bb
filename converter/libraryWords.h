#pragma once
// What the InChI library said about a record, in its own words, one line for
// each thing it reported.

#include <string>
#include <vector>

#include "converter/libraryReport.h"

namespace converter_n {

// The lines of the library's log that report on the structure, as
// "Warning (Charges were rearranged)" or "Error 70 (no InChI; Too many
// atoms)": its error number and text, without the structure number the
// library counts on its own. When its log holds none (the AuxInfo parse has
// no log), its message with its return code. Empty when it said nothing.
std::vector<std::string> libraryWords(const libraryReport_c& report);

// The lines joined for one message.
std::string joinedWords(const std::vector<std::string>& words);
// The lines as text, each ended by a line end.
std::string wordLines(const std::vector<std::string>& words);

}  // namespace converter_n
