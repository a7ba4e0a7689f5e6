#!/usr/bin/env bash
# Sets up, builds and runs every test layer (units and scenarios over the fake platform,
# the real platform headless, the generated assets, the game end to end under Xvfb, the
# Debian package, the Linux build for any distribution in a bare root), builds the browser
# game and plays it in headless Chromium, the same for the Windows game (and its installer)
# under Wine, checks the store archives, then fuzzes the record files briefly and runs the units
# and scenarios again under AddressSanitizer and UndefinedBehaviorSanitizer. Each layer is
# a preset of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps/test.sh
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# The play command shares this folder with the tests and benchmarks turned off.
cmake --workflow --preset native
# The package tests read the .deb and the tarball for any distribution these write.
./package.sh deb >/dev/null
./package.sh linux >/dev/null
ctest --preset package

tools/test_web.sh

# The Windows game: cross-compiled with mingw-w64, its units, scenarios and e2e under Wine.
tools/test_windows.sh

# The archives a store takes, the page played from its own.
tools/test_store.sh

cmake --workflow --preset fuzz
cmake --workflow --preset sanitize
