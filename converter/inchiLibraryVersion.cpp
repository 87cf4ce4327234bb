#include "converter/inchiLibraryVersion.h"

#include <dlfcn.h>
#include <inchi_api.h>

#include <cstdlib>
#include <memory>
#include <regex>

namespace converter_n {

namespace {

// The file behind the library's InChIKey call with its symbolic links
// resolved: the link names carry the soname, the file the full version. Not
// GetINCHI, which this executable defines itself (libraryCalls.cpp).
std::string loadedLibraryFile() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&GetINCHIKeyFromINCHI), &info) || !info.dli_fname)
        return {};
    std::unique_ptr<char, decltype(&std::free)> real(realpath(info.dli_fname, nullptr), &std::free);
    return real ? std::string(real.get()) : std::string(info.dli_fname);
}

std::string generationFromName(const std::string& file) {
    static const std::regex versioned(R"(\.so\.(\d+)\.(\d+)(\.\d+)*$)");
    std::smatch match;
    if (!std::regex_search(file, match, versioned))
        return {};
    return match[1].str() + "." + match[2].str();
}

// The 1.03 generation still exports the INCHIGEN interface, which later ones
// dropped for the IXA interface.
std::string generationFromExports(const std::string& file) {
    void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return {};
    std::string generation;
    if (dlsym(handle, "INCHIGEN_Create"))
        generation = "1.03 or earlier";
    else if (dlsym(handle, "IXA_MOL_Create"))
        generation = "1.04 or later";
    dlclose(handle);
    return generation;
}

}  // namespace

std::string inchiLibraryDescription() {
    const std::string file = loadedLibraryFile();
    if (file.empty())
        return "InChI library of unknown generation";
    std::string generation = generationFromName(file);
    if (generation.empty())
        generation = generationFromExports(file);
    if (generation.empty())
        generation = "of unknown generation";
    return "InChI library " + generation + " (" + file + ")";
}

}  // namespace converter_n
