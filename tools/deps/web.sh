#!/usr/bin/env bash
# Installs what the browser build needs and builds the SDL2 family for it once (see
# sdl_family.sh and targets/web.sh). Prints the libraries' folder.
exec "$(dirname "$0")/sdl_family.sh" web
