#!/usr/bin/env bash
# The game's binaries, in the build tree and installed, search for libraries only
# where their RUNPATH names: an empty entry would be read by the loader as the
# folder the player starts the game from, so any library placed there would load.
set -u
build=${1:?usage: runpath.sh <build dir> <binary>...}
shift
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

failed=0
check() {
  local binary=$1 line entries
  [ -f "$binary" ] || { echo "runpath check: $binary is missing"; failed=1; return; }
  while IFS= read -r line; do
    entries=${line##*[}
    entries=${entries%]}
    if [ -z "$entries" ] || [[ "$entries" == :* || "$entries" == *: || "$entries" == *::* ]]; then
      echo "runpath check: $binary has an empty entry in [$entries]"
      failed=1
    else
      echo "runpath check: $binary [$entries]"
    fi
  done < <(readelf -d "$binary" 2>/dev/null | grep -E '\((RUNPATH|RPATH)\)')
}

for binary in "$@"; do check "$binary"; done
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "runpath check: the install failed"; exit 1; }
while IFS= read -r binary; do check "$binary"; done < <(find "$prefix" -type f \( -perm -u+x -o -name '*.so*' \) | sort)
exit $failed
