#!/usr/bin/env bash
# Makes Debian's source packages reachable (a deb-src entry beside the machine's own) and
# prints "name=version" for each source package named on the command line, newest first
# found; the cross builds key their caches on these lines.
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)

# Source packages come from the archive the machine already installs from (its first
# Debian entry), for its own release, with the archive's key.
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [ -n "$mirror" ] || mirror=$(sed 's/\[[^]]*\]//' /etc/apt/sources.list 2>/dev/null | awk '$1 == "deb" {print $2; exit}' || true)
  [ -n "$mirror" ] || { echo "tools/deps/sources.sh: no Debian entry in the apt sources to take source packages from" >&2; exit 1; }
  release=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" "$release" | $sudo tee /etc/apt/sources.list.d/orvandel-src.sources >/dev/null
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
