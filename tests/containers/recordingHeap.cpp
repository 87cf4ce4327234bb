/*
 * Defines logging versions of TavrNewMemory and TavrDeleteMemory that record every call in one
 * shared log, then forward it to the next definition of the same name.
 */
#include "recordingHeap.h"

#include <dlfcn.h>

#include <cstdlib>

#include "host/tavrelcore.h"

namespace containersTest_n {

void heapLog_c::clear() {
    requested.clear();
    handedOut.clear();
    released.clear();
}

// A function-local static, so the log exists before any allocation reaches it.
heapLog_c& heapLog() {
    static heapLog_c log;
    return log;
}

namespace {

template <class Fn>
Fn nextDefinition(const char* name) {
    // RTLD_NEXT skips this executable's own definition; with no further definition there is
    // nothing to forward to, so the process aborts.
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol) std::abort();
    return reinterpret_cast<Fn>(symbol);
}

}  // namespace
}  // namespace containersTest_n

extern "C" void* TavrNewMemory(size_t byteCount) {
    using fn = void* (*)(size_t);
    static const fn real = containersTest_n::nextDefinition<fn>("TavrNewMemory");
    void* block = real(byteCount);
    // Logged after the call, so a failed request appears with a null result.
    containersTest_n::heapLog().requested.push_back(byteCount);
    containersTest_n::heapLog().handedOut.push_back(block);
    return block;
}

extern "C" void TavrDeleteMemory(void* storage) {
    using fn = void (*)(void*);
    static const fn real = containersTest_n::nextDefinition<fn>("TavrDeleteMemory");
    containersTest_n::heapLog().released.push_back(storage);
    real(storage);
}
