#!/usr/bin/env bash
# Plays the real game on a virtual desktop with a window manager (or, with
# TAMSEL_DESKTOP_WM=none, on a bare X display), as a new player would:
# the splash, a new game from the dialog, the loan notice, the codes window, a save,
# File > New Game and a second game, File > Open Game and the load, a click on the load
# message, then File > Exit through the advert. Passes when the game ends with status 0
# and left no sanitizer report. Skipped (status 77) where Xvfb, openbox or xdotool
# is missing. TAMSEL_ROUTE_SHOTS=<dir> keeps a screenshot of every step there.
set -u
game=${1:?usage: desktop_route.sh <tamsel binary>}
source "$(dirname "$0")/desktop_game.sh"
started=$(date +%s%N)

# A screenshot of the whole desktop to <path without extension>, where a tool for it is
# installed; prints the file written.
shoot() {
  if command -v import >/dev/null; then
    import -window root "$1.png" 2>/dev/null && echo "$1.png"
  elif command -v xwd >/dev/null; then
    xwd -root -silent >"$1.xwd" 2>/dev/null && echo "$1.xwd"
  fi
}
check_name="desktop route"
after_failure() {
  local shot
  shot=$(shoot "${TAMSEL_ROUTE_SHOTS:-${TMPDIR:-/tmp}}/tamsel-route-failure")
  [ -n "$shot" ] && echo "--- the desktop at the failure: $shot"
}
step() {
  echo "$(( ($(date +%s%N) - started) / 1000000 )) ms: $*"
  kill -0 "$pid" 2>/dev/null || fail "the game ended before: $*"
  [ -z "${TAMSEL_ROUTE_SHOTS:-}" ] && return 0
  mkdir -p "$TAMSEL_ROUTE_SHOTS"
  shots=$((shots + 1))
  shoot "$TAMSEL_ROUTE_SHOTS/$(printf '%02d' "$shots")-${*// /-}" >/dev/null
}
shots=0

# Whether the game's window of that size (and title) shows; sets win, wx and wy to it.
spotted() {
  local found
  found=$(find_window "$@") || return 1
  read -r win wx wy <<<"$found"
}
# The route's patience: each wait up to 30 s (a sanitized game on a busy machine is slow),
# all of them together up to 300 s, so a slow route fails saying where it was well before
# ctest's limit cuts it off.
route_deadline=$((SECONDS + 300))
patience() {
  local left=$((route_deadline - SECONDS))
  [ "$left" -gt 0 ] || left=0
  echo $((left < 30 ? left : 30))
}
# Waits for that window, and sets win, wx and wy to it.
await() {
  wait_until "$(patience)" running spotted "$@" ||
    fail "no ${2:-game} window of $1 came up; on screen: $(game_windows | tr '\n' ';')"
}
# Waits until the command succeeds, or fails the route saying what it waited for.
await_that() {
  local what=$1
  shift
  wait_until "$(patience)" "$@" || fail "$what"
}
not() { ! "$@"; }
shows() { find_window "$@" >/dev/null; }
shows_id() { xdotool search --onlyvisible --class tamsel 2>/dev/null | grep -qx "$1"; }
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Waits until that window shows no more.
gone() { await_that "the ${2:-game} window of $1 did not go away" not shows "$@"; }
# Waits until the window of that id shows no more.
gone_id() { await_that "the window $1 did not go away" not shows_id "$1"; }
# Waits until the window found last has the keyboard, so that what is typed reaches it.
has_keyboard() { await_that "the window $win did not get the keyboard" focused "$win"; }
# A click at a place inside the window found last, in its own coordinates. What it
# brings about, the route waits for.
click() {
  xdotool mousemove $((wx + $1)) $((wy + $2)) click 1
}
# Brings the window found last to the front and gives it the keyboard: through the
# window manager, or on a bare display as a player does, with a click on a place of
# the window where nothing reacts (x y in its own coordinates).
activate() {
  if [ "${TAMSEL_DESKTOP_WM:-}" = none ]; then
    click "$1" "$2"
  else
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
  fi
  has_keyboard
}
# A menu of the backdrop by its underlined letter, then, once it is open, an entry by its own.
menu() {
  local before
  before=$(shown_count)
  xdotool key "alt+$1"
  await_that "the menu $1 did not open" more_shown_than "$before"
  xdotool key "$2"
}

