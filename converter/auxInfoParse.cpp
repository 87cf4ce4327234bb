#include "converter/auxInfoParse.h"

#include <cstring>
#include <vector>

#include "driver/inchiLibrary.h"

namespace converter_n {

auxInfoParse_c::auxInfoParse_c(const std::string& auxInfo) {
    std::memset(&input_, 0, sizeof input_);
    std::memset(&data_, 0, sizeof data_);
    data_.pInp = &input_;
    std::vector<char> text(auxInfo.begin(), auxInfo.end());
    text.push_back('\0');
    const int addHydrogens = 0;
    const int sameUnknownAndUndefined = 0;
    int rc = Get_inchi_Input_FromAuxInfo(text.data(), addHydrogens, sameUnknownAndUndefined, &data_);
    ok_ = InChI_n::librarySucceeded(rc);
}

auxInfoParse_c::~auxInfoParse_c() { Free_inchi_Input(&input_); }

}  // namespace converter_n
