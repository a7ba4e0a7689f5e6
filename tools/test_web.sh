#!/usr/bin/env bash
# Builds the browser game (./package.sh web, which also builds its libraries once into
# the cache) and runs the web preset's tests in headless Chromium: the face it ships, then
# the page as a player meets it, compared with the desktop build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# The pages are compared with the desktop game under Xvfb, so its build and desktop too.
tools/deps/test.sh
./package.sh web
# The licences of what the page carries built in, as the Windows zip has them, and none
# of a library it no longer carries.
carried=(libsdl2 libsdl2-image libsdl2-ttf freetype libstb emscripten)
for f in "${carried[@]}"; do
  [ -s "dist/web/licenses/$f.copyright" ] || { echo "the page lacks licenses/$f.copyright or it is empty" >&2; exit 1; }
done
for path in dist/web/licenses/*; do
  f=$(basename "$path" .copyright)
  [[ " ${carried[*]} " == *" $f "* ]] || { echo "the page ships $path for a library it does not carry" >&2; exit 1; }
done
tools/native_assets.sh orvandel
ctest --preset web
