#!/usr/bin/env bash
# Builds the native build's pictures and sounds (and the targets named) in build/, which
# the ports share so that every game gets the same bytes. A build/ that the test or play
# command configured is used as it is; a missing one is configured as ./play.sh does, so
# that a package can be made without the tests' libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps/play.sh
if [ ! -f build/build.ninja ]; then
  cmake --preset play >/dev/null
fi
targets=(--target game_assets)
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build "${targets[@]}" >/dev/null
