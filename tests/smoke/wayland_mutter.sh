#!/usr/bin/env bash
# Plays the game natively on Wayland (QT_QPA_PLATFORM=wayland) under a headless mutter,
# pressing and typing through the compositor as the seat would (mutter_seat, mutter's
# remote-desktop service), and reads what the compositor did and what the game asked of it
# from the game's own WAYLAND_DEBUG trace. Mutter tells a program nothing of where its
# windows stand: a window is found by moving the pointer over the screen until the game
# hears it come into that window, which finds only a window the player can see there.
# - the new-game dialog, after a click on the splash, holds the keyboard;
# - Alt and a letter in the main window open the backdrop's menu, and Escape gives the
#   keyboard back to the main window;
# - the main window the player minimized comes back at a click on the backdrop;
# - the box a load brings up is on the screen, over the other windows where it stands;
# - the game never asks to activate a window kept behind the others, in the whole run.
# The game draws no title bars here: what it tells the compositor of each window's size is
# the window's own.
# Skipped (77) where mutter, dbus-run-session or dbus-send is missing, or without
# mutter_seat (built only where GIO is).
# Usage: wayland_mutter.sh <tamsel binary> [<mutter_seat binary>]
set -u
game=${1:?usage: wayland_mutter.sh <tamsel binary> [<mutter_seat binary>]}
seat=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
for tool in mutter dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || { echo "no $tool here"; exit 77; }
done
[ -x "$seat" ] || { echo "no mutter_seat built here (GIO missing)"; exit 77; }
# A session bus of its own, for the compositor's remote-desktop service.
[ -n "${TAMSEL_WAYLAND_BUS:-}" ] || TAMSEL_WAYLAND_BUS=1 exec dbus-run-session -- "$0" "$@"

source "$here/game_checks.sh"
source "$here/wayland_trace.sh"
check_name="native Wayland under mutter"
started=$(date +%s%N)
work=$(mktemp -d)
trace=$work/trace.log  # the game's output and its Wayland trace
log=$work/game.log     # the game's output alone, shown on a failure
mutter_log=$work/mutter.log
pid=""
mutter=""
seat_pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$seat_pid" ] && kill "$seat_pid" 2>/dev/null
  [ -n "$mutter" ] && kill "$mutter" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
after_failure() {
  echo "--- the game's windows (surface, size): $(surfaces | tr '\n' ' ')"
  echo "--- the keyboard is on surface: $(keyboard_surface)"
  echo "--- the end of its Wayland trace:"
  tail -40 "$trace"
}
fail_here() {
  grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$trace" >"$log"
  fail "$@"
}

export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=tamsel-mutter-$$
unset DISPLAY
# Settings in memory: the player's or the system's do not change the test.
GSETTINGS_BACKEND=memory mutter --headless --wayland --no-x11 --sm-disable \
  --wayland-display "$WAYLAND_DISPLAY" --virtual-monitor 1600x1000 >"$mutter_log" 2>&1 &
mutter=$!
mutter_answers() {
  kill -0 "$mutter" 2>/dev/null || fail_here "mutter ended: $(tail -5 "$mutter_log")"
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] &&
    dbus-send --session --print-reply --dest=org.gnome.Mutter.RemoteDesktop \
      /org/gnome/Mutter/RemoteDesktop org.freedesktop.DBus.Introspectable.Introspect \
      >/dev/null 2>&1
}
wait_until 90 mutter_answers || fail_here "mutter did not come up: $(tail -5 "$mutter_log")"

# The seat's pointer and keyboard, for the whole check: the compositor ends the session
# with the client that started it.
coproc SEAT { "$seat" 2>"$work/seat.log"; }
seat_pid=$SEAT_PID
# Asks mutter_seat for a motion, a click or keys, and waits until the compositor has them.
seat_does() {
  local answer
  echo "$*" >&"${SEAT[1]}"
  read -r -t 30 answer <&"${SEAT[0]}" ||
    fail_here "mutter_seat did not answer: $(cat "$work/seat.log")"
  [ "$answer" = "done" ] || fail_here "mutter_seat refused: $* ($(cat "$work/seat.log"))"
}
keys() { seat_does key "$@"; }

