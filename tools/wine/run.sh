#!/bin/sh
# Runs a Windows program under Wine in the project's own 64-bit prefix, quietly: no
# Mono or Gecko installer prompts, no debug channels, no menu entries of the host made
# from the shortcuts an installer writes. ORVANDEL_WINEPREFIX picks another
# prefix (the e2e tests give each run a fresh one).
WINEPREFIX=${ORVANDEL_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/orvandel-wine}
WINEARCH=win64
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX WINEARCH WINEDEBUG WINEDLLOVERRIDES
case "$1" in
  # The prefix's server, e.g. "wineserver -p" to keep it running, "-k" to end it.
  wineserver) shift; exec /usr/lib/wine/wineserver "$@" ;;
  prefix) echo "$WINEPREFIX"; exit 0 ;;
esac
# Debian's plain "wine" asks for the 32-bit loader, which is not installed.
exec /usr/lib/wine/wine64 "$@"
