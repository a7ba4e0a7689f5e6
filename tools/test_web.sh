#!/usr/bin/env bash
# Builds the browser game (./package.sh web, which also builds its libraries once into
# the cache) and runs the web preset's tests in headless Chromium: the face it ships, then
# the page as a player meets it, compared with the desktop build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# The pages are compared with the desktop game under Xvfb, so its build and desktop too.
tools/deps/test.sh
./package.sh web
tools/native_assets.sh orvandel
ctest --preset web