# The pointer as the game last heard of it: <places heard> <surface or nothing> <x> <y>, the
# place in that surface's own coordinates.
pointer_now() {
  grep -a -E 'wl_pointer@[0-9]+\.(enter|leave|motion)\(' "$trace" | awk '
    match($0, /\.enter\([0-9]+, wl_surface@[0-9]+, [-0-9.]+, [-0-9.]+/) {
      split(substr($0, RSTART, RLENGTH), f, /@|, /); heard++; s = f[3]; x = f[4]; y = f[5] }
    match($0, /\.motion\([0-9]+, [-0-9.]+, [-0-9.]+/) {
      split(substr($0, RSTART, RLENGTH), f, /, /); heard++; x = f[2]; y = f[3] }
    /\.leave\(/ { s = "" }
    END { printf "%d %s %d %d\n", heard, s == "" ? "-" : s, x, y }'
}
heard=0 under="" at_x=0 at_y=0
# Reads the pointer anew into $heard, $under, $at_x and $at_y.
read_pointer() { read -r heard under at_x at_y <<<"$(pointer_now)"; }
heard_past() { read_pointer && [ "$heard" -gt "$1" ]; }
# Moves the pointer by so much, and waits until the game hears where it is.
move_by() {
  local before=$heard
  seat_does move "$1" "$2"
  wait_until 10 heard_past "$before" || fail_here "the game heard nothing of the pointer's motion"
}
readonly STEP=100 WIDE=1600 HIGH=1000
# Leaves the pointer in the game's window of that size, where the player sees it, going
# over the screen row by row; fails (1) where the window shows nowhere.
find_window() {
  local target x=50 y=50 way=$STEP
  target=$(surface_of "$1")
  [ -n "$target" ] || return 1
  read_pointer
  seat_does point "$x" "$y"
  # The pointer goes by the screen's corner to that point: both places heard.
  wait_until 10 heard_past $((heard + 1))
  while [ "$under" != "$target" ]; do
    if [ $((x + way)) -lt 0 ] || [ $((x + way)) -ge "$WIDE" ]; then
      [ $((y + STEP)) -lt "$HIGH" ] || return 1
      y=$((y + STEP)) way=$((-way))
      move_by 0 "$STEP"
    else
      x=$((x + way))
      move_by "$way" 0
    fi
  done
}
# A click at a place of the game's window of that size, in its own coordinates.
click() {
  find_window "$1" || fail_here "the window of $1 is nowhere on the screen"
  move_by $(($2 - at_x)) $(($3 - at_y))
  [ "$under" = "$(surface_of "$1")" ] || fail_here "the pointer left the window of $1 on its way"
  seat_does press
}
await() { wait_until 60 running "$@" || fail_here "waited in vain for: $*"; }

readonly SPLASH=450x310 NEWGAME=380x380 MAIN=800x600 LOAN=360x236 SAVES=420x270 \
  MESSAGE=320x138 BACKDROP=1600x1000
readonly TAB=15 DOWN=108 SPACE=57 R=19 O=24 U=22 T=20 E=18 S=31 ALT=56 F=33 ESC=1 SUPER=125 \
  H=35

XDG_DATA_HOME=$work/share TAMSEL_SEED=37 QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$game" >"$trace" 2>&1 &
pid=$!

# The splash hands over at a click; the new-game dialog that comes up then takes the
# keyboard, and what is typed: the level, a name, and its New Game button.
await shows "$SPLASH"
click "$SPLASH" 10 10
wait_until 30 running holds_keyboard "$NEWGAME" ||
  fail_here "the new-game dialog came up without the keyboard"
await activations_out
keys $TAB $DOWN $TAB $TAB $R $O $U $T $E $TAB $SPACE
await shows "$LOAN"
await shows "$MAIN"
click "$LOAN" 303 210
await not shows "$LOAN"

# Alt+F in the main window opens the backdrop's File menu; Escape closes it and gives the
# keyboard back to the main window, not to the backdrop that holds the menu bar.
click "$MAIN" 400 585
await holds_keyboard "$MAIN"
await activations_out
menu_from=$(trace_line)
seat_does chord $ALT $F
await menu_up "$menu_from"
keys $ESC
await since "$menu_from" "$menu\.destroy()"
await activations_out
wait_until 10 running holds_keyboard "$MAIN" ||
  fail_here "Escape from the menu left the keyboard on surface $(keyboard_surface)," \
    "not the main window"

# The player minimizes the main window (mutter's Super+H); a click on the backdrop hands it
# the keyboard again, by the backdrop's rule, and mutter, which grants an ask that follows
# the player's click, brings it back.
seat_does chord $SUPER $H
await not holds_keyboard "$MAIN"
click "$BACKDROP" 100 950
wait_until 30 running holds_keyboard "$MAIN" ||
  fail_here "a click on the backdrop did not bring the minimized main window back"
find_window "$MAIN" || fail_here "the main window brought back is nowhere on the screen"

# A save, by the File menu's Save Game, under a name typed in the saved-games window.
seat_does chord $ALT $F
keys $S
await shows "$SAVES"
click "$SAVES" 311 107
keys $R $O $U $T $E
click "$SAVES" 265 164
await shows "$MESSAGE"
click "$MESSAGE" 160 69
await not shows "$MESSAGE"
click "$SAVES" 357 240
await not shows "$SAVES"

# The load, by File > Open Game: the saved-games window goes at once, and the box the load
# brings up is on the screen, where the player sees it.
click "$MAIN" 400 585
seat_does chord $ALT $F
keys $O
await shows "$SAVES"
click "$SAVES" 100 107
click "$SAVES" 357 164
await shows "$MESSAGE"
find_window "$MESSAGE" || fail_here "the load's box is nowhere on the screen the player sees"

# Every activation the game asked for in the whole run: none of a window kept behind.
[ -z "$(asked_behind 1)" ] ||
  fail_here "the game asked to activate a window kept behind: $(asked_behind 1)"

echo "native Wayland check under mutter passed in $(( ($(date +%s%N) - started) / 1000000 )) ms"
