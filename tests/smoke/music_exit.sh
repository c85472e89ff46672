#!/usr/bin/env bash
# Starts the real game on a bare X display with a sound server of its own (PulseAudio with
# a silent output), waits until the music player's first track is playing, then leaves
# through File > Exit (a click on File, then E) and checks that the exit advert ends the game
# with status 0 and the news cache was written. The display and the sanitizers' verdict are
# on_desktop.sh's (run with TAMSEL_DESKTOP_WM=none).
# Skipped (status 77) where Xvfb, xdotool or PulseAudio is missing: without a sound output
# the game plays no music.
set -u
game=${1:?usage: music_exit.sh <tamsel binary>}
command -v pulseaudio >/dev/null || { echo "no pulseaudio here"; exit 77; }
source "$(dirname "$0")/desktop_game.sh"
source "$here/pulse.sh"
pulse=""
trap '[ -n "$pulse" ] && kill "$pulse" 2>/dev/null; cleanup' EXIT
check_name="music and exit check"

start_pulse "$work/pulse" || exit 1
XDG_DATA_HOME=$work/share TAMSEL_TRACE_STARTUP=1 "$game" >"$log" 2>&1 &
pid=$!

wait_for_track1 90

# The splash hands over to the menu backdrop and the new-game dialog after 5 s; then File,
# and once its menu is open, Exit by its letter.
await() { wait_until 30 running "$@" || fail "waited 30 s in vain for: $*"; }
await window_of 380x380 Tamsel >/dev/null
shown=$(shown_count)
xdotool mousemove 20 8 click 1
await more_shown_than "$shown"
xdotool key e
ends_cleanly "File > Exit"
grep -q . "$work/share/tamsel/liveupdate.txt" || fail "File > Exit wrote no news cache"
echo "music and exit check passed"
