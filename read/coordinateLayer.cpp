#include "read/coordinateLayer.h"

#include <cstddef>
#include <cstring>

#include "read/numberSpan.h"

namespace InChI_n {
namespace Read_n {

namespace {

constexpr std::size_t recordBytes = 32;
constexpr std::size_t fieldColumns = 10;
constexpr int fieldsPerAtom = 3;

// Walks the entries as the parser does: up to three numbers, each one
// followed by at most one comma that is passed over, then on to the ';' that
// ends the entry.
bool walkRefused(const char* p, const numberSpan_c& numberSpan) {
    for (;;) {
        for (int field = 0; field < fieldsPerAtom; ++field) {
            const std::size_t span = numberSpan(p);
            if (field * fieldColumns + span > recordBytes) return true;
            p += span;
            if (*p == ',') ++p;
        }
        p += std::strcspn(p, ";/");
        if (*p != ';') return false;
        ++p;
    }
}

}  // namespace

bool coordinateLayerRefused(const char* layer, const numberSpan_c& numberSpan) {
    return walkRefused(layer, numberSpan);
}

}  // namespace Read_n
}  // namespace InChI_n
