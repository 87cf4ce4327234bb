#pragma once

#include <string>

namespace converter_n {

// The --help text: usage lines and option paragraphs from the option table,
// with what the commands do, their limits and the exit statuses.
std::string usageText();

}  // namespace converter_n
