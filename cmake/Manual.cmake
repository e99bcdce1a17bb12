# The manual pages are made from each program's --help, so that they say
# what the program does; the window's program answers without a display.
# The same pages in HTML, each linked to the other, are the manual the
# window's Help menu opens (ui/manual.cpp finds them here and installed).
# Sets man_pages and manual, the files to install.
find_program(HELP2MAN help2man REQUIRED)
find_program(GROFF groff REQUIRED)
set(man_dir ${CMAKE_BINARY_DIR}/man)
set(tavorin_summary "tempo calculators for music production")
set(tavorin-bpm_summary "detect the tempo of audio files")
set(man_pages)
set(manual)
foreach(program tavorin tavorin-bpm)
  set(page ${man_dir}/${program}.1)
  # help2man runs a program by its path: a Windows build's runs under the
  # emulator, through a script of its name.
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(run ${man_dir}/run/${program})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/emulated_help.sh.in ${run}.in @ONLY)
    file(GENERATE OUTPUT ${run} INPUT ${run}.in
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(run_depends ${run})
  else()
    set(run $<TARGET_FILE:${program}>)
    set(run_depends)
  endif()
  add_custom_command(OUTPUT ${page} ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${HELP2MAN} --no-info "--name=${${program}_summary}"
            "--version-string=${program} ${PROJECT_VERSION}"
            --include=${PROJECT_SOURCE_DIR}/res/man/${program}.h2m
            --output=${page} ${run}
    COMMAND ${GZIP} -9nkf ${page}
    DEPENDS ${program} ${run_depends} ${PROJECT_SOURCE_DIR}/res/man/${program}.h2m
    COMMENT "Making the manual page of ${program}"
    VERBATIM)
  list(APPEND man_pages ${page}.gz)
  set(others tavorin tavorin-bpm)
  list(REMOVE_ITEM others ${program})
  add_custom_command(OUTPUT ${man_dir}/${program}.html
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DPAGE=${page} -DOUTPUT=${man_dir}/${program}.html -DLINKED=${others}
            -P ${PROJECT_SOURCE_DIR}/cmake/make_manual.cmake
    DEPENDS ${page} ${PROJECT_SOURCE_DIR}/cmake/make_manual.cmake
    COMMENT "Making the HTML manual page of ${program}"
    VERBATIM)
  list(APPEND manual ${man_dir}/${program}.html)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages} ${manual})
