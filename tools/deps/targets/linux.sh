# Sourced by tools/deps/sdl_family.sh: Linux itself, for the build that runs on any
# distribution (./package.sh linux). Static and position independent, linked into the
# game: SDL loads X11, Wayland, PulseAudio, PipeWire and ALSA itself when it starts, so
# the game needs none of them at link time and no SDL, FreeType or HarfBuzz on the
# player's system. Debian's libsdl2-dev brings the headers of what SDL may load.
installer=("$deps/play.sh")
packages=(libexpat1-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev dpkg-dev)
configure=(cmake)
common+=(-DCMAKE_POSITION_INDEPENDENT_CODE=ON)

# Debian's own libjpeg-turbo and libpng read the pictures, linked in from their static
# libraries: the photographs come out as the .deb's game shows them (stb_image's JPEG
# differs by up to a hundred levels at sharp edges). The mixer reads WAV, and HarfBuzz
# places the glyphs as Debian's SDL_ttf does.
static_image_libraries=(-DJPEG_LIBRARY_RELEASE=/usr/lib/x86_64-linux-gnu/libjpeg.a
  -DPNG_LIBRARY_RELEASE=/usr/lib/x86_64-linux-gnu/libpng16.a -DZLIB_LIBRARY_RELEASE=/usr/lib/x86_64-linux-gnu/libz.a)
image_flags=(-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_PNG=ON
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF "${static_image_libraries[@]}")
# FreeType inflates with that zlib too: its own copy would define the same names.
freetype_flags=("${freetype_flags[@]/-DFT_DISABLE_ZLIB=ON/-DFT_REQUIRE_ZLIB=ON}"
  -DZLIB_LIBRARY_RELEASE=/usr/lib/x86_64-linux-gnu/libz.a)
mixer_flags=(-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON)
harfbuzz_flags=(-DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_SUBSET=OFF
  -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF)

# The libraries find each other in the prefix first, then the system's headers.
prefix_flags() { echo "-DCMAKE_FIND_ROOT_PATH=$prefix"; }

target_key() {
  local key="linux $(echo $1)"
  local p
  for p in g++-12 libsdl2-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev; do
    key+=" $p=$(dpkg-query -W -f='${Version}' "$p")"
  done
  key+=" ${common[*]} ${sdl_flags[*]} ${freetype_flags[*]} ${harfbuzz_flags[*]} ${image_flags[*]} ${mixer_flags[*]} ${ttf_flags[*]}"
  echo "$key"
}
