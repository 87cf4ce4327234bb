#pragma once
// The InChI library this process runs with, as the dynamic loader found it.

#include <string>

namespace converter_n {

// "InChI library GENERATION (FILE)": the generation from the version in the
// name of the file the loader opened (libinchi.so.1.03.00 is 1.03), else from
// the functions it exports.
std::string inchiLibraryDescription();

}  // namespace converter_n
