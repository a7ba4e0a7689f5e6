#!/usr/bin/env bash
# What building and running the game needs on Debian 12: compiler, build tools, the SDL2
# family and fontconfig, and the font the texts are drawn in. Packages named on the
# command line are installed in the same go.
set -euo pipefail
exec "$(dirname "$0")/apt.sh" \
  cmake ninja-build g++ pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev \
  fonts-ipafont-gothic "$@"
