#!/usr/bin/env bash
# Builds the browser game (./package.sh web, which also builds its libraries once into
# the cache) and tests it in headless Chromium: the face it ships, then the page as a
# player meets it, compared with the desktop build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# The pages are compared with the desktop game under Xvfb, so its build and desktop too.
tools/deps/test.sh
./package.sh web
tools/native_assets.sh orvandel
passed=0
failed=0
check() {
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}
check /usr/bin/python3 tests/web/test_font.py build-web/stage/fonts dist/web .
check /usr/bin/python3 tests/web/test_page.py dist/web build/game
check /usr/bin/python3 tests/web/test_english_pad.py dist/web build/game
echo "web: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
