#pragma once
// The test executable's replacement of the global operator new and delete:
// a switch that makes the nth allocation from now throw std::bad_alloc, and a
// count of blocks handed out and not yet given back, to show that the code
// under test releases what it took on every path.

#include <ostream>

#include "corelib/standInControl.h"

namespace testSupport_n {

// The nth operator new from now throws (1 = the next one); 0 disables.
void failHeapAllocationAt(long nth);
// Whether the switch is still armed (the failure has not happened yet).
bool heapFailurePending();
// operator new blocks not yet deleted, over the whole process.
long liveHeapBlocks();
// False when a tool (valgrind, a sanitizer) put its own operator new in place
// of this one, so that neither the switch nor the count works.
bool heapReplacementActive();

// The two heaps an allocation sweep fails in turn: the core library's
// TavrNewMemory (behind the host's sets) and the global operator new.
enum class heap_e { coreLibrary, operatorNew };

inline void PrintTo(heap_e heap, std::ostream* out) {
    *out << (heap == heap_e::coreLibrary ? "TavrNewMemory" : "operator new");
}

// One armed failure: the k-th allocation from the chosen heap fails.
class armedFailure_c {
public:
    armedFailure_c(heap_e heap, long k) : heap_(heap), k_(k), callsBefore_(TavrStandInAllocationCalls()) {
        if (heap_ == heap_e::coreLibrary)
            TavrStandInFailAllocationAt(k_);
        else
            failHeapAllocationAt(k_);
    }
    // Disarms; true when the k-th allocation was reached (and so failed).
    bool disarm() {
        if (heap_ == heap_e::coreLibrary) {
            TavrStandInFailAllocationAt(0);
            return TavrStandInAllocationCalls() - callsBefore_ >= k_;
        }
        const bool reached = !heapFailurePending();
        failHeapAllocationAt(0);
        return reached;
    }

private:
    heap_e heap_;
    long k_;
    long callsBefore_;
};

}  // namespace testSupport_n
