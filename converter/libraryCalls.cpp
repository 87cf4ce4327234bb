// The InChI library's conversion calls as this executable defines them. The
// executable exports them (CMakeLists.txt), so that the driver module, loaded
// after the executable, binds its references to these first; each forwards to
// the library's own definition, the next one in lookup order, and tells the
// record under way what the library answered (libraryReport.h).

#include <dlfcn.h>
#include <inchi_api.h>

#include <cstdio>
#include <cstdlib>

#include "converter/libraryReport.h"

namespace {

// The library is linked into this executable, so its definition is always
// there; without it no record could be converted at all.
template <class function_t>
function_t libraryDefinition(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        std::fprintf(stderr, "tavr-inchi: the InChI library's %s cannot be found\n", name);
        std::abort();
    }
    return reinterpret_cast<function_t>(found);
}

}  // namespace

extern "C" int GetINCHI(inchi_Input* input, inchi_Output* output) {
    using getInchi_t = int (*)(inchi_Input*, inchi_Output*);
    static const getInchi_t library = libraryDefinition<getInchi_t>("GetINCHI");
    const int code = library(input, output);
    converter_n::heardLibraryCall(code, output ? output->szMessage : nullptr, output ? output->szLog : nullptr);
    return code;
}

extern "C" int Get_inchi_Input_FromAuxInfo(char* text, int doNotAddHydrogens, int diffUnknownUndefined,
                                           InchiInpData* data) {
    using parse_t = int (*)(char*, int, int, InchiInpData*);
    static const parse_t library = libraryDefinition<parse_t>("Get_inchi_Input_FromAuxInfo");
    const int code = library(text, doNotAddHydrogens, diffUnknownUndefined, data);
    converter_n::heardLibraryCall(code, data ? data->szErrMsg : nullptr, nullptr);
    return code;
}
