// The count behind lockHeldDuringHostCall, and the watched path of every
// reference-host operation.
#include "refhost/hostCall.h"

#include <atomic>

namespace refhost {

int hostCallWatch = 0;

namespace {
std::atomic<uint64_t> callsUnderLock{0};

void watchCalls(int delta) { __atomic_fetch_add(&hostCallWatch, delta, __ATOMIC_RELAXED); }

// Registered before main runs, so that every lock the program takes is seen.
const bool observingLocks = (TavrStandInObserveLocks(&watchCalls), true);
}

uint64_t lockHeldDuringHostCall() { return callsUnderLock.load(std::memory_order_relaxed); }

void resetLockHeldDuringHostCall() { callsUnderLock.store(0, std::memory_order_relaxed); }

void hookSlot_c::set(hostHook_t hook)
{
    const bool had = static_cast<bool>(hook_);
    hook_ = std::move(hook);
    const bool has = static_cast<bool>(hook_);
    if (has != had)
        watchCalls(has ? 1 : -1);
}

void enterWatchedCall(const hookSlot_c& hook, const hostCall_c& call)
{
    if (TavrStandInLocksHeldHere > 0)
        callsUnderLock.fetch_add(1, std::memory_order_relaxed);
    if (hook.hook())
        hook.hook()(call);
}

void enterWatchedCall(const hookSlot_c& hook, const char* op, uint32_t object, int64_t arg0, int64_t arg1,
                      double value)
{
    enterWatchedCall(hook, hostCall_c{op, object, arg0, arg1, value});
}

}  // namespace refhost
