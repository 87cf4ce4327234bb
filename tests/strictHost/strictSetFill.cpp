/*
 * Fills a driver's bit set for the strict host. It sizes the answer in 32-bit words from the
 * highest member and adds zero words on every third fill. The words go inline or into a fresh
 * TavrNewMemory block. Bits are written byte by byte, index i at mask 0x80 >> (i % 8) of byte i /
 * 8.
 */
#include "strictSetFill.h"

#include <cstring>
#include <new>
#include <string>

#include "containers/bitSet_c.h"
#include "contractBreach.h"
#include "host/tavrelcore.h"

namespace strictHost_n {

namespace {

constexpr uint8_t unusedByte = 0xFF;

void setMember(uint32_t* words, uint32_t index)
{
    reinterpret_cast<uint8_t*>(words)[index / 8] |= static_cast<uint8_t>(0x80u >> (index % 8));
}

}  // namespace

void setFiller_c::fill(bitSet_c& set, const std::vector<uint32_t>& members, const char* operation)
{
    if (set.words != nullptr || set.byteCount != 0 || set.wordCount != 0)
        reportBreach(std::string(operation) + " was handed a set that holds storage (" +
                     std::to_string(set.wordCount) + " words)");
    ++fills_;
    uint32_t needed = 0;
    for (const uint32_t index : members)
        if (index / 32 + 1 > needed) needed = index / 32 + 1;
    // The count is per filler, so the 3rd, 6th and later fills get three extra zero words; an
    // empty one then needs 3.
    if (fills_ % trailingZeroEvery == 0) needed += trailingZeroWords;

    // The record is cleared before allocating, so a thrown bad_alloc leaves it without storage.
    set.words = nullptr;
    set.byteCount = 0;
    set.wordCount = 0;
    if (needed == 0) return;

    uint32_t* storage = set.inlineWords;
    if (needed > bitSet_c::inlineCapacityWords) {
        const size_t blockWords = size_t{needed} + spareBlockWords;
        storage = static_cast<uint32_t*>(TavrNewMemory(blockWords * 4));
        if (storage == nullptr) throw std::bad_alloc();
        std::memset(storage, unusedByte, blockWords * 4);
    } else {
        std::memset(set.inlineWords, unusedByte, sizeof set.inlineWords);
    }
    // Only the needed words are zeroed; inline or block words beyond them stay 0xFF.
    std::memset(storage, 0, size_t{needed} * 4);
    for (const uint32_t index : members) setMember(storage, index);
    set.words = storage;
    set.wordCount = needed;
    set.byteCount = needed * 4;
}

}  // namespace strictHost_n
