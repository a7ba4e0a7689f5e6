#!/usr/bin/env bash
# Builds the SDL2 family as static libraries for the Linux build that runs on any
# distribution, once (see sdl_family.sh and targets/linux.sh). Prints the libraries' folder.
exec "$(dirname "$0")/sdl_family.sh" linux
