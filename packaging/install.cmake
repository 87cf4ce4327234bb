# What `cmake --install` puts under the prefix (see layout.cmake): the tool
# and its Dask runner, the driver module with the stand-in core library, and
# the man page. Run paths are relative to $ORIGIN.
set_target_properties(tavr-inchi PROPERTIES INSTALL_RPATH "$ORIGIN/${TAVR_BIN_TO_PRIVATE_LIBDIR}")
set_target_properties(tavrinchi PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS tavr-inchi RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS tavrinchi tavrelcorev7
  LIBRARY DESTINATION "${TAVR_INSTALL_PRIVATE_LIBDIR}"
  RUNTIME DESTINATION "${TAVR_INSTALL_PRIVATE_LIBDIR}")
install(PROGRAMS "${CMAKE_SOURCE_DIR}/cluster/tavr-inchi-dask" DESTINATION "${CMAKE_INSTALL_BINDIR}")
include("${CMAKE_CURRENT_LIST_DIR}/manPage.cmake")
