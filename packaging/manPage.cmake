# The man pages tavr-inchi(1) and tavr-inchi-dask(1), made from each
# command's --help by help2man, so that they say what the commands they come
# with say; the version is the project's (--version also names the InChI
# library of the machine it runs on, which is no part of the page). Sanitizer
# builds leave them out: their tool needs the sanitizer's run-time set-up.
find_program(TAVR_HELP2MAN help2man)
if(TAVR_HELP2MAN AND NOT TAVR_SANITIZE)
  # tavr_man_page(NAME PROGRAM DESCRIPTION INCLUDE DEPENDS...): man/NAME.1.gz.
  function(tavr_man_page name program description include)
    set(page "${CMAKE_BINARY_DIR}/man/${name}.1.gz")
    add_custom_command(OUTPUT "${page}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/man"
      COMMAND "${TAVR_HELP2MAN}" --no-info --section 1 --version-string "${PROJECT_VERSION}"
              --name "${description}" --include "${include}"
              --output "${CMAKE_BINARY_DIR}/man/${name}.1" "${program}"
      COMMAND gzip -9nf "${CMAKE_BINARY_DIR}/man/${name}.1"
      DEPENDS ${ARGN} "${include}"
      VERBATIM)
    add_custom_target(${name}-man ALL DEPENDS "${page}")
    # An install after a build of the tool alone makes the page first.
    install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${CMAKE_BINARY_DIR}\" --target ${name}-man
                                  RESULT_VARIABLE made)
                  if(NOT made EQUAL 0)
                    message(FATAL_ERROR \"the man page ${name}(1) could not be made\")
                  endif()")
    install(FILES "${page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  endfunction()
  set(TAVR_MAN_PAGE "${CMAKE_BINARY_DIR}/man/tavr-inchi.1.gz")
  tavr_man_page(tavr-inchi "$<TARGET_FILE:tavr-inchi>"
    "convert MDL molfiles to InChI and back through the InChI driver module"
    "${CMAKE_CURRENT_LIST_DIR}/tavr-inchi.h2m" tavr-inchi)
  # The runner's --version asks the tool beside it.
  tavr_man_page(tavr-inchi-dask "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tavr-inchi-dask"
    "run tavr-inchi over shards of its inputs on a Dask cluster"
    "${CMAKE_CURRENT_LIST_DIR}/tavr-inchi-dask.h2m" tavr-inchi "${CMAKE_SOURCE_DIR}/cluster/tavr-inchi-dask")
elseif(NOT TAVR_SANITIZE)
  message(STATUS "help2man not found: no man pages (scripts/install-deps.sh installs it)")
endif()
