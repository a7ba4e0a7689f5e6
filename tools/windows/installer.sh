#!/usr/bin/env bash
# Makes the Windows installer of a staged game folder with NSIS (tools/windows/installer.nsi).
# Usage: tools/windows/installer.sh STAGE VERSION OUTFILE
set -euo pipefail
stage=$(cd "${1:?usage: installer.sh STAGE VERSION OUTFILE}" && pwd)
version=${2:?usage: installer.sh STAGE VERSION OUTFILE}
out=$(realpath -m "${3:?usage: installer.sh STAGE VERSION OUTFILE}")
here=$(cd "$(dirname "$0")" && pwd)
files=$(mktemp --suffix=.nsh)
trap 'rm -f "$files"' EXIT
# What the uninstaller removes: the staged folder's own entries, nothing else of $INSTDIR.
for entry in "$stage"/*; do
  name=$(basename "$entry")
  if [ -d "$entry" ]; then
    printf 'RMDir /r "$INSTDIR\\%s"\n' "$name"
  else
    printf 'Delete "$INSTDIR\\%s"\n' "$name"
  fi
done >"$files"
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
  -DOUTFILE="$out" -DSIZE_KB="$size_kb" "$here/installer.nsi" >&2
echo "$out"
