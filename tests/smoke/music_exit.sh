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

# The sound server answers on a socket of the test's own only, so nothing else hears of it.
mkdir -m 700 "$work/pulse"
HOME=$work/pulse XDG_RUNTIME_DIR=$work/pulse pulseaudio -n --daemonize=no --exit-idle-time=-1 \
  -L module-null-sink -L "module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
  >"$work/pulse.log" 2>&1 &
pulse=$!
for _ in $(seq 600); do [ -S "$work/pulse/native" ] && break; sleep 0.05; done
[ -S "$work/pulse/native" ] || { echo "PulseAudio did not start"; cat "$work/pulse.log"; exit 1; }
export PULSE_SERVER=unix:$work/pulse/native

# The sanitizers' reports go to files, judged as on_desktop.sh judges them.
export ASAN_OPTIONS="log_path='$work/sanitizer':$ASAN_OPTIONS"
QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$work/share TAMSEL_TRACE_STARTUP=1 "$game" >"$log" 2>&1 &
pid=$!

# The media back-end is checked in a child process first, which may take a while.
for _ in $(seq 300); do
  grep -q "music playing: track1.wma" "$log" && break
  grep -q "No working media back-end" "$log" && { echo "no media back-end here"; exit 77; }
  grep -q "No audio output device" "$log" && fail "the game found no output on the sound server"
  kill -0 "$pid" 2>/dev/null || fail "the game ended before its music started"
  sleep 0.1
done
grep -q "music playing: track1.wma" "$log" || fail "track 1 did not start within 30 s"
grep "music playing" "$log"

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
