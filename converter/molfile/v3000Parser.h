#pragma once
// The V3000 connection table: reads the lines after the counts line up to and
// including "M  END" into the structure; the header lines are already in it.

#include "converter/molfile/molStructure.h"
#include "converter/molfile/molfileLines.h"

namespace molfile_n {

void parseV3000(molfileLines_c& lines, molStructure_c& structure);

}  // namespace molfile_n
