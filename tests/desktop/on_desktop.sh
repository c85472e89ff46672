#!/usr/bin/env bash
# Runs a command on a virtual X display with a real window manager, so that activation,
# focus and stacking happen as on a player's desktop. TAMSEL_DESKTOP_WM names the
# manager: openbox (the default), xfwm4 (run as the Xfce desktop runs it, on a session
# bus of its own with its settings service, whose defaults differ from those it falls
# back to without one), metacity, or twm, which speaks no EWMH; none leaves the display
# without a window manager, as on a bare X server, where the program alone moves the
# keyboard focus. The display, the manager and anything the command left running are
# stopped afterwards.
# In a sanitizer build the reports are written to files and judged once the command
# has ended (sanitizer_verdict.sh): a report fails the run.
# With TAMSEL_ALONE set, the run waits until no other run so marked goes on on this
# machine: ctest keeps a test that runs alone apart from its own run's other tests only,
# and scripts/test runs two ctest side by side.
# Usage: on_desktop.sh <command> [arguments...]; exits with the command's status,
# or 77 (skipped) where Xvfb or the window manager is missing.
set -u
[ $# -ge 1 ] || { echo "usage: on_desktop.sh <command> [arguments...]" >&2; exit 2; }
manager=${TAMSEL_DESKTOP_WM:-openbox}
case "$manager" in
  openbox | metacity | twm | none) needs=("$manager") ;;
  xfwm4) needs=(xfwm4 dbus-run-session xfconf-query) ;;
  mutter) needs=(mutter Xwayland dbus-run-session) ;;
  kwin) needs=(kwin_wayland Xwayland dbus-run-session) ;;
  *) echo "TAMSEL_DESKTOP_WM is openbox, xfwm4, metacity, twm, mutter, kwin or none," \
       "not '$manager'" >&2
     exit 2 ;;
esac
[ "$manager" = none ] && needs=()
case "$manager" in mutter | kwin) compositor=yes ;; *) compositor="" needs+=(Xvfb) ;; esac
for tool in xprop wmctrl "${needs[@]}"; do
  command -v "$tool" >/dev/null || { echo "no $tool here"; exit 77; }
done
if [ -n "${TAMSEL_ALONE:-}" ] && [ -z "${TAMSEL_ALONE_HELD:-}" ]; then
  # Held by flock itself until the run ends, not by the display or anything else started.
  lock=${TMPDIR:-/tmp}/tamsel-alone.lock
  flock -n -o "$lock" true || echo "waiting for another test that runs alone to end"
  TAMSEL_ALONE_HELD=1 exec flock -o "$lock" "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../smoke/game_checks.sh"
work=$(mktemp -d)
xvfb=""
wm=""
hold=""
cleanup() {
  stop_desktop
  rm -rf "$work"
}
trap cleanup EXIT

# Servers started side by side can pick the same free display, and the one that loses
# it goes away after naming it, while the other answers on it: a display counts once
# our server holds its socket and it answers, else a new one starts.
named_or_gone() { [ -s "$work/display" ] || ended "$xvfb"; }
ours() {
  local inode
  for inode in $(awk -v path="@/tmp/.X11-unix/X$(cat "$work/display")" \
    '$8 == path { print $7 }' /proc/net/unix); do
    ls -l "/proc/$xvfb/fd" 2>/dev/null | grep -q "socket:\[$inode\]" && return
  done
  return 1
}
answers_or_gone() {
  { ours && xprop -display ":$(cat "$work/display")" -root >/dev/null 2>&1; } || ended "$xvfb"
}
start_display() {
  rm -f "$work/display"
  # No reset when the last client leaves: on a bare display nothing else holds a
  # connection, and a client that came while the server reset would be refused or hang.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb=$!
  wait_until 30 named_or_gone && wait_until 30 answers_or_gone && ! ended "$xvfb" &&
    export DISPLAY=:$(cat "$work/display")
}
# A configuration of our own, so the player's or the system's does not change the test.
mkdir -p "$work/config/openbox"
printf '%s\n' '<?xml version="1.0"?>' \
  '<openbox_config xmlns="http://openbox.org/3.4/rc"><focus><focusNew>yes</focusNew></focus></openbox_config>' \
  >"$work/config/openbox/rc.xml"
# twm placed where the program asks, not by hand, never grabbing the server, with a font
# every X server has (xfonts-base's).
printf '%s\n' RandomPlacement 'UsePPosition "on"' NoGrabServer 'TitleFont "fixed"' \
  'ResizeFont "fixed"' 'MenuFont "fixed"' 'IconFont "fixed"' 'IconManagerFont "fixed"' \
  >"$work/config/twmrc"
