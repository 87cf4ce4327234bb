#pragma once

#include <string>

namespace converter_n {

// The --help text.
extern const std::string usageText;

}  // namespace converter_n
