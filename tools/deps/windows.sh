#!/usr/bin/env bash
# Installs what the Windows build needs (mingw-w64, Wine, zip) and builds the SDL2 family
# and GoogleTest for it once (see sdl_family.sh and targets/windows.sh). Prints the
# libraries' folder.
exec "$(dirname "$0")/sdl_family.sh" windows
