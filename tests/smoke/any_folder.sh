#!/usr/bin/env bash
# The project configures in any folder, one whose path holds /media/ (where Debian mounts
# a player's removable drives), a space and letters beyond ASCII among them: the tree is
# reached through a link at such a path, configured whole, and the media library's sources
# stay out of the window library and in their own.
# Usage: any_folder.sh <source dir> <cmake> <generator>
set -u
usage="usage: any_folder.sh <source dir> <cmake> <generator>"
source=${1:?$usage}
cmake=${2:?$usage}
generator=${3:?$usage}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

odd="$work/media/Sören ä b"
mkdir -p "$odd"
ln -s "$source" "$odd/tamsel"
build="$odd/build here"
if ! "$cmake" -S "$odd/tamsel" -B "$build" -G "$generator" -DTAMSEL_CORE_ONLY=OFF \
  >"$work/configure.log" 2>&1; then
  echo "any folder: the project did not configure in '$odd'"
  cat "$work/configure.log"
  exit 1
fi
# The object files each target builds are named in the generated build files.
built_for() { grep -rqF --include='*.ninja' --include='*.make' "$1" "$build"; }
built_for "tamsel_ui.dir/platform/" || { echo "any folder: the window library lost its sources"; exit 1; }
built_for "tamsel_ui.dir/media/" && { echo "any folder: the window library builds the media sources"; exit 1; }
built_for "tamsel_media.dir/media/" || { echo "any folder: the media library lost its sources"; exit 1; }
echo "any folder: configured in '$odd'"
