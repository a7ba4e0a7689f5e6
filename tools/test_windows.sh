#!/usr/bin/env bash
# Builds the Windows game and its tests, then runs them under Wine: the units and
# scenarios over the fake platform, the game itself under Xvfb driven like a player, the
# game as a player unpacks it from the zip, and as the installer installs it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Wine, mingw-w64 and the libraries first: the prefix below is made with Wine. The e2e
# tests drive the game under Xvfb like the native ones.
tools/deps/test.sh
tools/deps/windows.sh >/dev/null

# A ready prefix and one wineserver kept running for every Windows program of the build
# and the tests: else the first one starts a server that holds the build's or ctest's
# output open. Its own output goes nowhere for the same reason.
wine=$PWD/tools/wine/run.sh
unpacked=$(mktemp -d)
trap '"$wine" wineserver -k >/dev/null 2>&1 || true; rm -rf "$unpacked"' EXIT
# A server still ending from an earlier run is waited for; one kept running (-p) never
# ends, and is used as it is. The prefix's folder must exist for the server to start: on
# a new machine it would not, and each e2e test would start and kill a server of its own
# while other tests' programs were connected to it.
timeout 30 "$wine" wineserver -w || true
mkdir -p "$("$wine" prefix)"
"$wine" wineserver -p >/dev/null 2>&1 || true
"$wine" wineboot --init >/dev/null 2>&1

# Release, as the zip is built: ./package.sh windows below finds it all built.
tools/build_windows.sh
ctest --preset windows

# The zip alone (and the installer of the same folder, below): every file a player needs, and the title test run from the unpacked
# folder (a missing DLL or font would show there).
mapfile -t made < <(./package.sh windows)
zip_file=${made[0]} setup=${made[1]}
unzip -q "$zip_file" -d "$unpacked"
expected=(orvandel.exe ipag.ttf IPA_Font_License_Agreement_v1.0.txt README.txt graphics/icon/my0031.png
  sounds/music/loop_16.wav licenses/libsdl2.copyright licenses/mingw-w64.copyright LICENSE)
for f in "${expected[@]}"; do
  [ -s "$unpacked/orvandel/$f" ] || { echo "the zip lacks orvandel/$f or it is empty" >&2; exit 1; }
done
# The font's licence whole, to its last article.
grep -q "shall be construed under the laws of Japan" "$unpacked/orvandel/IPA_Font_License_Agreement_v1.0.txt" ||
  { echo "the zip's IPA font licence is not the whole text" >&2; exit 1; }
ORVANDEL_WINE=$wine /usr/bin/python3 tests/e2e/test_title.py "$unpacked/orvandel"
echo "windows zip: $zip_file, $(du -k "$zip_file" | cut -f1) KB, runs as unpacked"

# The installer in a fresh prefix: installed silently over an older version of the same
# folder, which has a file of its own that the upgrade removes, then played and uninstalled.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
older=$unpacked/older
cp -r "$unpacked/orvandel" "$older"
echo "only in the older version" >"$older/older_only.txt"
tools/windows/installer.sh "$older" 0.99 "$unpacked/older-setup.exe" >/dev/null
ORVANDEL_WINE=$wine /usr/bin/python3 tests/e2e/windows_installer.py "$setup" "$version" \
  "$unpacked/older-setup.exe" 0.99 older_only.txt
echo "windows installer: $setup, $(du -k "$setup" | cut -f1) KB, installs, upgrades and uninstalls"
