// TavrPreWrite and TavrWrite on a host molecule built from the fuzz bytes
// (fuzz/moleculeRecipe.h), with a host that may throw from any operation and
// refuse any declaration. The pre-write answers exactly the code its contract
// gives for what happened, the write answers 0 or 1 (0 when the host threw
// during it), neither changes the molecule, every set is given back and no
// lock is left held. Each molecule is put through both entries twice: in the
// reference host, and copied into the strict host (tests/strictHost), where a
// breach of the host contract aborts; where neither host threw, both must
// give the same answers and text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "contractBreach.h"
#include "corelib/standInControl.h"
#include "driver/entries.h"
#include "driver/libraryLock.h"
#include "fuzz/driverFuzzing.h"
#include "fuzz/fuzzChecks.h"
#include "fuzz/moleculeRecipe.h"
#include "host/tavrelException_c.h"
#include "moleculeSnapshot.h"
#include "refhost/refAttributes.h"
#include "refhost/refMolecule.h"
#include "refhost/refStreams.h"
#include "strictCopy.h"
#include "strictMolecule.h"
#include "strictSnapshot.h"

using fuzz_n::demand;

namespace {

// Counts the host calls of both entries and throws at the chosen one.
class hostFailure_c {
public:
    explicit hostFailure_c(const fuzz_n::hostConduct_c& conduct) : conduct_(conduct) {}
    void operator()() {
        if (++calls_ != conduct_.throwAtCall) return;
        thrown_ = true;
        switch (conduct_.throwKind) {
        case 0: throw tavrelException_c{conduct_.throwCode};
        case 1: throw std::runtime_error("host failure");
        case 2: throw std::bad_alloc();
        default: throw 7;
        }
    }
    bool thrown() const { return thrown_; }

private:
    const fuzz_n::hostConduct_c& conduct_;
    uint32_t calls_ = 0;
    bool thrown_ = false;
};

struct outcome_c {
    int declared = 0;
    int written = 0;
    std::string text;
    bool thrown = false;
};

// One host's molecule as the entries see it: the molecule itself, its text,
// and a way to run every host call of it through a hook (null: none).
struct hostSide_c {
    molecule_c& molecule;
    std::function<std::string()> snapshot;
    std::function<void(std::function<void()>)> setHook;
};

outcome_c exercise(const hostSide_c& host, const fuzz_n::hostConduct_c& conduct) {
    const long blocks = TavrStandInLiveBlocks();
    const std::string before = host.snapshot();

    hostFailure_c failure(conduct);
    const std::function<void()> onCall = [&failure] { failure(); };
    host.setHook(onCall);
    const auto hook = [&failure](const refhost::hostCall_c&) { failure(); };
    refhost::refAttributes_c attributes;
    attributes.setHook(hook);
    int attributeCalls = 0;
    bool refused = false;
    attributes.setStatus([&](const refhost::attributeCall_c&) -> uint32_t {
        const bool fails = (conduct.failingAttributes >> (attributeCalls++ % 8)) & 1;
        refused = refused || fails;
        return fails ? 0u : 1u;
    });

    outcome_c outcome;
    outcome.declared = TavrPreWrite(&attributes, &host.molecule, nullptr);
    if (failure.thrown())
        demand(outcome.declared == (conduct.throwKind == 0 ? conduct.throwCode : 16), "a host exception's code, or 16");
    else
        demand(outcome.declared == (refused ? 5 : 1), "1, or 5 after a refused declaration");
    demand(TavrStandInLiveBlocks() == blocks, "the pre-write gives back its set");

    const bool thrownBefore = failure.thrown();
    refhost::memoryOutStream_c out;
    out.setHook(hook);
    outcome.written = TavrWrite(&host.molecule, &out, conduct.options.c_str(), nullptr);
    demand(outcome.written == 0 || outcome.written == 1, "TavrWrite answers 0 or 1");
    if (failure.thrown() && !thrownBefore) demand(outcome.written == 0, "a host exception fails the write");
    host.setHook(nullptr);
    demand(host.snapshot() == before, "neither entry changes the molecule");
    demand(TavrStandInLiveBlocks() == blocks, "the write gives back every set");
    demand(TavrStandInLockHeldByThisThread() == 0, "the write gives the lock back");
    outcome.text = out.text();
    outcome.thrown = failure.thrown();
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_n::startDriverFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    refhost::refMolecule_c reference;
    const fuzz_n::hostConduct_c conduct = fuzz_n::buildFromRecipe(data, size, reference);
    strictHost_n::strictMolecule_c strict;
    strictHost_n::copyMolecule(reference, strict);

    const outcome_c onReference = exercise(
        {reference, [&] { return testSupport_n::snapshot(reference); },
         [&](std::function<void()> onCall) {
             if (onCall)
                 reference.setHook([onCall](const refhost::hostCall_c&) { onCall(); });
             else
                 reference.setHook(nullptr);
         }},
        conduct);
    const outcome_c onStrict = exercise(
        {strict, [&] { return strictHost_n::snapshot(strict); },
         [&](std::function<void()> onCall) {
             if (onCall)
                 strict.setCallHook([onCall](const char*) { onCall(); });
             else
                 strict.setCallHook(nullptr);
         }},
        conduct);
    if (!onReference.thrown && !onStrict.thrown) {
        demand(onStrict.declared == onReference.declared, "both hosts get the same pre-write answer");
        demand(onStrict.written == onReference.written, "both hosts get the same write answer");
        demand(onStrict.text == onReference.text, "both hosts get the same text");
    }
    return 0;
}
