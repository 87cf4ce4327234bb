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

// An object's hook. While it holds one, it keeps a share of the call watch
// below, so that every reference-host call goes the watched way.
class hookSlot_c {
public:
    hookSlot_c() = default;
    ~hookSlot_c() { set(nullptr); }
    hookSlot_c(const hookSlot_c&) = delete;
    hookSlot_c& operator=(const hookSlot_c&) = delete;

    void set(hostHook_t hook);
    const hostHook_t& hook() const { return hook_; }

private:
    hostHook_t hook_;
};

// The call watch: nonzero while some thread holds a stand-in lock (the core
// library tells the host of every lock and unlock) or some reference-host
// object has a hook. Only this file and hostCall.cpp touch it.
extern int hostCallWatch __attribute__((visibility("hidden")));

// Whether any call needs more than its own work: some thread holds the
// library lock (a call made under it is counted), or some object has a hook.
// One relaxed load of a count of the host's own: the driver calls the
// molecule's operations dozens of times per atom.
inline bool hostCallsWatched() { return __atomic_load_n(&hostCallWatch, __ATOMIC_RELAXED) != 0; }

// The count as it stands, for tests of hooks that must give their share back.
inline int hostCallWatchCount() { return __atomic_load_n(&hostCallWatch, __ATOMIC_RELAXED); }

// The watched path of every reference-host operation: counts the call when
// this thread holds the library lock, then reports it to the hook, if one is
// set. The hook runs last, so a throwing hook still leaves the call counted.
// Cold and out of line, with the call's record made only here, so that an
// unwatched operation compiles to one test and its own work.
[[gnu::cold, gnu::noinline]] void enterWatchedCall(const hookSlot_c& hook, const hostCall_c& call);
[[gnu::cold, gnu::noinline]] void enterWatchedCall(const hookSlot_c& hook, const char* op, uint32_t object,
                                                   int64_t arg0, int64_t arg1, double value);

// The entry step of the streams' and the attribute set's operations.
inline void enterHostCall(const hookSlot_c& hook, const hostCall_c& call)
{
    if (__builtin_expect(hostCallsWatched(), 0))
        enterWatchedCall(hook, call);
}

// Every operation of the molecule and its objects runs as hostOperation(
// object, op, work, args...): unwatched, the work alone; watched,
// object.reportWatched(op, args...) tells of the call first. The watched way
// is out of line and entered as the operation's last step, doing the work
// itself, so that an unwatched call keeps nothing aside for it: one test and
// the work. The arguments travel as values, not in a closure, so that nothing
// is made for the watched way before the test.
template <class Object, class Work, class... Args>
[[gnu::cold, gnu::noinline]] auto watchedOperation(const Object& object, const char* op, Work work, Args... args)
    -> decltype(work())
{
    object.reportWatched(op, args...);
    return work();
}

template <class Object, class Work, class... Args>
auto hostOperation(const Object& object, const char* op, Work work, Args... args) -> decltype(work())
{
    if (__builtin_expect(hostCallsWatched(), 0))
        return watchedOperation(object, op, work, args...);
    return work();
}

}  // namespace refhost
