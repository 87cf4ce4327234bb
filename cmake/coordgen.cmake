# CoordgenLibs, the 2D layout library that read draws InChIs without
# AuxInfo with (Debian: libcoordgen-dev). Imported as target coordgen.
find_path(COORDGEN_INCLUDE_DIR coordgen/sketcherMinimizer.h)
find_library(COORDGEN_LIBRARY coordgen)
if(NOT COORDGEN_INCLUDE_DIR OR NOT COORDGEN_LIBRARY)
  message(FATAL_ERROR "CoordgenLibs not found: scripts/install-deps.sh installs libcoordgen-dev")
endif()
add_library(coordgenLayout INTERFACE IMPORTED)
set_target_properties(coordgenLayout PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${COORDGEN_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES "${COORDGEN_LIBRARY}")
message(STATUS "CoordgenLibs: ${COORDGEN_LIBRARY}")
