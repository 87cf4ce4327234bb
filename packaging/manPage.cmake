# The man page tavr-inchi(1), made from the tool's --help by help2man, so
# that it says what the tool it comes with says; the version is the
# project's (the tool's --version also names the InChI library of the
# machine it runs on, which is no part of the page). Sanitizer
# builds leave it out: their tool needs the sanitizer's run-time set-up.
find_program(TAVR_HELP2MAN help2man)
if(TAVR_HELP2MAN AND NOT TAVR_SANITIZE)
  set(TAVR_MAN_PAGE "${CMAKE_BINARY_DIR}/man/tavr-inchi.1.gz")
  add_custom_command(OUTPUT "${TAVR_MAN_PAGE}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/man"
    COMMAND "${TAVR_HELP2MAN}" --no-info --section 1 --version-string "${PROJECT_VERSION}"
            --name "convert MDL molfiles to InChI and back through the InChI driver module"
            --include "${CMAKE_CURRENT_LIST_DIR}/tavr-inchi.h2m"
            --output "${CMAKE_BINARY_DIR}/man/tavr-inchi.1" "$<TARGET_FILE:tavr-inchi>"
    COMMAND gzip -9nf "${CMAKE_BINARY_DIR}/man/tavr-inchi.1"
    DEPENDS tavr-inchi "${CMAKE_CURRENT_LIST_DIR}/tavr-inchi.h2m"
    VERBATIM)
  add_custom_target(tavr-inchi-man ALL DEPENDS "${TAVR_MAN_PAGE}")
  # An install after a build of the tool alone makes the page first.
  install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${CMAKE_BINARY_DIR}\" --target tavr-inchi-man
                                RESULT_VARIABLE made)
                if(NOT made EQUAL 0)
                  message(FATAL_ERROR \"the man page could not be made\")
                endif()")
  install(FILES "${TAVR_MAN_PAGE}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
elseif(NOT TAVR_SANITIZE)
  message(STATUS "help2man not found: no man page (scripts/install-deps.sh installs it)")
endif()
