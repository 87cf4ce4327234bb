#pragma once
// The strict host's side of the bit set contract, kept to the letter: a fill
// takes the set as the driver constructed it (no storage, both counts 0) and
// writes `words`, `byteCount` and `wordCount` afresh, never reading or
// releasing what the record held. Up to four words live in the record, its
// unused inline words filled with 0xFF bytes; more take a fresh TavrNewMemory
// block a few words longer than `wordCount`, the spare words 0xFF bytes as
// well, so that a driver reading past `wordCount` finds members that are not
// there. Every third fill of a molecule answers with trailing zero words.

#include <cstdint>
#include <vector>

class bitSet_c;

namespace strictHost_n {

class setFiller_c {
public:
    // Fills the set with these members (any order, repeats allowed). A set
    // that holds storage is a breach; it is then filled all the same, and
    // its old storage is left to leak rather than freed behind the driver's
    // back. Throws std::bad_alloc when TavrNewMemory has no block; the set is
    // then left without storage.
    void fill(bitSet_c& set, const std::vector<uint32_t>& members, const char* operation);

    static constexpr uint32_t trailingZeroEvery = 3;
    static constexpr uint32_t trailingZeroWords = 3;
    static constexpr uint32_t spareBlockWords = 3;

private:
    uint32_t fills_ = 0;
};

}  // namespace strictHost_n
