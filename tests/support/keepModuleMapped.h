#pragma once
// The tests load the driver module with the converter's loader
// (converter/driverModule.h), as the tool does. Under the sanitizers the
// module's unload step runs at process exit rather than at dlclose, and must
// find its code then, so a test that does not watch the unload itself keeps
// the module mapped: an extra handle opened with RTLD_NODELETE and never
// closed leaves it in place after the loader's dlclose. TAVR_MODULE_PATH names
// the module the test target was built with.

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace testSupport_n {

inline void keepModuleMapped() {
    static void* const handle = dlopen(TAVR_MODULE_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* reason = dlerror();
        throw std::runtime_error(std::string("cannot load ") + TAVR_MODULE_PATH + ": " + (reason ? reason : ""));
    }
}

}  // namespace testSupport_n
