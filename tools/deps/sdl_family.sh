#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, FreeType and HarfBuzz from Debian's source
# packages as static libraries for another target, once, into a cache folder keyed by their
# versions, the target's tools and the flags; tools/deps/targets/TARGET.sh says what the
# target needs (its packages, its flags, how it configures, what else it builds).
# Usage: tools/deps/sdl_family.sh web|windows|linux. Prints the cache folder on stdout;
# everything else goes to stderr.
set -euo pipefail
deps=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$deps/../.." && pwd)
target=${1:?usage: tools/deps/sdl_family.sh web|windows|linux}
[ -f "$deps/targets/$target.sh" ] || { echo "tools/deps/sdl_family.sh: no target $target" >&2; exit 2; }

sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype harfbuzz)
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF)
sdl_flags=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF)
freetype_flags=(-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)
ttf_flags=(-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF)
# Defaults a target may change: its packages installed alone, no patches, nothing built
# after the six (a target may leave the mixer or HarfBuzz out of sources).
installer=("$deps/apt.sh")
patch_sources() { :; }
build_more() { :; }
# The target sets packages, image_flags, mixer_flags, harfbuzz_flags (if HarfBuzz is in
# sources), configure (the command that configures a library), prefix_flags (how a
# library finds the others in the prefix) and target_key (the cache's key), and may add
# to common or redefine the two steps above.
. "$deps/targets/$target.sh"

"${installer[@]}" "${packages[@]}" >&2
versions=$("$deps/sources.sh" "${sources[@]}")
key_text=$(target_key "$versions")

# One builder at a time; a prefix without its stamp is a build that was cut short.
. "$deps/cache.sh"
cache_folder "$target" "$key_text"
if [ ! -f "$prefix/built" ]; then
  started=$(date +%s)
  work=$prefix.work
  rm -rf "$prefix" "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq "${sources[@]}" >"$work/source.log" 2>&1) ||
    { cat "$work/source.log" >&2; exit 1; }
  source_dir() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }
  patch_sources

  build() {
    local name=$1 src=$2
    shift 2
    echo "tools/deps/sdl_family.sh: building $name for $target" >&2
    if ! { "${configure[@]}" -S "$src" -B "$work/build-$name" "${common[@]}" \
             -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$(prefix_flags)" "$@" &&
           cmake --build "$work/build-$name" -j "$(nproc)" &&
           cmake --install "$work/build-$name"; } >"$work/$name.log" 2>&1; then
      tail -n 40 "$work/$name.log" >&2
      echo "tools/deps/sdl_family.sh: $name failed; the log is $work/$name.log" >&2
      exit 1
    fi
  }
  build sdl2 "$(source_dir libsdl2)" "${sdl_flags[@]}"
  build freetype "$(source_dir freetype)" "${freetype_flags[@]}"
  if [[ " ${sources[*]} " == *" harfbuzz "* ]]; then
    build harfbuzz "$(source_dir harfbuzz)" "${harfbuzz_flags[@]}"
  fi
  build sdl2_image "$(source_dir libsdl2-image)" "${image_flags[@]}"
  if [[ " ${sources[*]} " == *" libsdl2-mixer "* ]]; then
    build sdl2_mixer "$(source_dir libsdl2-mixer)" "${mixer_flags[@]}"
  fi
  build sdl2_ttf "$(source_dir libsdl2-ttf)" "${ttf_flags[@]}"
  build_more

  # The licences of what a static game carries, for what a player downloads.
  mkdir -p "$prefix/licenses"
  for s in "${sources[@]}"; do
    cp "$(source_dir "$s")/debian/copyright" "$prefix/licenses/$s.copyright"
  done
  printf '%s\n' "$key_text" >"$prefix/built"
  rm -rf "$work"
  echo "tools/deps/sdl_family.sh: $target's libraries built in $(($(date +%s) - started)) s into $prefix" >&2
fi
echo "$prefix"
