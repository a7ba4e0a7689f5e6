#!/usr/bin/env bash
# Makes, once, a bare Debian 12 root for trying the Linux build for any distribution: the
# minimal base system and the X11 client libraries, no SDL, FreeType, HarfBuzz, fontconfig
# or font. Kept as a tarball in the deps cache, keyed by what it holds; prints its path.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/../deps/apt.sh" debootstrap >&2
release=bookworm
# What SDL loads to open a window on X11; the rest is minbase's.
include=libx11-6,libxext6,libxcursor1,libxi6,libxrandr2,libxss1,libxfixes3,libxrender1,libxkbcommon0
. "$here/../deps/cache.sh"
cache_folder linux-root "$release minbase $include debootstrap=$(dpkg-query -W -f='${Version}' debootstrap)"
tarball=$prefix.tar
if [ ! -s "$tarball" ]; then
  # The archive this machine already installs from, read from its apt sources.
  mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [ -n "$mirror" ] || mirror=$(sed 's/\[[^]]*\]//' /etc/apt/sources.list 2>/dev/null | awk '$1 == "deb" {print $2; exit}' || true)
  [ -n "$mirror" ] || { echo "tools/linux/base_root.sh: no Debian entry in the apt sources" >&2; exit 1; }
  work=$prefix.work
  rm -rf "$work"
  mkdir -p "$work"
  if ! debootstrap --variant=minbase --include="$include" "$release" "$work" "$mirror" >"$prefix.log" 2>&1; then
    tail -n 20 "$prefix.log" >&2
    exit 1
  fi
  tar -C "$work" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
  rm -rf "$work"
fi
echo "$tarball"
