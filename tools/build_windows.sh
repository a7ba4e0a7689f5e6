#!/usr/bin/env bash
# Cross-compiles the Windows game (and its tests) into the build folder given, for the
# build type given: SDL2 & co from tools/deps/windows.sh, the pictures and sounds from
# the native make_assets in build/, so that both games get the same bytes.
# Usage: tools/build_windows.sh BUILD_DIR BUILD_TYPE [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$1
build_type=$2
shift 2
jobs=$(nproc)

deps=$(tools/deps/windows.sh)
tools/native_assets.sh make_assets
# A prefix of other versions or flags: find SDL2 & co again rather than keep the old ones.
if ! grep -qsx "ORVANDEL_WINDOWS_DEPS:[A-Z]*=$deps" "$build_dir/CMakeCache.txt"; then
  rm -f "$build_dir/CMakeCache.txt"
fi
cmake -S . -B "$build_dir" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE="$build_type" \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DORVANDEL_WINDOWS_DEPS="$deps" \
  -DORVANDEL_MAKE_ASSETS="$PWD/build/tools/make_assets/make_assets" -DORVANDEL_BENCHMARKS=OFF >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build_dir" -j "$jobs" "${targets[@]}"
