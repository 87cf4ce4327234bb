/*
 * Holds one process-wide driver module loaded from TAVR_MODULE_PATH, and starts the InChI module
 * exactly once, on the first startLinkedParts call.
 */
#include "bench/loadedDriver.h"

#include "driver/moduleLifetime.h"

namespace bench_n {

const converter_n::driverModule_c& loadedDriver() {
    static const converter_n::driverModule_c module(TAVR_MODULE_PATH);
    return module;
}

void startLinkedParts() {
    static const bool started = [] {
        InChI_n::startModule();
        return true;
    }();
    static_cast<void>(started);
}

}  // namespace bench_n