# The game's sizes: the dialogs and windows keep the sizes they were drawn at.
readonly NEWGAME=380x380 MAIN=800x600 LOAN=360x236 CODES=420x220 SAVES=420x270 MESSAGE=320x138 \
  LAB=640x430 ADVERT=450x311

export XDG_DATA_HOME=$work/share TAMSEL_SEED=37 TAMSEL_TRACE_STARTUP=1
"$game" >"$log" 2>&1 &
pid=$!

# The splash hands over by itself after 5 s; a click on it, away from where the dialog
# comes up, hands over at once.
await 450x310 Tamsel
step "splash"
click 10 10
await "$NEWGAME" Tamsel
step "new-game dialog"
activate 190 300
# Keys go to the control that has the focus, not the one under the pointer.
xdotool mousemove 0 1023
# From the first option: the level (Intermediate by the arrow), the budget, the name, and
# the New Game button.
xdotool key Tab Down Tab Tab
xdotool type --delay 20 Route
xdotool key Tab space
await "$LOAN" Loan
step "first game started with its loan notice"
click 303 210
gone "$LOAN" Loan

await "$MAIN"
activate 400 585
menu v c
await "$CODES" Codes
step "codes window"
click 355 190
gone "$CODES" Codes

menu f s
await "$SAVES"
step "saved-games window"
click 311 107
has_keyboard
xdotool type --delay 20 Route
click 265 164
await "$MESSAGE"
step "game saved message"
click 160 69
gone "$MESSAGE"
[ -s "$XDG_DATA_HOME/tamsel/Route.txt" ] || fail "the save wrote no Route.txt"
await "$SAVES"
click 357 240
gone "$SAVES"

await "$MAIN"
activate 400 585
menu f n
await "$NEWGAME" Tamsel
step "new-game dialog again"
activate 190 300
xdotool key Tab Tab Tab Tab space
await "$LOAN" Loan
step "second game started"
click 303 210
gone "$LOAN" Loan

await "$MAIN"
activate 400 585
menu f o
await "$SAVES"
step "saved-games window for the load"
click 100 107
click 357 164
# The load message comes first, and the ordinary box's "no plants growing" after it, each
# a window of its own; a click on each once it is in front.
for box in "the load message" "the message after it"; do
  await "$MESSAGE"
  step "$box"
  click 160 69
  gone_id "$win"
done
gone "$MESSAGE"
# A load that worked has put the saved-games window away.
gone "$SAVES"

await "$MAIN"
step "loaded game"
activate 400 585
# A refusal in the breeding lab puts up a box; a click on the lab beside it cannot sink
# the box behind the lab. Clicked away, the box stays away, over the exit advert too.
menu v b
await "$LAB" "Breeding Lab"
click 487 262
await "$MESSAGE"
read -r box _ <<<"$(find_window "$MESSAGE")"
await "$LAB" "Breeding Lab"
click 560 400
step "a click on the lab beside the box"
on_top() { [ "$(topmost)" = "$1" ]; }
await_that "the message box sank behind the breeding lab" on_top "$box"
await "$MESSAGE"
click 160 69
gone "$MESSAGE"
await "$MAIN"
activate 400 585
menu f e
step "exit advert"
await "$ADVERT"
find_window "$MESSAGE" >/dev/null && fail "a dismissed message box came back over the exit advert"
ends_cleanly "File > Exit"
echo "desktop route passed in $(( ($(date +%s%N) - started) / 1000000 )) ms"
