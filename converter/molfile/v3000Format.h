#pragma once
// The V3000 dialect of the writer: appends the counts line, the blocks and
// "M  END" for the structure to out.

#include <string>

#include "converter/molfile/molStructure.h"

namespace molfile_n {

void formatV3000(const molStructure_c& structure, std::string& out);

}  // namespace molfile_n
