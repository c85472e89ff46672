#!/usr/bin/env bash
# Starts the real game where the desktop has no sound output (no sound server can be
# reached), under each of Qt's media back-ends, each on a virtual desktop of its own with
# openbox, all at once. Passes when the game says once that it runs without sound, is
# still alive 20 s after its start, still answers a click (New Game in the new-game
# dialog brings up the loan notice), ends cleanly when asked to and printed no sanitizer
# report. Skipped (status 77) where Xvfb, openbox or xdotool is missing.
# Usage: no_sound_device.sh <tamsel binary>
set -u
game=${1:?usage: no_sound_device.sh <tamsel binary>}
backend=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_checks.sh"
source "$here/game_windows.sh"
source "$here/each_backend.sh"
command -v xdotool >/dev/null || { echo "no xdotool here"; exit 77; }

[ -n "$backend" ] || run_each_backend "$0" "$game"

source "$here/game_work.sh"
check_name="no sound device, $backend"

# No sound server, whatever this machine runs: a server named where none is (which also
# stops one being started for the game) and a runtime folder without a server's socket.
mkdir -m 700 "$work/runtime"
export PULSE_SERVER=unix:$work/no-sound-server XDG_RUNTIME_DIR=$work/runtime
export QT_MEDIA_BACKEND=$backend XDG_DATA_HOME=$work/share
"$game" >"$log" 2>&1 &
pid=$!
started=$SECONDS

while [ $((SECONDS - started)) -lt 20 ]; do
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the game ended (status $?) within 20 s"; }
  sleep 0.2
done
# The back-end check may take its time on a busy machine: the message counts from it.
said_no_device() { [ "$(grep -c "No audio output device was found" "$log")" -ge 1 ]; }
wait_until 60 running said_no_device || fail "the game never said it found no audio output device"

# The splash hands over to the new-game dialog after 5 s; its New Game button starts a game.
dialog=$(wait_until 30 window_of 380x380 Tamsel) || fail "no new-game dialog within 50 s"
xdotool mousemove --window "$dialog" 60 350 click 1
wait_until 30 running window_of 360x236 Loan >/dev/null ||
  fail "a click on New Game brought up no loan notice"

kill -TERM "$pid"
ends_cleanly "being asked to end"
[ "$(grep -c "No audio output device was found" "$log")" -eq 1 ] ||
  fail "the game said more than once that it found no audio output device"
echo "no sound device, $backend: silent, alive after 20 s and answering a click"
