#!/usr/bin/env bash
# Sets up, builds and starts the game through its launcher, so the records are kept in the
# player's own folder and outlive the build.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
exec build/orvandel
