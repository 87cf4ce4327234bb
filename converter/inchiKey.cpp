#include "converter/inchiKey.h"

#include <inchi_api.h>

namespace converter_n {

namespace {

// The library's return codes of GetINCHIKeyFromINCHI, which it names but
// gives no text for.
std::string keyFailure(int code) {
    switch (code) {
    case INCHIKEY_EMPTY_INPUT: return "the InChI library finds the input empty";
    case INCHIKEY_INVALID_INCHI_PREFIX: return "the InChI library finds no \"InChI=1\" prefix";
    case INCHIKEY_NOT_ENOUGH_MEMORY: return "the InChI library has not enough memory for the InChIKey";
    case INCHIKEY_INVALID_INCHI: return "the InChI library finds the InChI invalid for an InChIKey";
    case INCHIKEY_INVALID_STD_INCHI: return "the InChI library finds the standard InChI invalid for an InChIKey";
    default: return "the InChI library computes no InChIKey (its code " + std::to_string(code) + ")";
    }
}

}  // namespace

inchiKey_c inchiKeyOf(const std::string& inchi) {
    // Sizes the library documents: 27 characters plus the terminator, and
    // 64 plus the terminator for the hash extensions it is not asked for.
    char key[32] = {};
    char extra1[80] = {};
    char extra2[80] = {};
    const int code = GetINCHIKeyFromINCHI(inchi.c_str(), 0, 0, key, extra1, extra2);
    if (code != INCHIKEY_OK)
        return {{}, keyFailure(code)};
    return {std::string("InChIKey=") + key, {}};
}

std::string inchiKeyLine(const std::string& inchi) { return inchiKeyOf(inchi).line; }

}  // namespace converter_n
