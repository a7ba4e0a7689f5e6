# The browser port: the same game over the SDL layer, with src/platform/web/ for frame
# pacing, the clock, lookups, the single-copy lock and the storage, POSIX files in the
# page's file system, linked against the WebAssembly libraries that tools/deps/web.sh
# builds. Everything the page needs lands in web/ of the build.
set(ORVANDEL_WEB_DEPS "" CACHE PATH "Prefix of the WebAssembly SDL2 libraries (tools/deps/web.sh prints it)")
set(ORVANDEL_WEB_ASSETS "" CACHE PATH "A desktop build's game folder, with the generated pictures and sounds")
set(ORVANDEL_FONT ${IPA_GOTHIC} CACHE FILEPATH "The face to cut down")
set(ORVANDEL_FONT_COPYRIGHT ${IPA_GOTHIC_COPYRIGHT} CACHE FILEPATH "Its licence")
foreach(needed ORVANDEL_WEB_DEPS ORVANDEL_WEB_ASSETS)
  if(NOT IS_DIRECTORY "${${needed}}")
    message(FATAL_ERROR "${needed} must name a folder (see package.sh)")
  endif()
endforeach()
find_program(PYTHON /usr/bin/python3 REQUIRED)
find_program(OGGENC oggenc REQUIRED)
find_program(TERSER terser REQUIRED)
find_program(WASM_SPLIT wasm-split REQUIRED)
# The functions the title runs, which stay in orvandel.wasm; the rest of the game's code is
# split into orvandel.deferred.wasm (tools/web/title_functions.py writes the list).
set(TITLE_FUNCTIONS ${CMAKE_SOURCE_DIR}/tools/web/title_functions.txt)
# ON builds the one file of code instead, counting each function's first call, for
# tools/web/title_functions.py.
option(ORVANDEL_WEB_PROFILE "Build the page to record which functions the title runs" OFF)

