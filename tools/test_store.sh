#!/usr/bin/env bash
# Makes the archives a store takes (./package.sh store: the Windows, Linux and page builds
# first) and checks them: names, licences and READMEs, the page's limits, and the page
# unpacked from its archive played in headless Chromium beside the desktop game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps/test.sh
./package.sh store
version=$(sed -n 's/^project(orvandel VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
tools/native_assets.sh orvandel
/usr/bin/python3 tests/package/test_store.py dist/store "$version" dist/web build/game
