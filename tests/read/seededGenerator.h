#pragma once
// A small fixed-seed generator for the read tests that try many made-up
// texts, so that every run tries the same ones.

#include <cstdint>

namespace readTest_n {

class seededGenerator_c {
public:
    explicit seededGenerator_c(uint32_t seed) : state_(seed) {}
    // A number from 0 to n - 1.
    uint32_t below(uint32_t n) {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) % n;
    }

private:
    uint32_t state_;
};

}  // namespace readTest_n
