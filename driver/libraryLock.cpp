/*
 * Holds the library lock reference as a function-local static pointer.
 */
#include "driver/libraryLock.h"

namespace InChI_n {

mutex_c*& libraryLock() {
    static mutex_c* lock = nullptr;
    return lock;
}

}  // namespace InChI_n
