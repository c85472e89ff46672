#!/usr/bin/env bash
# Starts the real game on a virtual X display with a sound server of its own (PulseAudio
# with a silent output), waits until the music player's first track is playing, then leaves
# through File > Exit (a click on File, then E) and checks that the exit advert ends the game
# with status 0 and the news cache was written.
# Fails on a sanitizer report. Skipped (status 77) where Xvfb, xdotool or PulseAudio is
# missing: without a sound output the game plays no music.
set -u
game=${1:?usage: music_exit.sh <tamsel binary>}
source "$(dirname "$0")/game_checks.sh"
source "$(dirname "$0")/game_windows.sh"
source "$(dirname "$0")/pulse.sh"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v pulseaudio >/dev/null ||
  { echo "no Xvfb, xdotool or pulseaudio"; exit 77; }
work=$(mktemp -d)
log=$work/game.log
xvfb=""
pulse=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  [ -n "$pulse" ] && kill "$pulse" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
check_name="music and exit check"

Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 77; }
export DISPLAY=:$(cat "$work/display")

start_pulse "$work/pulse" || exit 1

# The sanitizers' reports go to files, judged as on_desktop.sh judges them.
export ASAN_OPTIONS="log_path='$work/sanitizer':$ASAN_OPTIONS"
QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$work/share TAMSEL_TRACE_STARTUP=1 "$game" >"$log" 2>&1 &
pid=$!

wait_for_track1 30

# The splash hands over to the menu backdrop and the new-game dialog after 5 s; then File,
# and once its menu is open, Exit by its letter.
await() { wait_until 30 running "$@" || fail "waited 30 s in vain for: $*"; }
await window_of 380x380 Tamsel >/dev/null
shown=$(shown_count)
xdotool mousemove 20 8 click 1
await more_shown_than "$shown"
xdotool key e
ends_cleanly "File > Exit"
"$(dirname "$0")/../desktop/sanitizer_verdict.sh" 0 "$work/sanitizer" /dev/null || fail "a sanitizer report"
grep -q . "$work/share/tamsel/liveupdate.txt" || fail "File > Exit wrote no news cache"
echo "music and exit check passed"
