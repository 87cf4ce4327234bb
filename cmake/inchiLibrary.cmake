# The InChI library this build uses, and its generation.
#
# The library is looked up through CMAKE_PREFIX_PATH, then the system's paths;
# TAVR_INCHI_PREFIX names a prefix as scripts/install-deps.sh unpacks one
# (.deps/inchi-1.07, whose files sit under usr/). Two generations are known:
#   1.03  (Debian 12): at most 1023 atoms in a structure;
#   1.07  (Debian 13): 1023 atoms, or 32,765 with the option LargeMolecules.
# The generation is told by the header (1.05 brought the polymer input
# records) and must agree with the library's own version text. The atom
# limits are the library's own: a structure holds fewer than MAX_ATOMS atoms
# (ichisize.h), and without LargeMolecules fewer than
# NORMALLY_ALLOWED_INP_MAX_ATOMS where the generation has that. Defines the
# target `inchi`, INCHI_LIBRARY, INCHI_MAIN and INCHI_STANDALONE (the
# reference executables of the same generation), INCHI_LIBRARY_DIR and TAVR_INCHI_GENERATION, and writes
# inchiGeneration.h for the code.

set(TAVR_INCHI_PREFIX "" CACHE PATH "Prefix of the InChI library to build against (e.g. .deps/inchi-1.07)")
if(TAVR_INCHI_PREFIX)
  get_filename_component(_inchi_prefix "${TAVR_INCHI_PREFIX}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
  list(PREPEND CMAKE_PREFIX_PATH "${_inchi_prefix}/usr" "${_inchi_prefix}")
endif()

# Another prefix in the same build directory looks the library up again.
if(NOT "${TAVR_INCHI_PREFIX}" STREQUAL "${_TAVR_INCHI_PREFIX_FOUND}")
  unset(INCHI_INCLUDE_DIR CACHE)
  unset(INCHI_LIBRARY CACHE)
  unset(INCHI_MAIN CACHE)
  unset(INCHI_STANDALONE CACHE)
  set(_TAVR_INCHI_PREFIX_FOUND "${TAVR_INCHI_PREFIX}" CACHE INTERNAL "")
endif()

find_path(INCHI_INCLUDE_DIR inchi_api.h PATH_SUFFIXES inchi REQUIRED)
find_library(INCHI_LIBRARY inchi REQUIRED)
get_filename_component(INCHI_LIBRARY_DIR "${INCHI_LIBRARY}" DIRECTORY)
# The reference executable beside the library: <prefix>/lib[/<arch>] -> <prefix>/bin.
get_filename_component(_inchi_lib_parent "${INCHI_LIBRARY_DIR}" DIRECTORY)
get_filename_component(_inchi_lib_grandparent "${_inchi_lib_parent}" DIRECTORY)
find_program(INCHI_MAIN inchi_main
  HINTS "${_inchi_lib_parent}/bin" "${_inchi_lib_grandparent}/bin" NO_DEFAULT_PATH)
if(NOT INCHI_MAIN)
  find_program(INCHI_MAIN inchi_main)
endif()
# The stand-alone program (1.07 on; it reads V3000), only from the same prefix.
find_program(INCHI_STANDALONE inchi-1
  HINTS "${_inchi_lib_parent}/bin" "${_inchi_lib_grandparent}/bin" NO_DEFAULT_PATH)

file(STRINGS "${INCHI_INCLUDE_DIR}/inchi_api.h" _inchi_polymer REGEX "inchi_Input_Polymer" LIMIT_COUNT 1)
if(_inchi_polymer)
  set(TAVR_INCHI_GENERATION 1.07)
else()
  set(TAVR_INCHI_GENERATION 1.03)
endif()

function(_inchi_size_define name out)
  file(STRINGS "${INCHI_INCLUDE_DIR}/ichisize.h" _line REGEX "^#define[ \t]+${name}[ \t]+[0-9]+" LIMIT_COUNT 1)
  string(REGEX MATCH "[0-9]+$" _value "${_line}")
  set(${out} "${_value}" PARENT_SCOPE)
endfunction()
_inchi_size_define(MAX_ATOMS _inchi_max_atoms)
_inchi_size_define(NORMALLY_ALLOWED_INP_MAX_ATOMS _inchi_normal_atoms)
if(NOT _inchi_max_atoms)
  message(FATAL_ERROR "no MAX_ATOMS in ${INCHI_INCLUDE_DIR}/ichisize.h")
endif()
if(_inchi_normal_atoms)
  math(EXPR INCHI_ATOM_LIMIT "${_inchi_normal_atoms} - 1")
  math(EXPR INCHI_LARGE_ATOM_LIMIT "${_inchi_max_atoms} - 1")
else()
  math(EXPR INCHI_ATOM_LIMIT "${_inchi_max_atoms} - 1")
  set(INCHI_LARGE_ATOM_LIMIT 0)
endif()

get_filename_component(_inchi_real "${INCHI_LIBRARY}" REALPATH)
file(STRINGS "${_inchi_real}" _inchi_version_text REGEX "Software (version )?1\\.0[0-9]" LIMIT_COUNT 1)
string(REGEX MATCH "1\\.0[0-9](\\.[0-9]+)?" INCHI_VERSION "${_inchi_version_text}")
string(SUBSTRING "${INCHI_VERSION}" 0 4 _inchi_library_generation)
if(NOT _inchi_library_generation STREQUAL TAVR_INCHI_GENERATION)
  message(FATAL_ERROR "InChI header ${INCHI_INCLUDE_DIR}/inchi_api.h is of generation ${TAVR_INCHI_GENERATION}, "
                      "library ${_inchi_real} says version '${INCHI_VERSION}'")
endif()
message(STATUS "InChI library ${INCHI_VERSION} (generation ${TAVR_INCHI_GENERATION}): ${_inchi_real}; "
               "at most ${INCHI_ATOM_LIMIT} atoms, with LargeMolecules ${INCHI_LARGE_ATOM_LIMIT}")
message(STATUS "InChI reference executables: ${INCHI_MAIN} ${INCHI_STANDALONE}")

configure_file("${CMAKE_CURRENT_LIST_DIR}/inchiGeneration.h.in" "${CMAKE_BINARY_DIR}/generated/inchiGeneration.h" @ONLY)

# libinchi.so 1.03 is underlinked: it needs libm. A library outside the
# system's paths is found by the module and the tools through a run path,
# which stays in what is installed.
add_library(inchi INTERFACE)
target_include_directories(inchi INTERFACE ${INCHI_INCLUDE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(inchi INTERFACE ${INCHI_LIBRARY} m)
if(NOT INCHI_LIBRARY_DIR IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
  target_link_options(inchi INTERFACE "LINKER:-rpath,${INCHI_LIBRARY_DIR}")
endif()
