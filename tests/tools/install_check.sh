#!/usr/bin/env bash
# Installs the build the way the README says (stripped) into a scratch prefix, moves the
# prefix elsewhere and checks the tree a desktop reads: the entry and the software-centre
# description pass their validators, the icon theme holds every size, the programs carry no
# debug information nor the build folder's path nor anything switched on for the tests (a
# TAMSEL_TEST_ variable), and the whole stays under the given size (an
# unoptimised build is larger: none given). Then the moved game must find its data below
# <data dir> and its media library, report nothing missing, report two removed files in one
# message, and report its whole data folder gone.
set -u
build=${1:?usage: install_check.sh <build dir> <data dir below the prefix> [most bytes]}
datadir=${2:?usage: install_check.sh <build dir> <data dir below the prefix> [most bytes]}
most=${3:-}
source "$(dirname "$0")/../smoke/game_checks.sh"
scratch=$(cd -P "$(mktemp -d)" && pwd)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install check: $*"; exit 1; }

case $datadir in /*) fail "the data dir $datadir is not below the prefix" ;; esac
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/test installs it)"
done
cmake --install "$build" --prefix "$scratch/installed" --strip >/dev/null || fail "cmake --install failed"
# The game finds its files relative to itself, so a moved install still works.
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved

share=$prefix/share
entry=$share/applications/org.tamsel.tamsel.desktop
desktop-file-validate "$entry" || fail "the desktop entry"
# The game's windows are of the X class "Tamsel" (its application name): a dock ties
# them to the entry by it.
grep -qx "StartupWMClass=Tamsel" "$entry" || fail "the desktop entry names no StartupWMClass=Tamsel"
appstreamcli validate --no-net "$share/metainfo/org.tamsel.tamsel.metainfo.xml" ||
  fail "the metainfo file"
for size in 16 22 32 48 64 128 256; do
  [ -s "$share/icons/hicolor/${size}x${size}/apps/tamsel.png" ] || fail "no ${size} px icon"
done
[ -x "$prefix/bin/tamsel" ] || fail "no game in bin/"
# A path of the machine that built the game means nothing on the player's.
built=$(cd -P "$build" && pwd)
for program in "$prefix/bin/tamsel" "$prefix"/lib/tamsel/*.so; do
  readelf -S "$program" | grep -q '\.debug_' && fail "$program keeps its debug information"
  strings "$program" | grep -F "$built" && fail "$program holds the build folder's path $built"
done
# The tests' stand-ins and switches are built into the tests alone.
switched=$(grep -rl "TAMSEL_TEST_" "$prefix") && fail "switched on for the tests: $switched"
bytes=$(du -s --apparent-size --block-size=1 "$prefix" | cut -f1)
echo "installed tree: $bytes bytes"
[ -z "$most" ] || [ "$bytes" -lt "$most" ] || fail "the installed tree is $bytes bytes, not under $most"

# window_or_end <log> <pid>: whether the game has shown its first window or ended.
window_or_end() { grep -q "first window on screen" "$1" || ended "$2"; }
# start_game <log>: the installed game as a new player starts it, ended once its first
# window is up; by then it has reported what it cannot find.
start_game() {
  local log=$1 pid
  env -u TAMSEL_ASSET_DIR QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$scratch/player" \
    TAMSEL_TRACE_STARTUP=1 "$prefix/bin/tamsel" >"$log" 2>&1 &
  pid=$!
  wait_until 60 window_or_end "$log" "$pid"
  kill -TERM "$pid" 2>/dev/null
  wait_for_exit "$pid" 5 || kill -9 "$pid"
  grep -q "first window on screen" "$log" || { cat "$log"; fail "the installed game showed no window"; }
}

data=$prefix/$datadir/tamsel
start_game "$scratch/whole.log"
grep "^Tamsel: .*missing" "$scratch/whole.log" && fail "the installed game misses files in $data"
# A check that did not end says nothing of the library: it fails rather than passes.
QT_QPA_PLATFORM=offscreen timeout 90 "$prefix/bin/tamsel" --check-media-backend >"$scratch/media.log" 2>&1
[ $? -ne 124 ] || fail "the installed game's media check did not end within 90 s"
grep "media library" "$scratch/media.log" && fail "the installed game does not load its media library"

rm "$data/helpfiles/fan.rtf" "$data/skin/images.bmp" || fail "no data installed in $datadir/tamsel"
start_game "$scratch/damaged.log"
report=$(grep "^Tamsel: .*missing" "$scratch/damaged.log")
[ "$(grep -c "^Tamsel: .*missing" "$scratch/damaged.log")" -eq 1 ] ||
  { cat "$scratch/damaged.log"; fail "not one report of the missing files"; }
echo "$report"
[[ "$report" == "Tamsel: 2 files of the game are missing from $data: "* ]] || fail "the report names no count or folder"
[[ "$report" == *helpfiles/fan.rtf* && "$report" == *skin/images.bmp* ]] || fail "the report names the wrong files"
[[ "$report" != *\\* && "$report" != *build* ]] || fail "the report is not for a player"

# With its data gone the game says so; it never falls back on the build tree it came from.
rm -rf "$data"
start_game "$scratch/gone.log"
grep -q "^Tamsel: the game's data folder $data is missing" "$scratch/gone.log" ||
  { cat "$scratch/gone.log"; fail "the game without its data did not say so"; }
echo "install check passed"
