# The Linux port: Debian's SDL2 family and fontconfig, the desktop's frame pacing and
# clock, POSIX files; installed as a Linux game and packaged as a .deb.
set(PLATFORM_SYSTEM posix)
set(PORT_BENCHMARKS ON)
include(${CMAKE_CURRENT_LIST_DIR}/desktop.cmake)
set(PORT_FILE_SOURCES
  ${PLATFORM}/posix/files.cpp
  ${DESKTOP_FILE_SOURCES})
set(PORT_SDL_SOURCES
  ${DESKTOP_SDL_SOURCES}
  ${PLATFORM}/linux/config_folder.cpp
  ${PLATFORM}/linux/folders.cpp
  ${PLATFORM}/linux/instance_lock.cpp
  ${PLATFORM}/linux/lookup.cpp
  ${PLATFORM}/linux/sound_library.cpp
  ${PLATFORM}/linux/system_language.cpp
  ${PLATFORM}/linux/window_icon.cpp
  ${PLATFORM}/linux/window_x11.cpp)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf fontconfig)
add_library(orvandel_sdl_libraries INTERFACE)
target_link_libraries(orvandel_sdl_libraries INTERFACE PkgConfig::SDL)

# The game folder: the binary beside the pictures and sounds that make_assets writes.
function(port_game target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR})
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/make_assets ${CMAKE_BINARY_DIR}/tools/make_assets)
endfunction()

# Installing and the Debian package.
function(port_packaging)
  include(${CMAKE_SOURCE_DIR}/cmake/packaging.cmake)
endfunction()
