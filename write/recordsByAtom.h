#pragma once
// Host atom index -> record index of one write. A member's record index is
// its rank in the atom set (the number of members below it), so the map is
// the set itself plus, per byte of the set, the number of members in the
// bytes below: a lookup is a test of the member's bit and one count through
// the byte table, with no search and no node per atom.

#include <cstdint>
#include <vector>

#include <inchi_api.h>

#include "containers/bitSet_c.h"
#include "containers/bitTables.h"

namespace InChI_n {

class recordsByAtom_c {
public:
    // The set must outlive the map and stay unchanged while it is used.
    explicit recordsByAtom_c(const bitSet_c& atoms)
        : bytes_(reinterpret_cast<const uint8_t*>(atoms.words)), membersBelow_(atoms.words ? atoms.byteCount : 0)
    {
        uint32_t count = 0;
        for (uint32_t b = 0; b < membersBelow_.size(); ++b) {
            membersBelow_[b] = count;
            count += bitCountTable[bytes_[b]];
        }
    }

    // False when the index is no member of the atom set.
    bool find(uint32_t atomIndex, AT_NUM& record) const
    {
        const uint32_t b = atomIndex / 8;
        if (b >= membersBelow_.size()) return false;
        const uint32_t byte = bytes_[b];
        const uint32_t bitInByte = atomIndex % 8;
        if ((byte & (0x80u >> bitInByte)) == 0) return false;
        // The lower indices of a byte are its higher bits.
        const uint32_t lowerInByte = (0xFF00u >> bitInByte) & 0xFFu;
        record = static_cast<AT_NUM>(membersBelow_[b] + bitCountTable[byte & lowerInByte]);
        return true;
    }

private:
    const uint8_t* bytes_;
    std::vector<uint32_t> membersBelow_;
};

}  // namespace InChI_n
