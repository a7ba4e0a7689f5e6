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

add_library(orvandel_sdl_libraries INTERFACE)
set(ORVANDEL_LINUX_DEPS "" CACHE PATH "SDL2 & co as static libraries (tools/deps/linux.sh): the build for any distribution")
if(ORVANDEL_LINUX_DEPS)
  # The build for any distribution (./package.sh linux): SDL2 & co linked in, fontconfig,
  # expat, libjpeg, libpng and zlib from Debian's static libraries, the C++ runtime too; SDL loads the system's
  # X11, Wayland and sound server's client itself. The font lies beside the game.
  list(PREPEND CMAKE_PREFIX_PATH ${ORVANDEL_LINUX_DEPS})
  find_package(SDL2 CONFIG REQUIRED)
  # SDL2_image reads JPEG and PNG with Debian's libraries, linked in like the rest.
  set(JPEG_LIBRARY_RELEASE /usr/lib/x86_64-linux-gnu/libjpeg.a CACHE FILEPATH "")
  set(PNG_LIBRARY_RELEASE /usr/lib/x86_64-linux-gnu/libpng16.a CACHE FILEPATH "")
  set(ZLIB_LIBRARY_RELEASE /usr/lib/x86_64-linux-gnu/libz.a CACHE FILEPATH "")
  find_package(SDL2_image CONFIG REQUIRED)
  find_package(SDL2_mixer CONFIG REQUIRED)
  find_package(Threads REQUIRED)
  find_package(SDL2_ttf CONFIG REQUIRED)
  find_library(FONTCONFIG_STATIC libfontconfig.a REQUIRED)
  find_library(EXPAT_STATIC libexpat.a REQUIRED)
  # fontconfig before FreeType, which it calls and SDL2_ttf brings.
  target_link_libraries(orvandel_sdl_libraries INTERFACE ${FONTCONFIG_STATIC} ${EXPAT_STATIC}
    SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2_image::SDL2_image-static SDL2::SDL2-static)
  add_link_options(-static-libstdc++ -static-libgcc)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf fontconfig)
  target_link_libraries(orvandel_sdl_libraries INTERFACE PkgConfig::SDL)
endif()

# The game folder: the binary beside the pictures and sounds that make_assets writes, and
# in the build for any distribution the font, which no system need have.
function(port_game target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR})
  if(ORVANDEL_LINUX_DEPS)
    add_custom_command(OUTPUT ${GAME_DIR}/ipag.ttf
      COMMAND ${CMAKE_COMMAND} -E copy ${IPA_GOTHIC} ${GAME_DIR}/ipag.ttf
      DEPENDS ${IPA_GOTHIC} VERBATIM)
    add_custom_target(${target}_font ALL DEPENDS ${GAME_DIR}/ipag.ttf)
  endif()
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/make_assets ${CMAKE_BINARY_DIR}/tools/make_assets)
endfunction()

# Installing and the Debian package.
function(port_packaging)
  include(${CMAKE_SOURCE_DIR}/cmake/packaging.cmake)
endfunction()
