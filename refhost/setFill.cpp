// The reference host's side of the bit set contract: it writes only the
// record's fields, never calls the driver's bitSet_c code, and attaches storage
// that TavrDeleteMemory can take back.
#include "refhost/setFill.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "containers/bitSet_c.h"
#include "host/tavrelcore.h"

namespace refhost {

void refuseHeldStorage(const bitSet_c& set)
{
    std::fprintf(stderr,
                 "reference host: a set handed to a fill already holds storage "
                 "(words %p, wordCount %u, byteCount %u); the driver must hand every fill an empty set\n",
                 static_cast<const void*>(set.words), set.wordCount, set.byteCount);
    std::abort();
}

uint8_t* prepareLargeSet(bitSet_c& set, bool anyMember, uint32_t largest)
{
    if (!anyMember)
        return nullptr;
    const uint32_t wordCount = largest / 32 + 1;
    const size_t byteCount = size_t{wordCount} * 4;
    uint32_t* storage = set.inlineWords;
    if (wordCount > bitSet_c::inlineCapacityWords) {
        storage = static_cast<uint32_t*>(TavrNewMemory(byteCount));
        if (storage == nullptr)
            throw std::bad_alloc();
    }
    std::memset(storage, 0, byteCount);
    set.words = storage;
    set.wordCount = wordCount;
    set.byteCount = static_cast<uint32_t>(byteCount);
    return reinterpret_cast<uint8_t*>(storage);
}

}  // namespace refhost
