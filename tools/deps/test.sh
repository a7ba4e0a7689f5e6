#!/usr/bin/env bash
# Everything the test command needs: the game's and the package's build, the test and
# benchmark libraries, clang for the fuzzer, a headless X desktop to drive the game, and
# the package's checkers, and debootstrap for the bare root the Linux build for any
# distribution is tried in.
set -euo pipefail
exec "$(dirname "$0")/deb.sh" \
  clang libclang-rt-14-dev libgtest-dev libbenchmark-dev \
  xvfb xauth openbox xdotool imagemagick sox python3 python3-xlib \
  desktop-file-utils appstream lintian debootstrap "$@"
