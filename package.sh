#!/usr/bin/env bash
# Makes what a player downloads, into dist/:
#   ./package.sh deb       dist/orvandel_<version>_amd64.deb, the Debian package
#   ./package.sh web       dist/web/: index.html and its files, the game as WebAssembly
#   ./package.sh windows   dist/orvandel-<version>-windows-x64.zip, the Windows game, and
#                          dist/orvandel-<version>-windows-x64-setup.exe, its installer
#   ./package.sh linux     dist/orvandel-<version>-linux-x64.tar.gz, for any distribution
#   ./package.sh store     dist/store/: one archive per platform, as the stores take them
set -euo pipefail
cd "$(dirname "$0")"
usage() { echo "usage: ./package.sh deb|web|windows|linux|store" >&2; exit 2; }
# The one place the version lives is the project's CMakeLists.txt.
project_version() { sed -n 's/^project(orvandel VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt; }
[ $# -eq 1 ] || usage
mkdir -p dist
case "$1" in
  deb)
    tools/deps/deb.sh
    # Debian's own optimisation and hardening flags, all of the hardening.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" cmake --preset deb >/dev/null
    cmake --build --preset deb >/dev/null
    cpack --preset deb >/dev/null 2>&1 || { echo "cpack failed: build-deb/_CPack_Packages" >&2; exit 1; }
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-deb/CMakeCache.txt)
    mv "build-deb/orvandel_${version}_amd64.deb" dist/
    echo "dist/orvandel_${version}_amd64.deb"
    ;;
  web)
    ORVANDEL_WEB_DEPS=$(tools/deps/web.sh)
    export ORVANDEL_WEB_DEPS
    # The pictures and sounds come from the desktop build's generator.
    tools/native_assets.sh
    cmake --preset web >/dev/null
    cmake --build --preset web >build-web/build.log 2>&1 || { tail -n 40 build-web/build.log >&2; exit 1; }
    rm -rf dist/web
    cp -r build-web/web dist/web
    echo "dist/web: $(du -sh dist/web | cut -f1) ($(find dist/web -type f | wc -l) files)"
    ;;
  windows)
    # The folder the test command builds and tests too, so that the zip holds what was tested.
    tools/build_windows.sh orvandel orvandel_font >/dev/null
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
    # The libraries' folder the build was configured with, for their licences.
    deps=$(sed -n 's/^ORVANDEL_WINDOWS_DEPS:[A-Z]*=//p' build-windows/CMakeCache.txt)
    stage=build-windows/zip
    rm -rf "$stage"
    mkdir -p "$stage/orvandel/licenses"
    game=build-windows/game
    # Statically linked: one .exe that runs as unpacked, with no DLL to go missing or be
    # found in another version on the player's PATH.
    x86_64-w64-mingw32-strip -o "$stage/orvandel/orvandel.exe" "$game/orvandel.exe"
    cp -r "$game/graphics" "$game/sounds" "$game/ipag.ttf" LICENSE "$stage/orvandel/"
    # The font's licence goes with it (its Article 3.2), as the page's copy is made.
    licence=$stage/orvandel/IPA_Font_License_Agreement_v1.0.txt
    /usr/bin/python3 tools/font_licence.py /usr/share/doc/fonts-ipafont-gothic/copyright "$licence"
    grep -q "IPA Font License Agreement v1.0" "$licence" || { echo "no IPA font licence text" >&2; exit 1; }
    cp "$deps"/licenses/* "$stage/orvandel/licenses/"
    # The MinGW-w64 runtime and winpthreads are linked in as well.
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/orvandel/licenses/mingw-w64.copyright"
    sed "s/@VERSION@/$version/" tools/windows/README.txt | sed 's/$/\r/' > "$stage/orvandel/README.txt"
    zip_file=dist/orvandel-$version-windows-x64.zip
    rm -f "$zip_file"
    (cd "$stage" && zip -qr -X -9 "../../$zip_file" orvandel)
    echo "$zip_file"
    # The installer holds the same folder (tools/windows/installer.nsi); tools/deps/windows.sh
    # installed NSIS.
    tools/windows/installer.sh "$stage/orvandel" "$version" "dist/orvandel-$version-windows-x64-setup.exe" >/dev/null
    echo "dist/orvandel-$version-windows-x64-setup.exe"
    ;;
  linux)
    ORVANDEL_LINUX_DEPS=$(tools/deps/linux.sh)
    export ORVANDEL_LINUX_DEPS
    if ! grep -qsx "ORVANDEL_LINUX_DEPS:[A-Z]*=$ORVANDEL_LINUX_DEPS" build-bundle/CMakeCache.txt; then
      rm -f build-bundle/CMakeCache.txt
    fi
    cmake --preset bundle >/dev/null
    cmake --build --preset bundle >build-bundle/build.log 2>&1 || { tail -n 40 build-bundle/build.log >&2; exit 1; }
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-bundle/CMakeCache.txt)
    deps=$ORVANDEL_LINUX_DEPS
    name=orvandel-$version-linux-x64
    stage=build-bundle/tar
    rm -rf "$stage"
    mkdir -p "$stage/$name/game" "$stage/$name/licenses"
    game=build-bundle/game
    strip -o "$stage/$name/game/orvandel" "$game/orvandel"
    cp -r "$game/graphics" "$game/sounds" "$game/ipag.ttf" "$stage/$name/game/"
    # The launcher the .deb installs, finding the game beside itself: the records go to the
    # same XDG folders.
    sed -e 's|@LAUNCHER_DATA@|"$(dirname "$(readlink -f "$0")")/game"|' \
        -e 's|@LAUNCHER_PROGRAM@|"$(dirname "$(readlink -f "$0")")/game"|' tools/install/orvandel.in >"$stage/$name/orvandel"
    chmod 755 "$stage/$name/orvandel"
    cp tools/linux/install-desktop-entry.sh tools/install/orvandel.desktop LICENSE "$stage/$name/"
    sed "s/@VERSION@/$version/" tools/linux/README.txt >"$stage/$name/README.txt"
    licence=$stage/$name/IPA_Font_License_Agreement_v1.0.txt
    /usr/bin/python3 tools/font_licence.py /usr/share/doc/fonts-ipafont-gothic/copyright "$licence"
    grep -q "IPA Font License Agreement v1.0" "$licence" || { echo "no IPA font licence text" >&2; exit 1; }
    cp "$deps"/licenses/* "$stage/$name/licenses/"
    # Linked in beside SDL2 & co: Debian's fontconfig, expat, libjpeg, libpng and zlib, the
    # GCC runtime.
    for p in libfontconfig1 libexpat1 libjpeg62-turbo libpng16-16 zlib1g libstdc++6 libgcc-s1; do
      cp -L "/usr/share/doc/$p/copyright" "$stage/$name/licenses/$p.copyright"
    done
    tar_file=dist/$name.tar.gz
    tar -C "$stage" --owner=0 --group=0 --numeric-owner --sort=name -czf "$tar_file" "$name"
    echo "$tar_file"
    ;;
  store)
    # One archive per platform, each with the licences and a README for players: what
    # itch.io and its like take. The page's has index.html at its root.
    version=$(project_version)
    ./package.sh windows >/dev/null
    ./package.sh linux >/dev/null
    ./package.sh web >/dev/null
    rm -rf dist/store build-web/store
    mkdir -p dist/store
    cp "dist/orvandel-$version-windows-x64.zip" "dist/store/orvandel-$version-windows-x64.zip"
    cp "dist/orvandel-$version-linux-x64.tar.gz" "dist/store/orvandel-$version-linux-x64.tar.gz"
    page=build-web/store
    cp -r dist/web "$page"
    cp LICENSE "$page/"
    sed "s/@VERSION@/$version/" tools/web/README.txt >"$page/README.txt"
    (cd "$page" && zip -qr -X -9 "../../dist/store/orvandel-$version-web.zip" .)
    ls dist/store/*
    ;;
  *) usage ;;
esac
