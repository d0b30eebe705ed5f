# Cross build of the kit for 64-bit Windows with Debian's mingw-w64, run and
# tested under wine:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The 32-bit file (mingw-w64-i686.cmake) names its processor and compilers'
# prefix, then reads this one.
set(CMAKE_SYSTEM_NAME Windows)
if(NOT DEFINED mingw_prefix)
  set(CMAKE_SYSTEM_PROCESSOR x86_64)
  set(mingw_prefix x86_64-w64-mingw32)
endif()
find_program(CMAKE_CXX_COMPILER NAMES ${mingw_prefix}-g++-posix ${mingw_prefix}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${mingw_prefix}-gcc-posix ${mingw_prefix}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every .exe stands alone: no DLL of the compiler's runtime beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs run under wine, quietly, in a wine prefix of this build
# folder's own.
find_program(CHECKKIT_WINE wine)
if(CHECKKIT_WINE)
  get_filename_component(checkkit_wine_run ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-run.sh ABSOLUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix ${checkkit_wine_run})
endif()
