# What `cmake --install` puts where, and the Debian package CPack makes of
# it; on Windows, the folder the installer copies.
include(GNUInstallDirs)

install(TARGETS tavorin tavorin-bpm RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
  # A licence is a text Windows opens with a double-click: a .txt, with
  # the CRLF line ends without which Notepad before Windows 10's of 2018
  # shows it as one line. Each is made as the tree is configured, from
  # `source`, into the build tree's windows_texts folder at the path it is
  # installed at, and listed in TAVORIN_WINDOWS_TEXTS.
  set(TAVORIN_WINDOWS_TEXTS)
  function(tavorin_install_windows_text source path)
    file(READ ${source} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    set(copy ${CMAKE_BINARY_DIR}/windows_texts/${path})
    file(WRITE ${copy} "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    get_filename_component(folder ${path} DIRECTORY)
    if(folder STREQUAL "")
      set(folder .)
    endif()
    install(FILES ${copy} DESTINATION ${folder})
    set(TAVORIN_WINDOWS_TEXTS ${TAVORIN_WINDOWS_TEXTS} ${copy} PARENT_SCOPE)
  endfunction()
  tavorin_install_windows_text(${PROJECT_SOURCE_DIR}/LICENSE COPYING.txt)
  # The licences of the libraries linked into the programs, which the
  # prefix keeps, one folder each; the test framework's is not among them.
  set(library_licenses ${TAVORIN_WINDOWS_PREFIX}/share/licenses)
  if(NOT IS_DIRECTORY ${library_licenses})
    message(FATAL_ERROR "${library_licenses} is missing: scripts/windows builds the prefix that has it")
  endif()
  file(GLOB libraries RELATIVE ${library_licenses} ${library_licenses}/*)
  list(REMOVE_ITEM libraries googletest)
  foreach(library IN LISTS libraries)
    tavorin_install_windows_text(${library_licenses}/${library}/copyright licenses/${library}.txt)
  endforeach()
  # The manual beside the program, which has no manual pages to read.
  find_program(GZIP gzip REQUIRED)
  include(cmake/Manual.cmake)
  install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The Link module where the window looks for it, as on Linux. Link and
  # asio, headers alone, are built into it and tavorin-bpm: their licences
  # are Debian's accounts of them.
  if(TAVORIN_LINK)
    install(TARGETS tavorin_link LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tavorin/plugins)
    tavorin_install_windows_text(/usr/share/doc/ableton-link-dev/copyright licenses/ableton-link.txt)
    tavorin_install_windows_text(/usr/share/doc/libasio-dev/copyright licenses/asio.txt)
  endif()
  include(cmake/Installer.cmake)
  add_dependencies(installer man_pages)
  return()
endif()
# A folder below the library one: CPack runs ldconfig for what lies in
# /usr/lib itself or a folder of it, which a module loaded by its path needs not.
if(TAVORIN_LISTEN)
  install(TARGETS tavorin_capture LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tavorin/plugins)
endif()
foreach(module tavorin_link tavorin_midi)
  if(TARGET ${module})
    install(TARGETS ${module} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tavorin/plugins)
  endif()
endforeach()
install(FILES cmake/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavorin)
install(FILES res/desktop/${TAVORIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/desktop/${TAVORIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The session bus starts the program of a DBusActivatable entry by this
# file, which names it by its installed path: the prefix is known only as
# the tree is installed (`cmake --install --prefix`, the package's /usr).
set(dbus_service ${CMAKE_CURRENT_BINARY_DIR}/dbus/${TAVORIN_APP_ID}.service)
install(CODE "
  set(TAVORIN_APP_ID ${TAVORIN_APP_ID})
  set(TAVORIN_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tavorin\")
  configure_file(\"${PROJECT_SOURCE_DIR}/res/desktop/${TAVORIN_APP_ID}.service.in\" \"${dbus_service}\" @ONLY)")
install(FILES ${dbus_service} DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/services)
install(FILES res/completion/tavorin-bpm DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
foreach(size 16 32 48)
  install(FILES res/icons/tavorin-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TAVORIN_APP_ID}.png)
endforeach()
install(FILES res/icons/tavorin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAVORIN_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavorin)
set(CPACK_PACKAGE_VENDOR Quelbrook)
set(CPACK_PACKAGE_CONTACT "Quelbrook <tavorin@quelbrook.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tempo calculators for music production")
# Lines short enough for every package tool's display.
set(CPACK_PACKAGE_DESCRIPTION "Tavorin keeps three tempo calculators in one small window: the timestretch
percentage between two tempi, a tap-tempo BPM meter, and note and measure
lengths in milliseconds or samples. The tavorin-bpm command detects the
tempo of audio files.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in the user's language: the file chooser, the standard buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The first Debian revision of the release: the package is made from the
# release's tree, not as the release itself, so its changelog is Debian's.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)

find_program(GZIP gzip REQUIRED)

include(cmake/Manual.cmake)
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavorin)

set(TAVORIN_PACKAGE_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian)
configure_file(cmake/changelog.Debian.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${GZIP} -9nkf ${changelog}
  DEPENDS ${changelog}
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavorin)
install(FILES res/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tavorin)

include(CPack)
