/*
 * Wraps a driver module loaded with dlopen. It looks up its three entries as function pointers and
 * closes the handle on failure and on destruction. besideExecutable finds the module's path from
 * the running executable's own path, preferring the installed location over the build tree. Every
 * load or lookup failure becomes a moduleError_c carrying the path.
 */
#include "converter/driverModule.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "packaging/moduleLocation.h"

namespace converter_n {

namespace {

void* openModule(const std::string& path) {
    // RTLD_NOW resolves all the module's symbols at load time, so an unresolved dependency fails
    // here rather than at the first call. RTLD_LOCAL keeps its symbols out of the global
    // namespace.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        throw moduleError_c("cannot load the driver module " + path + ": " + (reason ? reason : "unknown reason"));
    }
    return handle;
}

// An entry the module must export. Every one is looked up before any is
// missed, so that the message names all that are absent.
void* entry(void* handle, const char* name, std::string& missing) {
    dlerror();
    void* symbol = dlsym(handle, name);
    // Builds a list such as "TavrRead, TavrPreWrite"; the comma in it later chooses the plural
    // wording.
    if (!symbol)
        missing += missing.empty() ? name : std::string(", ") + name;
    return symbol;
}

}  // namespace

driverModule_c::driverModule_c(const std::string& path) : handle_(openModule(path)) {
    std::string missing;
    read_ = reinterpret_cast<TavrReadFn>(entry(handle_, "TavrRead", missing));
    write_ = reinterpret_cast<TavrWriteFn>(entry(handle_, "TavrWrite", missing));
    preWrite_ = reinterpret_cast<TavrPreWriteFn>(entry(handle_, "TavrPreWrite", missing));
    if (!missing.empty()) {
        // The handle must be closed here, because a constructor that throws never reaches the
        // destructor.
        dlclose(handle_);
        bool several = missing.find(',') != std::string::npos;
        throw moduleError_c("the driver module " + path + " lacks the " + (several ? "entries " : "entry ") + missing);
    }
}

driverModule_c::~driverModule_c() { dlclose(handle_); }

std::string driverModule_c::besideExecutable() {
    std::vector<char> buffer(4096);
    // One byte is held back, and n is used as the length, because readlink does not terminate its
    // result.
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        throw moduleError_c("cannot find the running executable (/proc/self/exe); give --module PATH");
    std::string exe(buffer.data(), size_t(n));
    // The executable's directory; for example "/usr/bin/tool" gives "/usr/bin".
    std::string dir = exe.substr(0, exe.rfind('/'));
    const std::string installed = dir + "/" + packaging_n::installedModuleDir + "/" + packaging_n::moduleFileName;
    struct stat status;
    // Only checks that something exists at the installed path; otherwise the build-tree path is
    // returned unchecked.
    if (stat(installed.c_str(), &status) == 0)
        return installed;
    return dir + "/" + packaging_n::buildTreeModuleDir + "/" + packaging_n::moduleFileName;
}

}  // namespace converter_n
