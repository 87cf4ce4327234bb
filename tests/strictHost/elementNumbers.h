#pragma once
// The strict host's own table of element symbols.

#include <cstdint>
#include <string>

namespace strictHost_n {

// 1 for "H" up to 118 for "Og"; 0 for any other text.
int32_t atomicNumberOfSymbol(const std::string& symbol);

}  // namespace strictHost_n
