#include "read/coordinateLayer.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "read/numberSpan.h"

namespace InChI_n {
namespace Read_n {

namespace {

constexpr std::size_t recordBytes = 32;
constexpr std::size_t fieldColumns = 10;
constexpr int fieldsPerAtom = 3;
// The room of z, the least of the three.
constexpr std::size_t leastRoom = recordBytes - (fieldsPerAtom - 1) * fieldColumns;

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

// One entry a byte value, true for ',' and ';': one load a character tells.
constexpr std::array<bool, 256> separators = [] {
    std::array<bool, 256> table{};
    table[','] = table[';'] = true;
    return table;
}();

bool isSeparator(char c) { return separators[static_cast<unsigned char>(c)]; }

// True when no run of characters between separators in [p, end) is longer
// than z's room. The run that starts at p fits when one of the leastRoom + 1
// characters from p is a separator; looking for it from the last of them
// backwards finds the furthest one, where the next step starts, and passes
// over most characters without looking at them.
bool runsFitTheLeastRoom(const char* p, const char* end) {
    while (static_cast<std::size_t>(end - p) > leastRoom) {
        const char* q = p + leastRoom;
        for (; !isSeparator(*q); --q)
            if (q == p) return false;
        p = q + 1;
    }
    return true;
}

}  // namespace

// Where the measure never takes a separator, every number the walk measures
// lies inside one run between separators and the walk ends at the layer's
// '/'; when every run fits z's room, no number can outgrow its place.
bool coordinateLayerRefused(const char* layer, const char* layerEnd, const numberSpan_c& numberSpan) {
    if (numberSpan.separatorsEndNumbers() && runsFitTheLeastRoom(layer, layerEnd)) return false;
    return walkRefused(layer, numberSpan);
}

}  // namespace Read_n
}  // namespace InChI_n
