#!/usr/bin/env bash
# Sets up and builds only the game (no tests, no benchmarks) and starts it through its
# launcher, so the records are kept in the player's own folder and outlive the build.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps/play.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DORVANDEL_BENCHMARKS=OFF >/dev/null
cmake --build build
exec build/orvandel "$@"
