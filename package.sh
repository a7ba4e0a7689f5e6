#!/usr/bin/env bash
# Makes what a player downloads, into dist/:
#   ./package.sh deb    dist/orvandel_<version>_amd64.deb, the Debian package
set -euo pipefail
cd "$(dirname "$0")"
usage() { echo "usage: ./package.sh deb" >&2; exit 2; }
[ $# -eq 1 ] || usage
mkdir -p dist
case "$1" in
  deb)
    tools/deps/deb.sh
    # Debian's own optimisation and hardening flags, all of the hardening.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=None -DORVANDEL_DEBIAN_LAYOUT=ON \
        -DBUILD_TESTING=OFF -DORVANDEL_BENCHMARKS=OFF >/dev/null
    cmake --build build-deb -j "$(nproc)" >/dev/null
    (cd build-deb && cpack -G DEB >/dev/null 2>&1) || { echo "cpack failed: build-deb/_CPack_Packages" >&2; exit 1; }
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-deb/CMakeCache.txt)
    mv "build-deb/orvandel_${version}_amd64.deb" dist/
    echo "dist/orvandel_${version}_amd64.deb"
    ;;
  *) usage ;;
esac
