#!/usr/bin/env bash
# Starts the real game, no platform chosen, where the X server DISPLAY names takes the
# connection and never answers (tamsel_silent_x_server), and where no display is at all.
# With TAMSEL_DESKTOP_WM=mutter or kwin, a Wayland compositor of that desktop is at hand
# (WAYLAND_DISPLAY): the game goes there within 15 s and comes up. Without, the game ends
# within 15 s, not by a signal, with a status other than 0 and one line of its own saying
# what it needs; so too with no display named, and with a Wayland display named where no
# compositor is. Skipped (77) where the compositor, Xwayland or xdotool is missing.
# Usage: silent_display.sh <tamsel binary> <tamsel_silent_x_server binary>
set -u
game=${1:?usage: silent_display.sh <tamsel binary> <silent X server binary>}
server=${2:?usage: silent_display.sh <tamsel binary> <silent X server binary>}
here=$(cd "$(dirname "$0")" && pwd)
if [ -n "${TAMSEL_DESKTOP_WM:-}" ]; then
  source "$here/desktop_game.sh"
else
  source "$here/game_checks.sh"
  source "$here/game_work.sh"
fi
check_name="start with an X server that never answers"

silent=""
ends_silent_server() { [ -n "$silent" ] && kill "$silent" 2>/dev/null; }
trap 'ends_silent_server; cleanup' EXIT
"$server" >"$work/silent" &
silent=$!
named_or_gone() { [ -s "$work/silent" ] || ended "$silent"; }
wait_until 10 named_or_gone && ! ended "$silent" || fail "the silent X server did not start"
silent_display=$(head -1 "$work/silent")

# Beside a compositor: on Wayland (its first request there) within 15 s, its first window up.
if [ -n "${TAMSEL_DESKTOP_WM:-}" ]; then
  trace=$work/trace.log
  env -u QT_QPA_PLATFORM DISPLAY="$silent_display" WAYLAND_DEBUG=client \
    XDG_DATA_HOME="$work/share" TAMSEL_TRACE_STARTUP=1 "$game" >"$trace" 2>&1 &
  pid=$!
  # What the game printed, its Wayland trace left out.
  told() { grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$trace" >"$log"; }
  fail_told() { told; fail "$@"; }
  in_trace() { kill -0 "$pid" 2>/dev/null || fail_told "the game ended"; grep -q "$1" "$trace"; }
  wait_until 15 in_trace "wl_display@1\.get_registry" || fail_told "not on Wayland within 15 s"
  wait_until 60 in_trace "first window on screen" || fail_told "no window on screen after 60 s"
  grep -q "xdg_toplevel@[0-9]*\.set_title" "$trace" || fail_told "no window of the game on Wayland"
  told
  kill -TERM "$pid"
  ends_cleanly "being asked to end"
  echo "with the X server silent, the game came up on Wayland beside $TAMSEL_DESKTOP_WM"
  exit 0
fi

# ends_saying <what the line names> <environment...>: the game, started with that
# environment and nothing else of the desktop's, ends within 15 s by itself, saying what it
# needs in one line of its own.
ends_saying() {
  local says=$1
  shift
  local named=${*:-nothing named}
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
    XDG_DATA_HOME="$work/share" "$@" "$game" >"$log" 2>&1 &
  pid=$!
  wait_for_exit "$pid" 15 || fail "$named: the game still runs 15 s after it started"
  pid=""
  [ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "$named: the game ended with status $status"
  [ "$(wc -l <"$log")" -eq 1 ] && grep -q "^Tamsel needs an X server or a Wayland" "$log" &&
    grep -q "$says" "$log" || fail "$named: the game did not say in one line that $says"
  echo "$named: $(cat "$log")"
}
mkdir -m 700 "$work/runtime"
ends_saying "DISPLAY=$silent_display did not answer" DISPLAY="$silent_display"
ends_saying "DISPLAY names no X server"
ends_saying "no Wayland compositor is at hand" WAYLAND_DISPLAY=wayland-gone
echo "the game said what it needs where no display answered"
