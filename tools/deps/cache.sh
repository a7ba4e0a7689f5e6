# Sourced by the scripts that build libraries for other targets: cache_folder KIND KEY_TEXT
# sets prefix to the cache folder for that kind and key (their versions and flags) and
# holds its lock on fd 9 until the script ends, so that one builder at a time fills it.
cache_folder() {
  local root=${XDG_CACHE_HOME:-$HOME/.cache}/orvandel-deps
  prefix=$root/$1-$(printf '%s' "$2" | sha256sum | cut -c1-16)
  mkdir -p "$root"
  exec 9>"$prefix.lock"
  flock 9
}
