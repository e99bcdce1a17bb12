# The Windows installer, Tavorin-VERSION-setup.exe, made with NSIS from
# what `cmake --install` lays out. Its uninstaller removes the files that
# install put there, named one by one, so that a folder the user chose is
# never emptied of anything else.
find_program(TAVORIN_MAKENSIS makensis REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(installer_dir ${CMAKE_BINARY_DIR}/installer)
set(TAVORIN_INSTALLER ${CMAKE_BINARY_DIR}/Tavorin-${PROJECT_VERSION}-setup.exe)
set(stage ${installer_dir}/stage)

# The audio files the Open dialog shows: Tavorin is added to their
# "Open with" lists and never made their default.
set(TAVORIN_AUDIO_EXTENSIONS .wav .wave .aif .aiff .aifc .flac .ogg .oga .opus .mp3)
set(TAVORIN_AUDIO_EXTENSION_LINES)
foreach(extension IN LISTS TAVORIN_AUDIO_EXTENSIONS)
  string(APPEND TAVORIN_AUDIO_EXTENSION_LINES "  !insertmacro \${MACRO} ${extension}\n")
endforeach()
set(TAVORIN_VERSION ${PROJECT_VERSION})
# The licence page shows the text installed beside the programs.
set(TAVORIN_LICENSE ${CMAKE_BINARY_DIR}/windows_texts/COPYING.txt)
set(TAVORIN_INSTALLER_FILES ${installer_dir}/files.nsh)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/tavorin.nsi.in ${installer_dir}/tavorin.nsi @ONLY)

add_custom_command(OUTPUT ${TAVORIN_INSTALLER}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${stage} --strip
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/res/windows/nsis_files.py ${stage}
          ${TAVORIN_INSTALLER_FILES}
  COMMAND ${TAVORIN_MAKENSIS} -V2 -NOCD -INPUTCHARSET UTF8 ${installer_dir}/tavorin.nsi
  DEPENDS tavorin tavorin-bpm $<TARGET_NAME_IF_EXISTS:tavorin_link> tavorin_lrelease tavorin_icon ${installer_dir}/tavorin.nsi
          ${PROJECT_SOURCE_DIR}/res/windows/nsis_files.py ${TAVORIN_WINDOWS_TEXTS}
  WORKING_DIRECTORY ${installer_dir}
  COMMENT "Making the installer ${TAVORIN_INSTALLER}"
  VERBATIM)
add_custom_target(installer ALL DEPENDS ${TAVORIN_INSTALLER})
