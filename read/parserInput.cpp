#include "read/parserInput.h"

#include <inchi_api.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "read/coordinateLayer.h"
#include "read/numberSpan.h"
#include "read/readErrors.h"

namespace InChI_n {
namespace Read_n {

namespace {

constexpr char lineEnds[] = "\r\n";
constexpr std::size_t layerPrefixLength = 4;  // "/rB:", "/rC:"
// Atom numbers beyond the 16-bit record index name no atom the parser keeps;
// it refuses bonds to them itself, so they need no count.
constexpr int64_t highestCountedAtom = INT16_MAX + 1;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the run of digits at p, leaving p after it. The value stops
// growing once past INT_MAX, so any length of run is safe.
int64_t digitRun(const char*& p) {
    int64_t value = 0;
    for (; isDigit(*p); ++p)
        if (value <= INT_MAX) value = value * 10 + (*p - '0');
    return value;
}

// Bonds per atom as the parser stores them: entry k of the layer (entries end
// with ';') belongs to atom k + 2, every number in it names the other atom
// (atoms counted from 1), and each bond is stored at both of its atoms.
class bondCounts_c {
public:
    bondCounts_c() { std::memset(low_, 0, sizeof low_); }

    // False when the atom now has more bonds than a record can hold.
    bool add(int64_t atom) {
        if (atom < lowAtoms) return ++low_[atom] <= MAXVAL;
        if (atom > highestCountedAtom) return true;
        const auto index = static_cast<std::size_t>(atom - lowAtoms);
        if (index >= high_.size()) high_.resize(highestCountedAtom + 1 - lowAtoms, 0);
        return ++high_[index] <= MAXVAL;
    }

private:
    // The atoms of most structures: counted without a heap block.
    static constexpr int64_t lowAtoms = 256;

    // No count passes MAXVAL + 1: the first atom to reach it ends the layer.
    uint8_t low_[lowAtoms];
    std::vector<uint8_t> high_;
};

// [p, end): the layer's text up to its '/' or the line's end.
bool bondLayerRefused(const char* p, const char* end) {
    bondCounts_c counts;
    int64_t atom = 2;
    while (p != end) {
        if (*p == ';') {
            ++atom;
            ++p;
        } else if (!isDigit(*p)) {
            ++p;
        } else {
            const int64_t other = digitRun(p);
            if (other == 0 || other > INT_MAX) return true;
            if (!counts.add(atom) || !counts.add(other)) return true;
        }
    }
    return false;
}

// Whether the layer that starts at the '/' at slash, up to layerEnd (the next
// '/' or the line's end), is refused: a bond or a coordinate layer checked,
// any other passed.
bool layerRefused(const char* slash, const char* layerEnd, const numberSpan_c& numberSpan) {
    if (slash[1] != 'r') return false;
    const char kind = slash[2];
    // Tested before slash[3], which lies past the text when kind is its end.
    if ((kind != 'B' && kind != 'C') || slash[3] != ':') return false;
    const char* layer = slash + layerPrefixLength;
    return kind == 'B' ? bondLayerRefused(layer, layerEnd) : coordinateLayerRefused(layer, layerEnd, numberSpan);
}

const char* nextSlash(const char* from, const char* end) {
    return static_cast<const char*>(std::memchr(from, '/', static_cast<std::size_t>(end - from)));
}

}  // namespace

// Every layer prefix begins with a '/', so looking at each '/' of the line
// finds every layer, also one that starts inside the text of another.
char* parserInput(string_c& auxInfoText) {
    // An assign of the buffer's own, shorter text moves nothing.
    auxInfoText.assign(auxInfoText.text, static_cast<uint32_t>(std::strcspn(auxInfoText.cStr(), lineEnds)));
    char* const auxInfo = auxInfoText.text;
    const char* const end = auxInfo + auxInfoText.length();
    // What the parser copies of one coordinate: the characters its strtod
    // takes, in this same thread and locale.
    const numberSpan_c numberSpan;
    for (const char* slash = nextSlash(auxInfo, end); slash;) {
        const char* next = nextSlash(slash + 1, end);
        if (layerRefused(slash, next ? next : end, numberSpan)) throw badData();
        slash = next;
    }
    return auxInfo;
}

}  // namespace Read_n
}  // namespace InChI_n
