# Cross-compiles for 64-bit Windows with Debian's mingw-w64. The posix thread model: the
# win32 one has no std::thread or std::mutex, which the tests use.
# ORVANDEL_WINDOWS_DEPS is the prefix that tools/deps/windows.sh built SDL2 & co into.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
set(CMAKE_AR /usr/bin/${mingw}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${mingw}-ranlib CACHE FILEPATH "")

# try_compile projects get the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVANDEL_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw} ${ORVANDEL_WINDOWS_DEPS})
if(ORVANDEL_WINDOWS_DEPS)
  list(APPEND CMAKE_PREFIX_PATH ${ORVANDEL_WINDOWS_DEPS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A cache entry, so that -D on the command line can still choose another.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine/run.sh
  CACHE FILEPATH "Runs the built Windows programs")
