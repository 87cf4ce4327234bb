#pragma once
// Word-wise work over long runs of a bit set's words. A host sizes a set by
// its largest member, so a set that outgrows the record's inline words holds
// a word for every 32 indices below it, most of them zero: a search or an AND
// then passes hundreds of bytes. These use the widest vectors the processor
// has, looked up once, on first use; every result is what a loop over single
// words gives.

#include <cstdint>

namespace wordRuns_n {

// The first index w >= from with words[w] != 0, or count when there is none.
uint32_t firstNonZeroWord(const uint32_t* words, uint32_t from, uint32_t count);

// to[i] = a[i] & b[i] for every i < count; to may be a or b.
void andWords(uint32_t* to, const uint32_t* a, const uint32_t* b, uint32_t count);

}  // namespace wordRuns_n
