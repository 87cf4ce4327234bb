#pragma once
// The V2000 connection table: reads the lines after the counts line up to and
// including "M  END" into the structure; the header lines are already in it.

#include <string_view>

#include "converter/molfile/molStructure.h"
#include "converter/molfile/molfileLines.h"

namespace molfile_n {

void parseV2000(molfileLines_c& lines, std::string_view countsLine, molStructure_c& structure);

}  // namespace molfile_n
