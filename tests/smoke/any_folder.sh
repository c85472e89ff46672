#!/usr/bin/env bash
# The project configures in any folder, one whose path holds /media/ (where Debian mounts
# a player's removable drives), a space and letters beyond ASCII among them: the tree is
# reached through a link at such a path, configured whole, and the media library's sources
# stay out of the window library and in their own, compiled a batch at a time or each alone.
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
# The object files each target builds are named in the generated build files: one per
# source, or one per batch of a folder's sources (named after the folder, ui/media as ui_media).
built_for() { grep -rqF --include='*.ninja' --include='*.make' "$1" "$build"; }
for unity in OFF ON; do
  rm -rf "$build"
  if ! "$cmake" -S "$odd/tamsel" -B "$build" -G "$generator" -DTAMSEL_CORE_ONLY=OFF \
    -DTAMSEL_UNITY_BUILD=$unity >"$work/configure.log" 2>&1; then
    echo "any folder: the project did not configure in '$odd' (batches $unity)"
    cat "$work/configure.log"
    exit 1
  fi
  ui=tamsel_ui.dir/ media=tamsel_media.dir/ sep=/
  [ "$unity" = ON ] && ui=tamsel_ui.dir/unity/tamsel_ui/ui_ media=tamsel_media.dir/unity/tamsel_media/ui_ sep=_
  built_for "${ui}platform$sep" || { echo "any folder: the window library lost its sources (batches $unity)"; exit 1; }
  built_for "${ui}media$sep" && { echo "any folder: the window library builds the media sources (batches $unity)"; exit 1; }
  built_for "${media}media$sep" || { echo "any folder: the media library lost its sources (batches $unity)"; exit 1; }
done
echo "any folder: configured in '$odd'"
