// The driver module behind a module that brings its process down at its
// first write, once: the first process to get there creates the marker file
// named by TAVR_FLAKY_MARKER and aborts; every later one finds the file and
// converts as the driver does. It stands for a shard run that fails once and
// succeeds when run again. With TAVR_FLAKY_PARENT set, it takes its parent
// process (a Dask worker) down with it: a shard whose worker is lost.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "driver/entries.h"

namespace {

void* driver() {
    static void* handle = dlopen(TAVR_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        std::abort();
    return handle;
}

template <typename fn_t>
fn_t entry(const char* name) {
    return reinterpret_cast<fn_t>(dlsym(driver(), name));
}

void failTheFirstTime() {
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    const char* marker = std::getenv("TAVR_FLAKY_MARKER");
    if (!marker)
        return;
    int fd = open(marker, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return;
    if (std::getenv("TAVR_FLAKY_PARENT"))
        kill(getppid(), SIGKILL);
    std::abort();
}

}  // namespace

TAVR_EXPORT int TavrPreWrite(attributes_c* attributes, molecule_c* molecule, void* reserved) {
    return entry<TavrPreWriteFn>("TavrPreWrite")(attributes, molecule, reserved);
}
TAVR_EXPORT int TavrRead(molecule_c* molecule, inStream_c* in, attributes_c* attributes, const char* options,
                         void* reserved) {
    return entry<TavrReadFn>("TavrRead")(molecule, in, attributes, options, reserved);
}
TAVR_EXPORT int TavrWrite(molecule_c* molecule, outStream_c* out, const char* options, void* reserved) {
    failTheFirstTime();
    return entry<TavrWriteFn>("TavrWrite")(molecule, out, options, reserved);
}
