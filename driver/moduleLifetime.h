#pragma once
// What the module does when it is loaded and unloaded: it makes the library
// lock (driver/libraryLock.h) and gives it back. The load step calls
// startModule; tests and benchmarks that link the driver's parts call both.

namespace InChI_n {

// Load step: TavrCreateMutex into the lock reference, and the unload step
// registered as the module's exit handler.
void startModule();
// Unload step: release the lock object, if any, and forget it.
void stopModule();

}  // namespace InChI_n
