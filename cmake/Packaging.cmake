# Installing the module and its tools the way Debian lays them out, and the Debian package
# (scripts/package runs CPack's DEB generator on this):
#   /usr/lib/<multiarch>/libzelta_recebimento.so     the plug-in the suite's host loads
#   /usr/bin/zelta-devhost, zelta-scale-sim, zelta-scale-reader, zelta-integration-demo, zelta-db
#   /usr/lib/zelta-recebimento/zelta-db-standby      zelta-db's standby steps
#   /usr/share/zelta-recebimento/db/{schema,routines} the migrations and the suite's routines
#   /usr/share/zelta-recebimento/translations/       the Spanish and English texts
#   /usr/share/man/man1/                             a page per command
# The paths are the package's own, whatever CMAKE_INSTALL_PREFIX says: the package installs under /usr.
find_program(ZELTA_DPKG_ARCHITECTURE dpkg-architecture)
if(ZELTA_DPKG_ARCHITECTURE)
  execute_process(COMMAND ${ZELTA_DPKG_ARCHITECTURE} -qDEB_HOST_MULTIARCH
                  OUTPUT_VARIABLE ZELTA_MULTIARCH OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT ZELTA_MULTIARCH)
  set(ZELTA_MULTIARCH "${CMAKE_LIBRARY_ARCHITECTURE}")
endif()
set(ZELTA_INSTALL_LIBDIR "lib/${ZELTA_MULTIARCH}")
set(ZELTA_INSTALL_SHARE "share/zelta-recebimento")

# The installed host stand-in finds the plug-in beside it in the library folder.
if(TARGET zelta-devhost)
  target_compile_definitions(zelta-devhost PRIVATE
    ZELTA_INSTALLED_LIBRARY="../${ZELTA_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:zelta_recebimento>")
endif()

install(TARGETS zelta_recebimento LIBRARY DESTINATION ${ZELTA_INSTALL_LIBDIR})
foreach(tool zelta-devhost zelta-scale-sim zelta-scale-reader zelta-integration-demo)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION bin)
  endif()
endforeach()
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/zelta-db/zelta-db DESTINATION bin)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/zelta-db/zelta-db-standby DESTINATION lib/zelta-recebimento)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/db/schema ${PROJECT_SOURCE_DIR}/db/routines
        DESTINATION ${ZELTA_INSTALL_SHARE}/db FILES_MATCHING PATTERN "*.sql")

# Translations: the .qm files the library also carries inside it.
file(GLOB ZELTA_TS_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*.ts)
set(ZELTA_QM_FILES "")
foreach(ts ${ZELTA_TS_SOURCES})
  get_filename_component(base ${ts} NAME_WE)
  set(qm ${CMAKE_BINARY_DIR}/package/translations/${base}.qm)
  add_custom_command(OUTPUT ${qm} COMMAND Qt6::lrelease -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
  list(APPEND ZELTA_QM_FILES ${qm})
endforeach()

# Man pages, compressed as Debian keeps them.
file(GLOB ZELTA_MAN_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/*.1)
set(ZELTA_MAN_GZ "")
foreach(page ${ZELTA_MAN_PAGES})
  get_filename_component(name ${page} NAME)
  set(gz ${CMAKE_BINARY_DIR}/package/man/${name}.gz)
  add_custom_command(OUTPUT ${gz} COMMAND sh -c "gzip -9n -c '${page}' > '${gz}'" DEPENDS ${page} VERBATIM)
  list(APPEND ZELTA_MAN_GZ ${gz})
endforeach()
add_custom_target(zelta_package_files ALL DEPENDS ${ZELTA_QM_FILES} ${ZELTA_MAN_GZ})
install(FILES ${ZELTA_QM_FILES} DESTINATION ${ZELTA_INSTALL_SHARE}/translations)
install(FILES ${ZELTA_MAN_GZ} DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelta-recebimento)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Zelta ERP <suporte@zelta.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zelta ERP - recebimento do gado (cattle-receiving module)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The cattle-receiving module of the Zelta ERP suite for meat packers: the plug-in library that\n the suite's host loads, a host stand-in, the scale simulator and reader, the integration demo\n receivers and zelta-db, the administrator's command for a plant's PostgreSQL server.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Stripped, as Debian ships programs.
set(CPACK_STRIP_FILES ON)
# The libraries the programs link (Qt 6, libpq) come from dpkg-shlibdeps; the commands they run
# are named here: psql, pg_dump and pg_basebackup for zelta-db, lp for the tickets.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "postgresql-client-15 | postgresql-client (>= 15), cups-client, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-daemon, systemd")
include(CPack)
