#pragma once
// The InChI library's own parse of an AuxInfo text, as the converter reads
// it beside the driver's: the records it yields come in the order of the
// AuxInfo's /rA layer, which is the atom order of the structure the AuxInfo
// was written from.

#include <inchi_api.h>

#include <string>

namespace converter_n {

// The library's record of one parse, with hydrogens the library may add;
// released however the caller leaves.
class auxInfoParse_c {
public:
    explicit auxInfoParse_c(const std::string& auxInfo);
    ~auxInfoParse_c();
    auxInfoParse_c(const auxInfoParse_c&) = delete;
    auxInfoParse_c& operator=(const auxInfoParse_c&) = delete;

    bool ok() const { return ok_; }
    const inchi_Input& input() const { return input_; }
    bool chiral() const { return data_.bChiral == 1; }

private:
    inchi_Input input_;
    InchiInpData data_;
    bool ok_ = false;
};

}  // namespace converter_n
