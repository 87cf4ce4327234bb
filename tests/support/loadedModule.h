#pragma once
// The driver module as a host loads it: dlopen on construction, dlclose on
// destruction, the three entries found with dlsym. TAVR_MODULE_PATH names the
// module the test target was built with.

#include <dlfcn.h>

#include <string>

#include "driver/entries.h"

namespace testSupport_n {

// Whether dlclose unmaps the module. Under the sanitizers the module's unload
// step runs at process exit rather than at dlclose, and must find its code
// then; a test that does not watch the unload itself keeps it mapped.
enum class unload_e { unmap, stayMapped };

class loadedModule_c {
public:
    explicit loadedModule_c(unload_e unload = unload_e::unmap)
        : handle_(dlopen(TAVR_MODULE_PATH, RTLD_NOW | RTLD_LOCAL | (unload == unload_e::stayMapped ? RTLD_NODELETE : 0))) {
        if (!handle_) return;
        read_ = reinterpret_cast<TavrReadFn>(dlsym(handle_, "TavrRead"));
        write_ = reinterpret_cast<TavrWriteFn>(dlsym(handle_, "TavrWrite"));
        preWrite_ = reinterpret_cast<TavrPreWriteFn>(dlsym(handle_, "TavrPreWrite"));
    }
    ~loadedModule_c() {
        if (handle_) dlclose(handle_);
    }
    loadedModule_c(const loadedModule_c&) = delete;
    loadedModule_c& operator=(const loadedModule_c&) = delete;

    // The module loaded and every entry found.
    bool loaded() const { return read_ && write_ && preWrite_; }
    // Why the load or a lookup failed.
    static std::string error() {
        const char* text = dlerror();
        return text ? text : "";
    }
    TavrReadFn read() const { return read_; }
    TavrWriteFn write() const { return write_; }
    TavrPreWriteFn preWrite() const { return preWrite_; }

private:
    void* handle_;
    TavrReadFn read_ = nullptr;
    TavrWriteFn write_ = nullptr;
    TavrPreWriteFn preWrite_ = nullptr;
};

}  // namespace testSupport_n
