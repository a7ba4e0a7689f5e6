# Sourced by tools/deps/sdl_family.sh: Linux itself, for the build that runs on any
# distribution (./package.sh linux). Static and position independent, linked into the
# game: SDL loads X11, Wayland, PulseAudio, PipeWire and ALSA itself when it starts, so
# the game needs none of them at link time and no SDL, FreeType or HarfBuzz on the
# player's system. Debian's libsdl2-dev brings the headers of what SDL may load.
installer=("$deps/play.sh")
packages=(libexpat1-dev dpkg-dev)
configure=(cmake)
common+=(-DCMAKE_POSITION_INDEPENDENT_CODE=ON)

# As the Windows game: stb_image reads the PNG, JPEG and BMP files, the mixer reads WAV,
# and HarfBuzz places the glyphs as Debian's SDL_ttf does.
image_flags=(-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF
  -DSDL2IMAGE_WEBP=OFF)
mixer_flags=(-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON)
harfbuzz_flags=(-DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_SUBSET=OFF
  -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF)

# The libraries find each other in the prefix first, then the system's headers.
prefix_flags() { echo "-DCMAKE_FIND_ROOT_PATH=$prefix"; }

# As for Windows: SDL2_image's config asks for libpng and libjpeg even with stb_image.
patch_sources() {
  sed -i 's/^if(SDL2IMAGE_\(JPG\|PNG\) AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_\1 AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$(source_dir libsdl2-image)/SDL2_imageConfig.cmake.in"
}

target_key() {
  local key="linux $(echo $1) gcc=$(dpkg-query -W -f='${Version}' g++-12) libsdl2-dev=$(dpkg-query -W -f='${Version}' libsdl2-dev)"
  key+=" ${common[*]} ${sdl_flags[*]} ${freetype_flags[*]} ${harfbuzz_flags[*]} ${image_flags[*]} ${mixer_flags[*]} ${ttf_flags[*]}"
  echo "$key"
}