# The manager is up once it has claimed the root window, on a display still ours: an EWMH
# manager names itself there, twm writes its colours there.
claimed() {
  case "$manager" in
    twm) xprop -root _MIT_PRIORITY_COLORS 2>/dev/null | grep -q "=" ;;
    *) xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ;;
  esac
}
managed_or_gone() { claimed || ended "$wm"; }
# Each manager in a process group of its own, which holds what it started (xfwm4's bus and
# settings service), so that all of it ends with it.
start_manager() {
  [ "$manager" = none ] && return
  case "$manager" in
    openbox) set -- openbox --sm-disable ;;
    xfwm4) set -- dbus-run-session -- xfwm4 --replace --compositor=off --sm-client-disable ;;
    metacity) set -- metacity --sm-disable ;;
    twm) set -- twm -f "$work/config/twmrc" ;;
  esac
  XDG_CONFIG_HOME=$work/config setsid "$@" >"$work/wm.log" 2>&1 &
  wm=$!
  wait_until 30 managed_or_gone && ! ended "$wm" && ! ended "$xvfb"
}
group_gone() { ! kill -0 -- "-$1" 2>/dev/null; }
# A compositor outlives the bus it runs under for a moment, and starts the program that
# holds its names in a group of its own: each is waited for, so nothing is left running.
stop_desktop() {
  [ -n "$hold" ] && kill "$hold" 2>/dev/null
  [ -n "$wm" ] && kill -- "-$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  [ -n "$wm" ] && wait_until 30 group_gone "$wm"
  wm="" xvfb="" hold=""
}
# A compositor starts its own Xwayland and names it, with its Wayland display, the key to
# the X display and the session bus, to the program it starts: that one writes them down
# for us, with its own process id, and stays until it is stopped.
# Mutter will not start Xwayland where not everyone may make a socket for an X display: an
# X server started by root with the usual umask leaves the folder so. Root puts back the
# mode every system gives that folder.
x11_sockets_writable() {
  local folder=/tmp/.X11-unix
  [ ! -e "$folder" ] || [ "$(stat -c %a "$folder")" = 1777 ] && return
  [ "$(id -u)" -eq 0 ] && [ "$(stat -c %u "$folder")" -eq 0 ] && chmod 1777 "$folder" && return
  echo "$folder lets not everyone make a socket in it: no Xwayland here"
  exit 77
}
named_by_compositor_or_gone() { [ -s "$work/names" ] || ended "$wm"; }
start_compositor() {
  x11_sockets_writable || return 1
  mkdir -p -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
  rm -f "$work/names"
  cat >"$work/hold" <<HOLD
#!/bin/sh
printf '%s\n' "\$DISPLAY" "\$WAYLAND_DISPLAY" "\${XAUTHORITY:-}" "\$DBUS_SESSION_BUS_ADDRESS" \$\$ \
  >"$work/names.part" &&
  mv "$work/names.part" "$work/names"
exec sleep infinity
HOLD
  chmod +x "$work/hold"
  case "$manager" in
    # Settings in memory: the player's or the system's do not change the test.
    mutter) set -- env GSETTINGS_BACKEND=memory mutter --headless --wayland --sm-disable \
              --virtual-monitor 1600x1000 -- "$work/hold" ;;
    # A copy of kwin_wayland, which does not carry the binary's file capability: the
    # kernel refuses to run that one where the capability is beyond reach (a container).
    kwin) cp "$(command -v kwin_wayland)" "$work/kwin_wayland" &&
            set -- "$work/kwin_wayland" --virtual --xwayland --no-lockscreen --width 1600 \
              --height 1000 "$work/hold" ;;
  esac
  XDG_CONFIG_HOME=$work/config setsid dbus-run-session -- "$@" >"$work/wm.log" 2>&1 &
  wm=$!
  wait_until 60 named_by_compositor_or_gone && ! ended "$wm" || return 1
  { read -r DISPLAY && read -r WAYLAND_DISPLAY && read -r XAUTHORITY &&
    read -r DBUS_SESSION_BUS_ADDRESS && read -r hold; } <"$work/names" || return 1
  export DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS
  wait_until 30 managed_or_gone && ! ended "$wm"
}
start_desktop() {
  if [ -n "$compositor" ]; then start_compositor; else start_display && start_manager; fi
}
for attempt in 1 2 3 4 5; do
  start_desktop && break
  [ "$attempt" -lt 5 ] || { echo "the desktop did not start"; cat "$work/wm.log" 2>/dev/null; exit 1; }
  stop_desktop
done

export QT_QPA_PLATFORM=xcb
# In a sanitizer build, what the desktop's libraries keep for good is not our leak. The
# paths are quoted for the sanitizers, which split their options at spaces.
export LSAN_OPTIONS="suppressions='$here/lsan.supp'${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="log_path='$work/sanitizer'${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
# The desktop is waited for once, at the start: a failure it caused by going away later
# is named, since the command's own messages would not say so.
say_if_desktop_went() {
  [ -n "$xvfb" ] && ended "$xvfb" && echo "the display ended during the run"
  [ -n "$wm" ] && ended "$wm" && { echo "the window manager ended during the run:"; cat "$work/wm.log"; }
}
run() {
  "$@"
  local status=$?
  [ "$status" -eq 0 ] || say_if_desktop_went
  "$here/sanitizer_verdict.sh" "$status" "$work/sanitizer"
}
run "$@"
