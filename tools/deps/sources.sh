#!/usr/bin/env bash
# Makes Debian's source packages reachable (a deb-src entry beside the machine's own) and
# prints "name=version" for each source package named on the command line, newest first
# found; the cross builds key their caches on these lines.
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)

# Source packages come from the same archive and key as the machine's own entry.
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  $sudo tee /etc/apt/sources.list.d/orvandel-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
fi
source_version() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}
if [ -z "$(source_version "$1")" ]; then
  "${apt[@]}" update -qq >&2
fi
for s in "$@"; do
  v=$(source_version "$s")
  [ -n "$v" ] || { echo "tools/deps/sources.sh: no source package $s" >&2; exit 1; }
  echo "$s=$v"
done
