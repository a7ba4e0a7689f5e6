# The Windows port, cross-compiled with mingw-w64 (cmake/mingw-w64.cmake): SDL2 & co as the
# static libraries that tools/deps/windows.sh builds, the desktop's frame pacing and clock,
# Windows files through the wide API. ./package.sh windows zips the game folder.
set(PLATFORM_SYSTEM windows)
set(PORT_BENCHMARKS OFF)
include(${CMAKE_CURRENT_LIST_DIR}/desktop.cmake)
set(PORT_FILE_SOURCES
  ${PLATFORM}/windows/files.cpp
  ${PLATFORM}/windows/utf16.cpp
  ${DESKTOP_FILE_SOURCES})
set(PORT_SDL_SOURCES
  ${DESKTOP_SDL_SOURCES}
  ${PLATFORM}/windows/folders.cpp
  ${PLATFORM}/windows/instance_lock.cpp
  ${PLATFORM}/windows/lookup.cpp
  ${PLATFORM}/windows/sound_library.cpp
  ${PLATFORM}/windows/system_language.cpp
  ${PLATFORM}/windows/window_icon.cpp)

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# HarfBuzz, which SDL2_ttf pulls in, links threads.
find_package(Threads REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
add_library(orvandel_sdl_libraries INTERFACE)
# The static mixer does not carry SDL2 itself.
target_link_libraries(orvandel_sdl_libraries INTERFACE SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static
  SDL2_image::SDL2_image-static SDL2::SDL2-static)

# One .exe that runs as unpacked: libstdc++, libgcc and winpthread go in with SDL, so no
# DLL can be missing or of the wrong version beside it.
add_link_options(-static)
# The C library's streams read and write the bytes as they are, as on Linux: no CR LF
# translation, no end of file at Ctrl-Z.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=binmode.o
  OUTPUT_VARIABLE MINGW_BINMODE OUTPUT_STRIP_TRAILING_WHITESPACE)
link_libraries(${MINGW_BINMODE})

# The game's window: no console, the icon resource 1001, the font beside it (Windows has no
# IPAGothic), the pictures
# and sounds from the native build's make_assets.
function(port_game target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_DIR} WIN32_EXECUTABLE ON)
  set(rc ${PLATFORM}/windows/orvandel.rc)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES INCLUDE_DIRECTORIES "${GAME_DIR};${CMAKE_BINARY_DIR}/generated"
    OBJECT_DEPENDS ${GAME_DIR}/graphics/icon/orvandel.ico)
  add_custom_command(OUTPUT ${GAME_DIR}/ipag.ttf
    COMMAND ${CMAKE_COMMAND} -E copy ${IPA_GOTHIC} ${GAME_DIR}/ipag.ttf
    DEPENDS ${IPA_GOTHIC} VERBATIM)
  add_custom_target(${target}_font ALL DEPENDS ${GAME_DIR}/ipag.ttf)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/make_assets ${CMAKE_BINARY_DIR}/tools/make_assets)
endfunction()

# What a Windows player downloads is the zip that ./package.sh windows makes of the game
# folder; nothing is installed.
function(port_packaging)
endfunction()
