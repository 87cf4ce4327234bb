#pragma once
// The valences a molfile atom may state for this build's InChI library
// generation, as that generation's reference reader takes them.

#include "converter/molfile/molfile.h"

namespace converter_n {

molfile_n::valenceLimit_c referenceValenceLimit();

}  // namespace converter_n
