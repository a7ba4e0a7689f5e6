#!/usr/bin/env bash
# Installs what the Windows build needs (mingw-w64, Wine, zip) and builds SDL2, SDL2_image,
# SDL2_mixer, SDL2_ttf, FreeType and HarfBuzz from Debian's source packages, and GoogleTest from
# Debian's googletest sources, as static libraries for x86_64-w64-mingw32: once, into a
# cache folder keyed by their versions, the compiler's and the flags below. Prints that
# folder on stdout; everything else goes to stderr.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)

deps=$(dirname "$0")
# The native game's build too: the pictures and sounds come from its make_assets, the
# font from fonts-ipafont-gothic.
"$deps/play.sh" mingw-w64 wine64 dpkg-dev googletest zip unzip python3 >&2
sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype harfbuzz)
versions=$("$deps/sources.sh" "${sources[@]}")

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake")
sdl_flags=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF)
freetype_flags=(-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)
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
ttf_flags=(-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF)
gtest_flags=(-DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON)

key_text="windows $(echo $versions)"
for p in googletest g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev; do
  key_text+=" $p=$(dpkg-query -W -f='${Version}' "$p")"
done
key_text+=" ${common[*]} ${sdl_flags[*]} ${freetype_flags[*]} ${harfbuzz_flags[*]} ${image_flags[*]} ${mixer_flags[*]}"
key_text+=" ${ttf_flags[*]} ${gtest_flags[*]} $(sha256sum < "$repo/cmake/mingw-w64.cmake")"
# One builder at a time; a prefix without its stamp is a build that was cut short.
. "$deps/cache.sh"
cache_folder windows "$key_text"
if [ ! -f "$prefix/built" ]; then
  started=$(date +%s)
  work=$prefix.work
  rm -rf "$prefix" "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq "${sources[@]}" >"$work/source.log" 2>&1) ||
    { cat "$work/source.log" >&2; exit 1; }
  source_dir() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

  # SDL2_image's installed config asks for libpng and libjpeg even when stb_image does
  # the decoding, and then cannot be found without them.
  sed -i 's/^if(SDL2IMAGE_\(JPG\|PNG\) AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_\1 AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$(source_dir libsdl2-image)/SDL2_imageConfig.cmake.in"

  build() {
    local name=$1 src=$2
    shift 2
    echo "tools/deps/windows.sh: building $name" >&2
    if ! { cmake -S "$src" -B "$work/build-$name" "${common[@]}" -DORVANDEL_WINDOWS_DEPS="$prefix" \
             -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
           cmake --build "$work/build-$name" -j "$(nproc)" &&
           cmake --install "$work/build-$name"; } >"$work/$name.log" 2>&1; then
      tail -n 40 "$work/$name.log" >&2
      echo "tools/deps/windows.sh: $name failed; the log is $work/$name.log" >&2
      exit 1
    fi
  }
  build sdl2 "$(source_dir libsdl2)" "${sdl_flags[@]}"
  build freetype "$(source_dir freetype)" "${freetype_flags[@]}"
  build harfbuzz "$(source_dir harfbuzz)" "${harfbuzz_flags[@]}"
  build sdl2_image "$(source_dir libsdl2-image)" "${image_flags[@]}"
  build sdl2_mixer "$(source_dir libsdl2-mixer)" "${mixer_flags[@]}"
  build sdl2_ttf "$(source_dir libsdl2-ttf)" "${ttf_flags[@]}"
  build googletest /usr/src/googletest "${gtest_flags[@]}"

  # The licences of what the static game carries, for the zip.
  mkdir -p "$prefix/licenses"
  for s in "${sources[@]}"; do
    cp "$(source_dir "$s")/debian/copyright" "$prefix/licenses/$s.copyright"
  done
  printf '%s\n' "$key_text" > "$prefix/key.txt"
  rm -rf "$work"
  touch "$prefix/built"
  echo "tools/deps/windows.sh: built in $(( $(date +%s) - started )) s into $prefix" >&2
fi
echo "$prefix"
