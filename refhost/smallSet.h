#pragma once
// An atom's bond or neighbour set, kept as the very words of a bitSet_c record
// for as long as every member fits the record's inline words: the driver asks
// for these sets several times per atom, and a fill is then a copy of four
// words. Indices only grow (objects are never removed), so a set that once
// gets a member beyond the inline words stays spilled, and its fills go back
// to the atom's index lists.

#include <cstdint>
#include <cstring>

#include "containers/bitSet_c.h"
#include "refhost/setFill.h"

namespace refhost {

class smallSet_c {
public:
    void add(uint32_t index)
    {
        if (spilled_)
            return;
        if (index >= 32 * bitSet_c::inlineCapacityWords) {
            spilled_ = true;
            return;
        }
        words_[index >> 5] |= wordBit(index);
        const uint32_t needed = index / 32 + 1;
        if (needed > wordCount_)
            wordCount_ = static_cast<uint8_t>(needed);
    }

    // Describes the set in the record, unless the set is spilled or the record
    // owns a block, which only the general fill knows how to reuse or give
    // back: then false, and the record is untouched.
    bool fillInto(bitSet_c& set) const
    {
        if (spilled_ || (set.words != nullptr && set.words != set.inlineWords))
            return false;
        if (wordCount_ == 0) {
            set.words = nullptr;
            set.wordCount = 0;
            set.byteCount = 0;
            return true;
        }
        std::memcpy(set.inlineWords, words_, sizeof words_);
        set.words = set.inlineWords;
        set.wordCount = wordCount_;
        set.byteCount = 4u * wordCount_;
        return true;
    }

private:
    uint32_t words_[bitSet_c::inlineCapacityWords] = {};
    uint8_t wordCount_ = 0;  // 0 while the set has no member
    bool spilled_ = false;
};

}  // namespace refhost
