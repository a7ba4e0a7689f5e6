#!/usr/bin/env bash
# What making the Debian package needs beyond the game's build: dpkg-shlibdeps, which
# names the library packages, and file, which CPack uses to find the binaries.
set -euo pipefail
exec "$(dirname "$0")/play.sh" dpkg-dev file "$@"
