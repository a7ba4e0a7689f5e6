# Sourced by tools/deps/sdl_family.sh: 64-bit Windows with Debian's mingw-w64, and
# GoogleTest from Debian's googletest sources for the Windows tests. Wine runs them; the
# native game's build gives the pictures and sounds (make_assets) and the font.
installer=("$deps/play.sh")
packages=(mingw-w64 wine64 dpkg-dev googletest zip unzip python3 nsis)
configure=(cmake)
common+=(-DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake")

# stb_image reads the game's PNG, JPEG and BMP files; the +dfsg tarballs have no
# external/ libraries to vendor anyway.
image_flags=(-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF)
# WAV only: the game has no other sound format.
mixer_flags=(-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON)
# With HarfBuzz, as Debian builds it: SDL_ttf then spaces bold glyphs as on Linux, where
# without it every glyph is a pixel wider.
harfbuzz_flags=(-DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_SUBSET=OFF
  -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF)
gtest_flags=(-DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON)

# The toolchain file finds the libraries inside the prefix through this.
prefix_flags() { echo "-DORVANDEL_WINDOWS_DEPS=$prefix"; }

# SDL2_image's installed config asks for libpng and libjpeg even when stb_image does the
# decoding, and then cannot be found without them.
patch_sources() {
  sed -i 's/^if(SDL2IMAGE_\(JPG\|PNG\) AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_\1 AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$(source_dir libsdl2-image)/SDL2_imageConfig.cmake.in"
}
build_more() { build googletest /usr/src/googletest "${gtest_flags[@]}"; }

# The cache's key. The toolchain file counts by its content, not by where the clone is, so
# every clone on the machine shares one build of the libraries.
target_key() {
  local key="windows $(echo $1)"
  local p
  for p in googletest g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev; do
    key+=" $p=$(dpkg-query -W -f='${Version}' "$p")"
  done
  local flags="${common[*]}"
  key+=" ${flags//"$repo"/REPO} ${sdl_flags[*]} ${freetype_flags[*]} ${harfbuzz_flags[*]} ${image_flags[*]} ${mixer_flags[*]}"
  key+=" ${ttf_flags[*]} ${gtest_flags[*]} $(sha256sum < "$repo/cmake/mingw-w64.cmake")"
  echo "$key"
}
