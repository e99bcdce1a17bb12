# What `cmake --install` puts where, and the Debian package CPack makes of it.
include(GNUInstallDirs)

install(TARGETS tavorin tavorin-bpm RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES cmake/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavorin)
install(FILES res/desktop/${TAVORIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/desktop/${TAVORIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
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
set(CPACK_PACKAGE_DESCRIPTION "Tavorin keeps three tempo calculators in one small window: the \
timestretch percentage between two tempi, a tap-tempo BPM meter, and note and measure lengths \
in milliseconds or samples. The tavorin-bpm command detects the tempo of audio files.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://quelbrook.example/tavorin)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
