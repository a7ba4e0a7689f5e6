#!/usr/bin/env bash
# Installs what the browser build needs and builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf
# and FreeType from Debian's source packages as static WebAssembly libraries, once, into
# a cache folder keyed by their versions and the flags below. Prints that folder.
# The downloadable ports of Debian's emscripten are frozen, so we build our own.
set -euo pipefail

deps=$(dirname "$0")
"$deps/apt.sh" emscripten ninja-build cmake dpkg-dev chromium chromium-driver python3-selenium \
  python3-fonttools vorbis-tools gzip >&2
sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype harfbuzz)
versions=$("$deps/sources.sh" "${sources[@]}")

# emcc from Debian needs Debian's acorn from -O2 up; emitted .js must not meet node's fetch.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF)
sdl_flags=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF)
image_flags=(-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF
  -DSDL2IMAGE_WEBP=OFF)
mixer_flags=(-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB)
freetype_flags=(-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)
# HarfBuzz places the glyphs as Debian's SDL2_ttf does: without it a bold line comes out
# a pixel wider per character than on the desktop.
harfbuzz_flags=(-DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
  -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_HAVE_INTROSPECTION=OFF -DBUILD_TESTING=OFF)
ttf_flags=(-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF)

key_text="web $(echo $versions)"
key_text+=" emscripten=$(dpkg-query -W -f='${Version}' emscripten)"
key_text+=" ${common[*]} ${sdl_flags[*]} ${image_flags[*]} ${mixer_flags[*]} ${freetype_flags[*]} ${harfbuzz_flags[*]} ${ttf_flags[*]}"
# One builder at a time; a half-built prefix (no stamp) is thrown away.
. "$deps/cache.sh"
cache_folder web "$key_text"
if [ ! -f "$prefix/built" ]; then
  started=$(date +%s)
  rm -rf "$prefix" "$prefix.src"
  mkdir -p "$prefix.src"
  (cd "$prefix.src" && apt-get source -qq "${sources[@]}" >&2)
  src_dir() { find "$prefix.src" -maxdepth 1 -mindepth 1 -type d -name "$1" | head -n 1; }
  build() {
    local name=$1 dir=$2; shift 2
    echo "building $name for the browser" >&2
    emcmake cmake -S "$dir" -B "$prefix.src/build-$name" "${common[@]}" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$prefix.src/$name.log" 2>&1 ||
      { tail -n 40 "$prefix.src/$name.log" >&2; return 1; }
    cmake --build "$prefix.src/build-$name" -j 2 >>"$prefix.src/$name.log" 2>&1 &&
      cmake --install "$prefix.src/build-$name" >>"$prefix.src/$name.log" 2>&1 ||
      { tail -n 40 "$prefix.src/$name.log" >&2; return 1; }
  }
  build sdl2 "$(src_dir 'libsdl2-2*')" "${sdl_flags[@]}"
  build freetype "$(src_dir 'freetype-*')" "${freetype_flags[@]}"
  build harfbuzz "$(src_dir 'harfbuzz-*')" "${harfbuzz_flags[@]}"
  build image "$(src_dir 'libsdl2-image-*')" "${image_flags[@]}"
  build mixer "$(src_dir 'libsdl2-mixer-*')" "${mixer_flags[@]}"
  build ttf "$(src_dir 'libsdl2-ttf-*')" "${ttf_flags[@]}"
  printf '%s\n' "$key_text" >"$prefix/built"
  rm -rf "$prefix.src"
  echo "browser libraries built in $(($(date +%s) - started)) s" >&2
fi
echo "$prefix"
