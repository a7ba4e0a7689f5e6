#!/bin/sh
# Adds ORVANDEL to this user's application menu: a desktop entry that starts the game from
# this folder, and its icon. Nothing outside the user's own folders is touched.
#   ./install-desktop-entry.sh            add (again, after moving this folder)
#   ./install-desktop-entry.sh --remove   take them away again; the records stay
set -eu
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
case "${XDG_DATA_HOME:-}" in
  /*) data_home=$XDG_DATA_HOME ;;
  *)
    [ -n "${HOME:-}" ] || { echo "install-desktop-entry.sh: no home folder is known: set HOME" >&2; exit 1; }
    data_home=$HOME/.local/share
    ;;
esac
entry=$data_home/applications/orvandel.desktop
icons=$data_home/icons/hicolor
sizes="32 48 64"

case "${1:-}" in
  --remove)
    rm -f "$entry"
    for size in $sizes; do rm -f "$icons/${size}x$size/apps/orvandel.png"; done
    echo "Removed $entry and its icons. Your records stay in $data_home/orvandel."
    exit 0
    ;;
  "") ;;
  *) echo "usage: ./install-desktop-entry.sh [--remove]" >&2; exit 2 ;;
esac

# The launcher's path as an Exec argument: quoted, with the characters quoting reserves
# escaped, then every backslash doubled and % written %% as desktop entries read them.
exec_path=$(printf '%s' "$here/orvandel" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')
mkdir -p "$data_home/applications"
for size in $sizes; do
  mkdir -p "$icons/${size}x$size/apps"
  cp "$here/game/graphics/icon/orvandel_$size.png" "$icons/${size}x$size/apps/orvandel.png"
done
tmp=$entry.new
sed "s|^Exec=.*|Exec=\"$(printf '%s' "$exec_path" | sed 's/[|&\\]/\\&/g')\"|" "$here/orvandel.desktop" >"$tmp"
mv "$tmp" "$entry"
# Menus that cache the icons and entries are told; where the tools are missing, they look anyway.
command -v update-desktop-database >/dev/null 2>&1 && update-desktop-database "$data_home/applications" 2>/dev/null || true
command -v gtk-update-icon-cache >/dev/null 2>&1 && gtk-update-icon-cache -q -t "$icons" 2>/dev/null || true
echo "Added ORVANDEL to your applications menu ($entry)."
