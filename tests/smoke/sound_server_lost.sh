#!/usr/bin/env bash
# Starts the real game with a sound server of its own (PulseAudio with a silent output),
# under each of Qt's media back-ends, each on a virtual desktop of its own with openbox,
# all at once. Once the music plays, the sound server is killed. Passes when the game says
# once that the sound output was lost (and not dozens of times a second), still answers a
# click 30 s after the server went (New Game in the new-game dialog brings up the loan
# notice), ends with status 0 on Ctrl+Q, leaves none of its child processes behind and
# printed no sanitizer report. Skipped (status 77) where Xvfb, openbox, xdotool or
# PulseAudio is missing, or Qt has no working media back-end here.
# Usage: sound_server_lost.sh <tamsel binary>
set -u
game=${1:?usage: sound_server_lost.sh <tamsel binary>}
backend=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_checks.sh"
source "$here/game_windows.sh"
source "$here/each_backend.sh"
source "$here/pulse.sh"
command -v xdotool >/dev/null && command -v pulseaudio >/dev/null ||
  { echo "no xdotool or pulseaudio here"; exit 77; }

[ -n "$backend" ] || run_each_backend "$0" "$game"

work=$(mktemp -d)
log=$work/game.log
pid=""
pulse=""
children=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$pulse" ] && kill -9 "$pulse" 2>/dev/null
  for child in $children; do kill -9 "$child" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
check_name="sound server lost, $backend"

start_pulse "$work/pulse" || exit 1
export XDG_RUNTIME_DIR=$work/pulse
export QT_MEDIA_BACKEND=$backend XDG_DATA_HOME=$work/share
TAMSEL_TRACE_STARTUP=1 "$game" >"$log" 2>&1 &
pid=$!

wait_for_track1 90
children=$(pgrep -P "$pid")

# The server crashes while the track plays.
kill -9 "$pulse"
wait "$pulse" 2>/dev/null
pulse=""
lost=$SECONDS
# The game notices from the child's silence or a fresh check for an output, which may take
# its time on a busy machine; then it must live on for 30 s after the server went.
told_lost() { grep -q "The sound output was lost" "$log"; }
wait_until 90 running told_lost || fail "the game never said that the sound output was lost"
still_alive_for_30s() { [ $((SECONDS - lost)) -ge 30 ]; }
wait_until 40 running still_alive_for_30s
told_once() {
  local told
  told=$(grep -c "The sound output was lost" "$log")
  [ "$told" -eq 1 ] || fail "the game said $told times that the sound output was lost, not once"
}
told_once
flood=$(grep -c "pa_stream_begin_write" "$log")
[ "$flood" -eq 0 ] || fail "the back-end's complaint reached the game's output $flood times"

# The splash has long handed over to the new-game dialog; its New Game button starts a game.
dialog=$(window_of 380x380 Tamsel) || fail "no new-game dialog 30 s after the server went"
xdotool mousemove --window "$dialog" 60 350 click 1
wait_until 20 running window_of 360x236 Loan >/dev/null ||
  fail "a click on New Game brought up no loan notice"

# Ctrl+Q is File > Exit from any of the game's windows; the exit advert ends the game.
xdotool key ctrl+q
ends_cleanly "Ctrl+Q"
told_once
for child in $children; do
  wait_until 15 ended "$child" || fail "the game's child process $child outlived it"
done
echo "sound server lost, $backend: told once, answering a click after 30 s, ended by Ctrl+Q"
