#pragma once
// The option words of write, as users write them and as the driver takes them.

#include <string>
#include <vector>

namespace converter_n {

// The words of the --options texts, each without the '-' or '/' its user may
// have put before it, as the reference executable's users write them.
std::vector<std::string> bareOptionWords(const std::vector<std::string>& texts);

// Words joined by spaces, as the driver takes them: it adds its own prefix.
std::string joinedOptionWords(const std::vector<std::string>& words);

// The words of the --options texts joined for the driver.
std::string driverOptions(const std::vector<std::string>& texts);

// Whether word, without its '-' or '/', is an option word of the driver or
// of the InChI library in use (the library itself is asked).
bool isInchiOptionWord(const std::string& word);

// The words of options, once each, that the InChI library in use does not
// recognise, asked of the library itself. The driver's own words are known.
std::vector<std::string> unrecognisedWords(const std::string& options);

}  // namespace converter_n
