#pragma once
// The InChI library's own parse of an AuxInfo text, as the converter reads
// it beside the driver's: the records it yields come in the order of the
// AuxInfo's /rA layer, which is the atom order of the structure the AuxInfo
// was written from.

#include <inchi_api.h>

#include <string>
#include <vector>

#include "read/parsedInput_c.h"

namespace converter_n {

// The library's record of one parse, with hydrogens the library may add, held
// in the driver's own record of a parse (released however the caller leaves).
class auxInfoParse_c {
public:
    explicit auxInfoParse_c(const std::string& auxInfo);

    bool ok() const { return ok_; }
    const inchi_Input& input() const { return parse_.records(); }
    bool chiral() const { return parse_.parserData().bChiral == 1; }
    // Record indices in the order TavrRead makes host atoms from the same
    // text (read/firstReferenceOrder.h): its k-th atom is record
    // builtOrder()[k]. Empty when the parse failed.
    const std::vector<int>& builtOrder() const { return builtOrder_; }

private:
    InChI_n::Read_n::parsedInput_c parse_;
    bool ok_ = false;
    std::vector<int> builtOrder_;
};

}  // namespace converter_n
