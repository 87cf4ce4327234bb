#include "converter/referenceValenceLimit.h"

#include <inchi_api.h>

#include <string_view>

#include "inchiGeneration.h"

namespace converter_n {

// From 1.07 on the reference reader refuses an atom whose valence field is
// above the library's MAXVAL, in its words "Too large input atomic valence";
// 1.03's takes every valence its byte holds.
molfile_n::valenceLimit_c referenceValenceLimit() {
    if (std::string_view(inchiGeneration_n::generation) == "1.03")
        return {};
    return {MAXVAL, std::string("the reference reader of the InChI library ") + inchiGeneration_n::libraryVersion +
                        " takes (\"Too large input atomic valence\")"};
}

}  // namespace converter_n
