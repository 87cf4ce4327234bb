#pragma once
// Where the strict host reports a host call that breaks the driver's side of
// the contract: a set handed to a fill while it still holds storage, an
// addAtom with a foreign owner, a host call made while the calling thread
// holds the library lock. Every breach is counted; the handler (a test's
// failure, a fuzzer's abort) hears of each one as it happens.

#include <string>

namespace strictHost_n {

using breachHandler_t = void (*)(const std::string& what);

// The handler for every thread; null only counts. Set it while no driver call
// runs.
void setBreachHandler(breachHandler_t handler);
// Breaches since the process started, on every thread, and the text of the
// latest one.
long contractBreaches();
std::string latestBreach();

void reportBreach(const std::string& what);

}  // namespace strictHost_n
