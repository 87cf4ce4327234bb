# `cpack -G DEB` in the build tree: a Debian package of what install.cmake
# installs, under /usr. Its library dependencies (libinchi1 among them) come
# from dpkg-shlibdeps; the Dask runner's Python modules are recommended.
include("${CMAKE_CURRENT_LIST_DIR}/install.cmake")

set(CPACK_PACKAGE_NAME "tavr-inchi")
set(CPACK_PACKAGE_VENDOR "tavr-inchi")
set(CPACK_PACKAGE_CONTACT "tavr-inchi maintainers <tavr-inchi@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "InChI format driver, and a converter between MDL molfiles and InChI")
set(CPACK_PACKAGE_DESCRIPTION "tavr-inchi converts MDL molfiles and SD files to InChI, and InChI with its
AuxInfo back to SD files, through the InChI driver module, which it loads as a
host does. tavr-inchi-dask runs it over shards of large inputs on a Dask
cluster.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-distributed")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "man-db")
include(CPack)
