#pragma once
// How the reference host fills a bitSet_c record handed in by the driver: it
// describes the members in the record's layout, using the inline words up to
// 128 indices and a TavrNewMemory block beyond (throwing std::bad_alloc when
// none is available).
//
// The driver hands every fill a set as it constructs one: no storage, both
// counts 0. A host may write its answer over whatever the record holds without
// looking, so storage found there would be lost; freeing or reusing it here
// would hide that leak from every test, so such a set ends the process.
//
// The driver asks for several sets per atom, nearly all of them small enough
// for the record, so that case is inline here and the rest out of line.

#include <cstdint>
#include <cstring>

#include "containers/bitSet_c.h"

namespace refhost {

// Says which set was handed in holding storage, and aborts.
[[noreturn]] void refuseHeldStorage(const bitSet_c& set);

inline void requireEmptySet(const bitSet_c& set)
{
    if (set.words != nullptr || set.wordCount != 0 || set.byteCount != 0)
        refuseHeldStorage(set);
}

// The two steps of a fill beyond the record's inline words: prepareLargeSet
// sizes the empty set to cover 0..largest with every bit clear (no storage at
// all when !anyMember) and returns its first byte (null without storage);
// markMember then adds one index <= largest.
uint8_t* prepareLargeSet(bitSet_c& set, bool anyMember, uint32_t largest);

inline void markMember(uint8_t* bytes, uint32_t index)
{
    bytes[index >> 3] |= static_cast<uint8_t>(0x80u >> (index & 7u));
}

// The mask of an index inside its 32-bit word: its byte is byte (i / 8) % 4 of
// the little-endian word, and the lowest index of a byte is its top bit.
inline uint32_t wordBit(uint32_t index)
{
    return 1u << ((index & 24u) + 7u - (index & 7u));
}

// The set of the members, none of them above largest.
inline void fillSetUpTo(bitSet_c& set, const uint32_t* members, uint32_t count, uint32_t largest)
{
    requireEmptySet(set);
    if (count != 0 && largest < 32 * bitSet_c::inlineCapacityWords) {
        // Words past wordCount are no part of the set and stay as they are.
        uint32_t words[bitSet_c::inlineCapacityWords] = {};
        for (uint32_t k = 0; k < count; ++k)
            words[members[k] >> 5] |= wordBit(members[k]);
        std::memcpy(set.inlineWords, words, sizeof words);
        set.words = set.inlineWords;
        set.wordCount = largest / 32 + 1;
        set.byteCount = 4 * set.wordCount;
        return;
    }
    uint8_t* bytes = prepareLargeSet(set, count != 0, largest);
    for (uint32_t k = 0; k < count; ++k)
        markMember(bytes, members[k]);
}

// members: indices in any order; the set is sized to just cover the largest.
inline void fillSet(bitSet_c& set, const uint32_t* members, uint32_t count)
{
    uint32_t largest = 0;
    for (uint32_t k = 0; k < count; ++k)
        largest = members[k] > largest ? members[k] : largest;
    fillSetUpTo(set, members, count, largest);
}

// members: indices in ascending order, so the last is the largest. The
// molecule's index lists are all ascending, since indices grow in creation
// order and objects are never removed.
inline void fillAscendingSet(bitSet_c& set, const uint32_t* members, uint32_t count)
{
    fillSetUpTo(set, members, count, count != 0 ? members[count - 1] : 0);
}

}  // namespace refhost
