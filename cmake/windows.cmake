# The Windows build: SDL2 & co as the static libraries that tools/deps/windows.sh builds.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# HarfBuzz, which SDL2_ttf pulls in, links threads.
find_package(Threads REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
add_library(windows_sdl INTERFACE)
# The static mixer does not carry SDL2 itself.
target_link_libraries(windows_sdl INTERFACE SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static
  SDL2_image::SDL2_image-static SDL2::SDL2-static)
add_library(PkgConfig::SDL ALIAS windows_sdl)

# One .exe that runs as unpacked: libstdc++, libgcc and winpthread go in with SDL, so no
# DLL can be missing or of the wrong version beside it.
add_link_options(-static)
# The C library's streams read and write the bytes as they are, as on Linux: no CR LF
# translation, no end of file at Ctrl-Z.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=binmode.o
  OUTPUT_VARIABLE MINGW_BINMODE OUTPUT_STRIP_TRAILING_WHITESPACE)
link_libraries(${MINGW_BINMODE})

# The font ships beside the game: Windows has no IPAGothic.
set(IPA_GOTHIC /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf)

# The game's window: no console, the icon resource 1001, the font beside it.
function(windows_game target)
  set(rc ${CMAKE_SOURCE_DIR}/src/platform/sdl/windows/orvandel.rc)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES INCLUDE_DIRECTORIES ${GAME_DIR}
    OBJECT_DEPENDS ${GAME_DIR}/graphics/icon/orvandel.ico)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  add_custom_command(OUTPUT ${GAME_DIR}/ipag.ttf
    COMMAND ${CMAKE_COMMAND} -E copy ${IPA_GOTHIC} ${GAME_DIR}/ipag.ttf
    DEPENDS ${IPA_GOTHIC} VERBATIM)
  add_custom_target(${target}_font ALL DEPENDS ${GAME_DIR}/ipag.ttf)
endfunction()
