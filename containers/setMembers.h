#pragma once
// Walks over the members of a bitSet_c in ascending order, each found with
// nextSetBit from the one before. The set must not change during the walk.

#include <cstdint>

#include "containers/bitSet_c.h"

// Calls test(index) for the members in turn until one answers true; whether
// one did.
template <class Test>
bool anyMember(const bitSet_c& set, Test test) {
    uint32_t index = 0;
    for (bool more = set.nextSetBit(0, index); more; more = set.nextSetBit(index + 1, index)) {
        if (test(index)) return true;
    }
    return false;
}

// Calls visit(index) for every member.
template <class Visit>
void forEachMember(const bitSet_c& set, Visit visit) {
    anyMember(set, [&](uint32_t index) {
        visit(index);
        return false;
    });
}
