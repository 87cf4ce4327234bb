/*
 * Parses the AuxInfo text with the InChI library into parse_, and only when that succeeds derives
 * builtOrder_ from its records.
 */
#include "converter/auxInfoParse.h"

#include "driver/inchiLibrary.h"
#include "read/firstReferenceOrder.h"

namespace converter_n {

auxInfoParse_c::auxInfoParse_c(const std::string& auxInfo) {
    // The library takes a writable NUL-terminated buffer, so the const text is copied.
    std::vector<char> text(auxInfo.begin(), auxInfo.end());
    text.push_back('\0');
    const int addHydrogens = 0;
    const int sameUnknownAndUndefined = 0;
    int rc = Get_inchi_Input_FromAuxInfo(text.data(), addHydrogens, sameUnknownAndUndefined, &parse_.parserData());
    ok_ = InChI_n::librarySucceeded(rc);
    if (ok_)
        builtOrder_ = InChI_n::Read_n::firstReferenceOrder(parse_.records());
}

}  // namespace converter_n
