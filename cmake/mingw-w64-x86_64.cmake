# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# threads flavour: std::thread and std::mutex need it). TAVORIN_WINDOWS_PREFIX
# names the folder holding the static libraries built for that target.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVORIN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVORIN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVORIN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVORIN_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${TAVORIN_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TAVORIN_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# GCC's interprocedural register allocation lets a caller keep values in
# registers a callee it compiled is known not to touch. A template's
# instance is compiled into every object that uses it and the PE linker
# keeps any one copy, which may touch them: Qt's random generator lost its
# buffer to the Mersenne Twister instance of a test this way.
set(CMAKE_C_FLAGS_INIT -fno-ipa-ra)
set(CMAKE_CXX_FLAGS_INIT -fno-ipa-ra)

# Passed on to try_compile projects, which read the toolchain file afresh.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVORIN_WINDOWS_PREFIX)
if(NOT TAVORIN_WINDOWS_PREFIX AND DEFINED ENV{TAVORIN_WINDOWS_PREFIX})
  set(TAVORIN_WINDOWS_PREFIX $ENV{TAVORIN_WINDOWS_PREFIX})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${TAVORIN_MINGW_TRIPLET} ${TAVORIN_WINDOWS_PREFIX})
set(CMAKE_PREFIX_PATH ${TAVORIN_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The prefix holds static libraries only: pkg-config names what they need
# in turn, and the executables carry the C and C++ runtimes, so that they
# need no DLL beyond Windows' own.
list(TRANSFORM TAVORIN_WINDOWS_PREFIX APPEND /lib/pkgconfig OUTPUT_VARIABLE pkg_config_dirs)
string(REPLACE ";" ":" pkg_config_dirs "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_dirs}")
set(PKG_CONFIG_ARGN --static CACHE STRING "Arguments to supply to pkg-config")
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Programs built for Windows run here through Wine: a tool the build runs,
# and the test programs gtest_discover_tests lists.
find_program(TAVORIN_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVORIN_WINE})
