#include "converter/inchiCheck.h"

#include <inchi_api.h>

namespace converter_n {

// The codes that mean an invalid InChI are named alike in both generations,
// whose valid codes differ (1.07 adds one for beta InChIs), so the test is
// against the invalid ones.
std::string inchiCheckFailure(const std::string& inchi) {
    const int quickCheck = 0;
    switch (CheckINCHI(inchi.c_str(), quickCheck)) {
    case INCHI_INVALID_PREFIX: return "the InChI library finds no \"InChI=\" prefix";
    case INCHI_INVALID_VERSION: return "the InChI library finds no valid InChI version";
    case INCHI_INVALID_LAYOUT: return "the InChI library finds an invalid layout";
    case INCHI_FAIL_I2I: return "the InChI library could not convert it to an InChI again";
    default: return {};
    }
}

}  // namespace converter_n
