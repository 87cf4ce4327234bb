#pragma once
// What both driver targets set up once: the module's load step, so that the
// library calls run under the lock, and a broken host contract reported like
// a crash, so that libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "contractBreach.h"
#include "driver/moduleLifetime.h"

namespace fuzz_n {

inline void startDriverFuzzing() {
    InChI_n::startModule();
    strictHost_n::setBreachHandler([](const std::string& what) {
        std::fprintf(stderr, "host contract broken: %s\n", what.c_str());
        std::abort();
    });
}

}  // namespace fuzz_n
