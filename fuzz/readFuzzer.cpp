// TavrRead on arbitrary bytes, as a host hands it a stream it knows nothing
// about. Whatever the bytes, the read answers 0 or 1, declares its attribute
// exactly when it answers 1, gives back every set, and leaves no lock held;
// and the molecule it built, whole or half way, is one the host may then
// declare and write without the driver changing it. The same bytes are read
// into the strict host (tests/strictHost) as well, where a breach of the host
// contract aborts: it must build the molecule the reference host built and
// write the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "contractBreach.h"
#include "corelib/standInControl.h"
#include "driver/entries.h"
#include "driver/libraryLock.h"
#include "fuzz/driverFuzzing.h"
#include "fuzz/fuzzChecks.h"
#include "moleculeSnapshot.h"
#include "refhost/refAttributes.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"
#include "strictCopy.h"
#include "strictMolecule.h"
#include "strictServices.h"
#include "strictSnapshot.h"

using fuzz_n::demand;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_n::startDriverFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const long blocks = TavrStandInLiveBlocks();
    refhost::refMolecule_c molecule;
    refhost::memoryInStream_c in(bytes);
    refhost::refAttributes_c attributes;
    const int read = TavrRead(&molecule, &in, &attributes, "", nullptr);
    demand(read == 0 || read == 1, "TavrRead answers 0 or 1");
    demand(attributes.calls().size() == (read == 1 ? 2u : 0u), "a read declares its attribute exactly on success");
    demand(TavrStandInLiveBlocks() == blocks, "a read gives back every set");
    demand(TavrStandInLockHeldByThisThread() == 0, "a read gives the lock back");

    const std::string built = testSupport_n::snapshot(molecule);
    refhost::refAttributes_c declared;
    demand(TavrPreWrite(&declared, &molecule, nullptr) == 1, "the pre-write of a read molecule answers 1");
    refhost::memoryOutStream_c out;
    const int written = TavrWrite(&molecule, &out, "", nullptr);
    demand(written == 0 || written == 1, "TavrWrite answers 0 or 1");
    demand(testSupport_n::snapshot(molecule) == built, "neither the pre-write nor the write changes the molecule");
    demand(TavrStandInLiveBlocks() == blocks, "a write gives back every set");
    demand(TavrStandInLockHeldByThisThread() == 0, "a write gives the lock back");

    strictHost_n::strictMolecule_c strict;
    strictHost_n::strictInStream_c strictIn(bytes);
    strictHost_n::strictAttributes_c strictAttributes;
    demand(TavrRead(&strict, &strictIn, &strictAttributes, "", nullptr) == read, "both hosts read alike");
    demand(TavrStandInLiveBlocks() == blocks, "a read into the strict host gives back every set");
    strictHost_n::strictMolecule_c expected;
    strictHost_n::copyMolecule(molecule, expected);
    demand(strictHost_n::snapshot(strict) == strictHost_n::snapshot(expected), "both hosts build the same molecule");
    strictHost_n::strictOutStream_c strictOut;
    demand(TavrWrite(&strict, &strictOut, "", nullptr) == written, "both hosts' molecules write alike");
    demand(strictOut.text() == out.text(), "both hosts' molecules write the same text");
    demand(TavrStandInLiveBlocks() == blocks, "a write from the strict host gives back every set");
    return 0;
}
