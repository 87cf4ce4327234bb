# Where things go, in the build tree and when installed. The tool finds the
# driver module by a path relative to its own directory, and every run path is
# relative to $ORIGIN, so an installed prefix can be moved as a whole.
#
# Installed: the tool in bindir; the driver module and the stand-in core
# library it links, both private to the tool, in libdir/tavr-inchi.
set(TAVR_INSTALL_PRIVATE_LIBDIR "${CMAKE_INSTALL_LIBDIR}/tavr-inchi")
file(RELATIVE_PATH TAVR_BIN_TO_PRIVATE_LIBDIR
  "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${TAVR_INSTALL_PRIVATE_LIBDIR}")
file(RELATIVE_PATH TAVR_BUILD_BIN_TO_LIBDIR
  "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}" "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")

set(TAVR_MODULE_FILE_NAME "${CMAKE_SHARED_MODULE_PREFIX}tavrinchi${CMAKE_SHARED_MODULE_SUFFIX}")
set(TAVR_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/toolVersion.h.in" "${TAVR_GENERATED_DIR}/packaging/toolVersion.h" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/moduleLocation.h.in" "${TAVR_GENERATED_DIR}/packaging/moduleLocation.h" @ONLY)
include_directories("${TAVR_GENERATED_DIR}")

# The Dask runner beside the tool in the build tree too, where it finds it.
configure_file("${CMAKE_SOURCE_DIR}/cluster/tavr-inchi-dask" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tavr-inchi-dask" COPYONLY)