set(WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(STAGE ${CMAKE_BINARY_DIR}/stage)
set(WEB_SRC ${CMAKE_SOURCE_DIR}/src/platform/web)

set(PLATFORM_SYSTEM posix)
set(PORT_BENCHMARKS OFF)
# The game's own code is compiled for size as well as linked for it: the maze draws as
# fast at -Os as at -O3 (bench/web_page.py), in 55 KB less.
add_compile_options(-Os)
set(PORT_FILE_SOURCES
  ${PLATFORM}/posix/files.cpp
  ${WEB_SRC}/storage.cpp)
# The page plays its sound through the browser's Web Audio, not SDL's mixer.
list(REMOVE_ITEM SDL_LAYER_SOURCES ${PLATFORM}/sdl/sound.cpp)
set(PORT_SDL_SOURCES
  ${WEB_SRC}/bound_keys.cpp
  ${WEB_SRC}/fill.cpp
  ${WEB_SRC}/folders.cpp
  ${WEB_SRC}/frame_pacing.cpp
  ${WEB_SRC}/full_screen.cpp
  ${WEB_SRC}/instance_lock.cpp
  ${WEB_SRC}/later_files.cpp
  ${WEB_SRC}/lookup.cpp
  ${WEB_SRC}/share.cpp
  ${WEB_SRC}/sound.cpp
  ${WEB_SRC}/system_language.cpp
  ${WEB_SRC}/text_language.cpp
  ${WEB_SRC}/time.cpp
  ${WEB_SRC}/vorbis.cpp
  ${WEB_SRC}/window_icon.cpp)

add_library(orvandel_sdl_libraries INTERFACE)
# Debian's stb (libstb-dev) for the Ogg Vorbis decoder of browsers without one.
find_path(STB_VORBIS stb_vorbis.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
target_include_directories(orvandel_sdl_libraries SYSTEM INTERFACE
  ${ORVANDEL_WEB_DEPS}/include/SDL2 ${ORVANDEL_WEB_DEPS}/include ${STB_VORBIS})
# By path: emscripten's own ports cannot be fetched here. Order matters for static links.
target_link_libraries(orvandel_sdl_libraries INTERFACE
  ${ORVANDEL_WEB_DEPS}/lib/libSDL2_ttf.a ${ORVANDEL_WEB_DEPS}/lib/libfreetype.a
  ${ORVANDEL_WEB_DEPS}/lib/libSDL2_image.a
  ${ORVANDEL_WEB_DEPS}/lib/libSDL2.a)

# What the game reads, at the paths it names: pictures, the effects and the music as Ogg,
# the cut face.
file(GLOB_RECURSE TEXT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
# The page's scripts, by job, in the order index.html loads them; hooks.js names every hook
# between the page and the game.
set(PAGE_SCRIPTS address texts fit touch full_screen offline end loading hooks)
# Each is in the offline copy too (sw.js), or a page started offline would miss it.
file(READ ${WEB_SRC}/page/sw.js OFFLINE_FILES)
foreach(script ${PAGE_SCRIPTS})
  string(FIND "${OFFLINE_FILES}" "'${script}.js'" kept)
  if(kept EQUAL -1)
    message(FATAL_ERROR "page/sw.js does not keep ${script}.js offline")
  endif()
endforeach()
# Those of them that draw words in the game's face: their characters are cut into it.
set(PAGE_TEXTS ${WEB_SRC}/page/index.html ${WEB_SRC}/page/texts.js ${WEB_SRC}/page/touch.js)
set(FONT ${STAGE}/fonts/orvandel_gothic.ttf)
# The face's licence and note ship beside the page's files, not in its data: the title
# does not wait for them.
set(FONT_LICENCE ${WEB_DIR}/fonts/LICENSE.txt)
set(FONT_NOTE ${WEB_DIR}/fonts/README.txt)
add_custom_command(OUTPUT ${FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${STAGE}/fonts
  COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/cut_font.py ${ORVANDEL_FONT} ${FONT}
    ${PAGE_TEXTS} ${TEXT_SOURCES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/cut_font.py ${PAGE_TEXTS} ${TEXT_SOURCES}
  COMMENT "Cutting the face down to the game's characters" VERBATIM)
add_custom_command(OUTPUT ${FONT_LICENCE} ${FONT_NOTE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_DIR}/fonts
  COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/font_licence.py ${ORVANDEL_FONT_COPYRIGHT} ${FONT_LICENCE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/web/font_note.txt ${FONT_NOTE}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/font_licence.py ${CMAKE_SOURCE_DIR}/tools/web/font_note.txt
  VERBATIM)
# Before the title only what it shows and plays, the options it opens included, and the
# face: in orvandel.data. The rest is fetched once the title is up, as files of the page
# (library_later_files.js), and a screen that needs them waits for them.
set(TITLE_PICTURES graphics/system/title.bmp graphics/system/4446909.jpg graphics/system/window_ch.png
  graphics/icon/my0031.png)
set(TITLE_EFFECTS sounds/sound_effect/cursor.wav sounds/sound_effect/select.wav sounds/sound_effect/cancel.wav)
set(TITLE_FILES ${TITLE_PICTURES} ${TITLE_EFFECTS})
set(LATER_COPIES graphics/system/4030539.jpg graphics/system/2894123.jpg graphics/icon/castle01_c.png
  graphics/icon/akich_b.png)
set(LATER_FILES ${LATER_COPIES} sounds/music/loop_16.ogg)
# Every picture and sound the game loads is in one list or the other.
file(READ ${CMAKE_SOURCE_DIR}/src/core/assets.cpp ASSET_TABLE)
string(REGEX MATCHALL "\"(graphics|sounds)[^\"]+\"" LOADED "${ASSET_TABLE}")
foreach(loaded ${LOADED})
  string(REPLACE "\\\\" "/" loaded "${loaded}")
  string(REPLACE "\"" "" loaded "${loaded}")
  if(NOT loaded IN_LIST TITLE_FILES AND NOT loaded IN_LIST LATER_FILES)
    message(FATAL_ERROR "cmake/ports/web.cmake: ${loaded} is in neither TITLE_FILES nor LATER_FILES")
  endif()
endforeach()
set(MUSIC ${WEB_DIR}/sounds/music/loop_16.ogg)
# A fixed stream serial keeps the file the same from build to build.
add_custom_command(OUTPUT ${MUSIC}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_DIR}/sounds/music
  COMMAND ${OGGENC} --quiet --serial 1 -q 1 -o ${MUSIC} ${ORVANDEL_WEB_ASSETS}/sounds/music/loop_16.wav
  DEPENDS ${ORVANDEL_WEB_ASSETS}/sounds/music/loop_16.wav
  COMMENT "Encoding the music for the page" VERBATIM)
# The stage holds the title's files alone, whatever an older build left there.
file(REMOVE_RECURSE ${STAGE}/graphics ${STAGE}/sounds ${STAGE}/fonts/LICENSE.txt ${STAGE}/fonts/README.txt)
set(STAGED_COPIES)
# Each file of the desktop build's game folder, copied to the same path under folder.
function(copy_game_files folder)
  foreach(file ${ARGN})
    get_filename_component(into ${folder}/${file} DIRECTORY)
    list(APPEND STAGED_COPIES ${folder}/${file})
    add_custom_command(OUTPUT ${folder}/${file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${into}
      COMMAND ${CMAKE_COMMAND} -E copy ${ORVANDEL_WEB_ASSETS}/${file} ${folder}/${file}
      DEPENDS ${ORVANDEL_WEB_ASSETS}/${file} VERBATIM)
  endforeach()
  set(STAGED_COPIES ${STAGED_COPIES} PARENT_SCOPE)
endfunction()
copy_game_files(${STAGE} ${TITLE_PICTURES})
# The effects as Ogg, which the page plays for a .wav the game names (sound.cpp): 13 KB
# where the WAVs sent 49 KB compressed. At -q 3 their peaks and spectra stay the WAVs'.
foreach(effect ${TITLE_EFFECTS})
  string(REGEX REPLACE "\\.wav$" ".ogg" ogg ${effect})
  get_filename_component(into ${STAGE}/${ogg} DIRECTORY)
  list(APPEND STAGED_COPIES ${STAGE}/${ogg})
  add_custom_command(OUTPUT ${STAGE}/${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${into}
    COMMAND ${OGGENC} --quiet --serial 1 -q 3 -o ${STAGE}/${ogg} ${ORVANDEL_WEB_ASSETS}/${effect}
    DEPENDS ${ORVANDEL_WEB_ASSETS}/${effect} VERBATIM)
endforeach()
copy_game_files(${WEB_DIR} ${LATER_COPIES})
# The page's scripts and its offline copy name the later files.
list(JOIN LATER_FILES "', '" LATER_FILES_QUOTED)
set(LATER_FILES_QUOTED "'${LATER_FILES_QUOTED}'")
add_custom_target(web_stage DEPENDS ${FONT} ${FONT_LICENCE} ${FONT_NOTE} ${MUSIC} ${STAGED_COPIES})

# The JavaScript half of web/: each library beside the C++ file that calls it.
set(WEB_LIBRARIES
  ${WEB_SRC}/library_fill.js
  ${WEB_SRC}/library_frame_pacing.js
  ${WEB_SRC}/library_full_screen.js
  ${WEB_SRC}/library_instance_lock.js
  ${CMAKE_BINARY_DIR}/library_later_files.js
  ${WEB_SRC}/library_language.js
  ${WEB_SRC}/library_share.js
  ${WEB_SRC}/library_sound.js
  ${WEB_SRC}/library_storage.js
  ${WEB_SRC}/library_wait.js)
# The library functions that wait, handing the thread to the page (library_wait.js).
set(WEB_WAITS next_frame rest_until_input sync_to_indexed_db claim_game_lock wait_for_later_files)
set(LATER_FILES_JS ${LATER_FILES_QUOTED})
configure_file(${WEB_SRC}/library_later_files.js ${CMAKE_BINARY_DIR}/library_later_files.js @ONLY)

function(port_game target)
  add_dependencies(${target} web_stage)
  set(libraries)
  foreach(library ${WEB_LIBRARIES})
    list(APPEND libraries "SHELL:--js-library ${library}")
  endforeach()
  list(JOIN WEB_WAITS "\",\"" waits)
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${WEB_DIR}
    LINK_DEPENDS "${WEB_SRC}/page/pre.js;${WEB_SRC}/page/index.html;${WEB_LIBRARIES};${FONT};${MUSIC};${STAGED_COPIES};${TITLE_FUNCTIONS}")
  target_link_options(${target} PRIVATE
    # Only our own direct calls wait (web/: frames, sleeps, the lock, the storage); SDL's
    # waits are switched off in pre.js, so no call through a pointer needs to unwind but
    # the maze's calls of its pause menu and of its move's source (the player's keys are
    # read with the window serviced, which waits while the window is away), and the pump's
    # call telling the player's settings of a window change, which saves them at once.
    # Each is named here by the function that makes it and by each the optimiser may inline
    # it into (pause_run into pause_clocked at -Os; a name that is gone only warns).
    -sASYNCIFY -sASYNCIFY_IGNORE_INDIRECT=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -lidbfs.js
    "-sASYNCIFY_ADD=[\"*pause_run*\",\"*pause_clocked*\",\"*read_move*\",\"*run_maze*\",\"*pause_menu*\",\"*tell_window_change*\",\"*window_key*\",\"*handle_window_event*\",\"*pump_events*\"]"
    "-sASYNCIFY_IMPORTS=[\"${waits}\"]"
    ${libraries}
    # Optimised for size when linked: the page is downloaded and compiled at every visit.
    # -Os and not -Oz, which would also link Emscripten's C library with memcpy and memset
    # copying byte by byte (a tenth of the start-up went on clearing new surfaces).
    -Os
    # The page runs in a browser's window alone: no code for Node.js, shells or workers.
    -sENVIRONMENT=web
    # Its code in two files, the title's and the rest, each under the 512 KiB portals ask
    # of a page's files: emcc leaves the whole (.wasm.orig, its functions named for the
    # split, which names neither half) and one counting first calls (.wasm).
    -sSPLIT_MODULE=1 --profiling-funcs
    --pre-js ${WEB_SRC}/page/pre.js
    --preload-file ${STAGE}@/)

  # The page around it, its title carrying the version, and what fits, plays by touch and
  # goes full screen around the canvas; the face's licence beside the files a player
  # downloads, and those of the libraries, stb's decoder and Emscripten's runtime, which
  # the game carries built in.
  configure_file(${WEB_SRC}/page/index.html ${WEB_DIR}/index.html @ONLY)
  foreach(script ${PAGE_SCRIPTS})
    configure_file(${WEB_SRC}/page/${script}.js ${WEB_DIR}/${script}.js @ONLY)
  endforeach()
  # Installable: the manifest with the gem drawn large, and the offline copy's worker,
  # its cache named by the version so that a new version replaces it.
  configure_file(${WEB_SRC}/page/manifest.webmanifest ${WEB_DIR}/manifest.webmanifest COPYONLY)
  configure_file(${WEB_SRC}/page/sw.js ${WEB_DIR}/sw.js @ONLY)
  set(code ${WEB_DIR}/$<TARGET_FILE_BASE_NAME:${target}>)
  if(ORVANDEL_WEB_PROFILE)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E rm -f ${code}.deferred.wasm VERBATIM)
  else()
    # The title's functions in the first file, which the page needs before the title; the
    # rest, which it fetches once the title is up (library_later_files.js). A name the list
    # has that the code no longer has is only warned of: the list is made anew by
    # tools/web/title_functions.py, and web_test_later_files fails when the title's screens
    # call a function of the rest before it has come.
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${WASM_SPLIT} ${code}.wasm.orig --enable-mutable-globals --keep-funcs=@${TITLE_FUNCTIONS}
        -o1 ${code}.wasm -o2 ${code}.deferred.wasm
      COMMAND ${CMAKE_COMMAND} -E rm -f ${code}.wasm.orig
      VERBATIM)
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    # Emscripten minifies its script keeping every local name (its closure step wants a
    # newer closure compiler than Debian's); terser's names and compression send 6 KB
    # less of it before the title (41 KB to 35 KB compressed, 164 KB to 123 KB as it is).
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${TERSER} ${WEB_DIR}/$<TARGET_FILE_NAME:${target}>
      --compress --mangle -o ${WEB_DIR}/$<TARGET_FILE_NAME:${target}>
    COMMAND ${CMAKE_COMMAND} -E copy ${ORVANDEL_WEB_ASSETS}/graphics/icon/orvandel_64.png ${WEB_DIR}/icon.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_DIR}/icons
    COMMAND ${CMAKE_COMMAND} -E copy ${ORVANDEL_WEB_ASSETS}/page_icons/orvandel_192.png
      ${ORVANDEL_WEB_ASSETS}/page_icons/orvandel_512.png ${WEB_DIR}/icons
    # Afresh, so that a library left out since the last build leaves its licence too.
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_DIR}/licenses
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_DIR}/licenses
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ORVANDEL_WEB_DEPS}/licenses ${WEB_DIR}/licenses
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/libstb-dev/copyright ${WEB_DIR}/licenses/libstb.copyright
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/emscripten/copyright ${WEB_DIR}/licenses/emscripten.copyright
    VERBATIM)
endfunction()

# The page is what a player opens: ./package.sh web copies web/ of the build to dist/.
function(port_packaging)
endfunction()
