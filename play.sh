#!/usr/bin/env bash
# Sets up and builds only the game (no tests, no benchmarks) and starts it through its
# launcher, so the records are kept in the player's own folder and outlive the build.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps/play.sh
cmake --preset play >/dev/null
cmake --build --preset play
exec build/orvandel "$@"
