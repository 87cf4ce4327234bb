#pragma once
// An atom's bond or neighbour set, kept as the very words of a bitSet_c record
// for as long as every member fits the record's inline words: the driver asks
// for these sets several times per atom, and a fill is then a copy of four
// words. Indices only grow (objects are never removed), so a set that once
// gets a member beyond the inline words stays spilled, and its fills go back
// to the atom's index lists. Seventeen bytes with no alignment of their own,
// so that an atom's two sets sit in one cache line with its counts.

#include <cstdint>
#include <cstring>

#include "containers/bitSet_c.h"
#include "refhost/setFill.h"

namespace refhost {

class smallSet_c {
public:
    void add(uint32_t index)
    {
        if (wordCount_ == spilled)
            return;
        if (index >= 32 * bitSet_c::inlineCapacityWords) {
            wordCount_ = spilled;
            return;
        }
        const uint32_t at = index >> 5;
        uint32_t word;
        std::memcpy(&word, bytes_ + 4 * at, sizeof word);
        word |= wordBit(index);
        std::memcpy(bytes_ + 4 * at, &word, sizeof word);
        if (at + 1 > wordCount_)
            wordCount_ = static_cast<uint8_t>(at + 1);
    }

    // Describes the set in the (empty) record, unless the set is spilled: then
    // false, and the record is untouched.
    bool fillInto(bitSet_c& set) const
    {
        requireEmptySet(set);
        if (wordCount_ == spilled)
            return false;
        if (wordCount_ == 0) {
            set.words = nullptr;
            set.wordCount = 0;
            set.byteCount = 0;
            return true;
        }
        std::memcpy(set.inlineWords, bytes_, sizeof bytes_);
        set.words = set.inlineWords;
        set.wordCount = wordCount_;
        set.byteCount = 4u * wordCount_;
        return true;
    }

private:
    static constexpr uint8_t spilled = 0xFF;
    uint8_t bytes_[4 * bitSet_c::inlineCapacityWords] = {};  // the words, little-endian
    uint8_t wordCount_ = 0;  // 0 while the set has no member; spilled for good once a member is too large
};

}  // namespace refhost
