#!/usr/bin/env bash
# Cross-compiles the Windows game and its tests into build-windows/ (the windows preset):
# SDL2 & co from tools/deps/windows.sh, the pictures and sounds from the native
# make_assets in build/, so that both games get the same bytes.
# Usage: tools/build_windows.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
ORVANDEL_WINDOWS_DEPS=$(tools/deps/windows.sh)
export ORVANDEL_WINDOWS_DEPS
tools/native_assets.sh make_assets
# A prefix of other versions or flags: find SDL2 & co again rather than keep the old ones.
if ! grep -qsx "ORVANDEL_WINDOWS_DEPS:[A-Z]*=$ORVANDEL_WINDOWS_DEPS" build-windows/CMakeCache.txt; then
  rm -f build-windows/CMakeCache.txt
fi
cmake --preset windows --no-warn-unused-cli >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset windows "${targets[@]}"
