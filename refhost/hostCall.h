#pragma once
// What tests see of the driver's calls into the reference host: every host
// operation reports itself to an optional hook before it does its work. A hook
// may record the call (call-order tests) or throw (host failure tests).

#include <cstdint>
#include <functional>

#include "corelib/standInControl.h"

namespace refhost {

struct hostCall_c {
    const char* op;   // the operation's name as in the host interface, e.g. "atomAt"
    uint32_t object;  // index of the atom/bond/group asked; noObject for molecule, streams, attributes
    int64_t arg0;     // first integer argument (index, kind, code, key, group ...), 0 when none
    int64_t arg1;     // second integer argument (count, value, truth ...), 0 when none
    double value;     // floating-point argument of setX/setY/setZ, 0 otherwise
};

constexpr uint32_t noObject = 0xFFFFFFFFu;

using hostHook_t = std::function<void(const hostCall_c&)>;

// Number of host operations, over the whole process, that were entered while
// the calling thread held the library lock of the stand-in core library.
uint64_t lockHeldDuringHostCall();
void resetLockHeldDuringHostCall();

// Whether a call needs more than its own work: this thread holds the library
// lock (the call is counted), or a hook waits for it.
inline bool hostCallWatched(const hostHook_t& hook)
{
    return TavrStandInLocksHeldHere > 0 || static_cast<bool>(hook);
}

// The watched path of enterHostCall: counts the call when this thread holds
// the library lock, then reports it to the hook, if one is set. The hook runs
// last, so a throwing hook still leaves the call counted. Cold and out of
// line, with the call's record made only here: an operation that nobody
// watches then compiles to one test and its own work, with no frame to set up,
// and the driver calls the molecule's operations dozens of times per atom.
[[gnu::cold, gnu::noinline]] void enterWatchedCall(const hostHook_t& hook, const hostCall_c& call);
[[gnu::cold, gnu::noinline]] void enterWatchedCall(const hostHook_t& hook, const char* op, uint32_t object,
                                                   int64_t arg0, int64_t arg1, double value);

// The entry step of every reference-host operation.
inline void enterHostCall(const hostHook_t& hook, const hostCall_c& call)
{
    if (__builtin_expect(hostCallWatched(hook), 0))
        enterWatchedCall(hook, call);
}

inline void enterHostCall(const hostHook_t& hook, const char* op, uint32_t object, int64_t arg0 = 0,
                          int64_t arg1 = 0, double value = 0)
{
    if (__builtin_expect(hostCallWatched(hook), 0))
        enterWatchedCall(hook, op, object, arg0, arg1, value);
}

}  // namespace refhost
