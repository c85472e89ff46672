#!/usr/bin/env bash
# Starts the real game as a Wayland session of GNOME (TAMSEL_DESKTOP_WM=mutter) or of KDE
# (kwin) starts a program: QT_QPA_PLATFORM unset, XDG_SESSION_TYPE=wayland, the desktop
# named, WAYLAND_DISPLAY and DISPLAY (the compositor's Xwayland) set. The game comes up as
# an X client: its first window is on the X display. Skipped (77) where the compositor,
# Xwayland or xdotool is missing.
set -u
game=${1:?usage: wayland_session.sh <tamsel binary>}
case "${TAMSEL_DESKTOP_WM:-}" in
  mutter) desktop=GNOME ;;
  kwin) desktop=KDE ;;
  *) echo "TAMSEL_DESKTOP_WM is mutter or kwin, not '${TAMSEL_DESKTOP_WM:-}'" >&2; exit 2 ;;
esac
source "$(dirname "$0")/desktop_game.sh"
check_name="start in a Wayland session of $desktop"

[ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ] || fail "the session names no Wayland or no X display"
env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP="$desktop" \
  XDG_DATA_HOME="$work/share" TAMSEL_TRACE_STARTUP=1 "$game" >"$log" 2>&1 &
pid=$!
first_window() { running grep -q "first window on screen" "$log"; }
wait_until 60 first_window || fail "no window on screen after 60 s"
# Up on the screen by now, wherever it went; on X only if the game chose X.
on_x() { [ -n "$(xdotool search --onlyvisible --class tamsel 2>/dev/null)" ]; }
wait_until 30 running on_x || fail "the game's window is not on the X display: it did not come up on Xwayland"
kill -TERM "$pid"
ends_cleanly "being asked to end"
echo "the game came up on Xwayland in a Wayland session of $desktop"
