#!/usr/bin/env bash
# Plays the game natively on Wayland (QT_QPA_PLATFORM=wayland) under a headless
# kwin_wayland, pressing and typing through the compositor as the seat would (fake_seat,
# KWin's fake-input protocol), and reads the stacking from the compositor (a KWin script
# loaded over D-Bus) and what the game asked of it from its own WAYLAND_DEBUG trace:
# - the loan window and a step's box stay over the main window when the player clicks it;
# - a click on the backdrop leaves every other window of the game over it;
# - Alt and a letter in the main window open the backdrop's menu without raising the
#   backdrop, and Escape leaves the keyboard with the main window;
# - the game never asks to activate a window kept behind the others, whichever window holds
#   the keyboard, in the whole run.
# Skipped (77) where kwin_wayland, dbus-run-session or dbus-send is missing, or without
# fake_seat (built only where wayland-scanner and KWin's protocol files are).
# Usage: wayland_native.sh <tamsel binary> [<fake_seat binary>]
set -u
game=${1:?usage: wayland_native.sh <tamsel binary> [<fake_seat binary>]}
seat=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
for tool in kwin_wayland dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || { echo "no $tool here"; exit 77; }
done
[ -x "$seat" ] || { echo "no fake_seat built here (wayland-scanner or KWin's protocols missing)"; exit 77; }
# A session bus of its own, for KWin's scripting.
[ -n "${TAMSEL_WAYLAND_BUS:-}" ] || TAMSEL_WAYLAND_BUS=1 exec dbus-run-session -- "$0" "$@"

source "$here/game_checks.sh"
source "$here/wayland_trace.sh"
check_name="native Wayland"
started=$(date +%s%N)
work=$(mktemp -d)
trace=$work/trace.log  # the game's output and its Wayland trace
log=$work/game.log     # the game's output alone, shown on a failure
kwin_log=$work/kwin.log
pid=""
kwin=""
seat_pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$seat_pid" ] && kill "$seat_pid" 2>/dev/null
  [ -n "$kwin" ] && kill "$kwin" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
after_failure() {
  echo "--- the game's windows, bottom to top (size:x:y:active): $(stack_now)"
  echo "--- the end of its Wayland trace:"
  tail -40 "$trace"
}
fail_here() {
  grep -v -E '^\[ *[0-9]+\.[0-9]+\] ' "$trace" >"$log"
  fail "$@"
}

# kwin_wayland carries a file capability, which a container refuses to root: a copy
# carries none. The compositor lets only trusted programs fake input; this one is the
# test's own.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=tamsel-wayland-$$
unset DISPLAY
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$work/kwin_wayland" --virtual --width 1600 --height 1000 \
  --no-lockscreen --no-global-shortcuts --socket "$WAYLAND_DISPLAY" >"$kwin_log" 2>&1 &
kwin=$!
kwin_answers() {
  kill -0 "$kwin" 2>/dev/null || fail_here "kwin_wayland ended: $(tail -5 "$kwin_log")"
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] &&
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
      org.freedesktop.DBus.Introspectable.Introspect >/dev/null 2>&1
}
wait_until 90 kwin_answers || fail_here "kwin_wayland did not come up: $(tail -5 "$kwin_log")"

# Runs a script in the compositor, over D-Bus, that leaves what it answers in `answer`,
# and prints that answer: the compositor prints it tagged, so that an answer is never
# taken for a later one.
scripts=0
in_kwin() {
  scripts=$((scripts + 1))
  # Counted here, in a subshell of the caller's, and made unique by the clock.
  local tag id script
  tag="tamsel-script-$scripts-$(date +%s%N)"
  script="$work/$tag.js"
  printf '%s\nprint("%s " + answer + " .");\n' "$1" "$tag" >"$script"
  id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.loadScript "string:$script" "string:$tag" | awk '/int32/ { print $2 }')
  [ -n "$id" ] || return 1
  dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null
  printed() { grep -q "$tag " "$kwin_log"; }
  wait_until 30 printed || return 1
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.unloadScript "string:$tag" >/dev/null
  grep "$tag " "$kwin_log" | tail -1 | sed "s/.*$tag //; s/ \.$//"
}
# The game's windows as the compositor stacks them, bottom to top, one word each:
# <width>x<height>:<x>:<y>:<1 if it holds the keyboard>.
stack_now() {
  in_kwin "const answer = workspace.clientList().filter(w => w.pid == $pid)
    .sort((a, b) => a.stackingOrder - b.stackingOrder)
    .map(w => { const g = w.bufferGeometry;
                return g.width + 'x' + g.height + ':' + g.x + ':' + g.y + ':' + (w.active ? 1 : 0); })
    .join(' ');"
}
# The desktop gives the game's window of that size the keyboard, as Alt+Tab or the task
# bar does.
desktop_activates() {
  local width=${1%x*} height=${1#*x}
  in_kwin "const answer = workspace.clientList().filter(w => w.pid == $pid &&
      w.bufferGeometry.width == $width && w.bufferGeometry.height == $height)
    .map(w => { workspace.activeClient = w; return 'asked'; }).join(' ');" | grep -q asked
}
stack=""
# Reads the stack anew into $stack.
restack() { stack=$(stack_now); }
# The word of the window of that size in $stack, if it shows.
window() { tr ' ' '\n' <<<"$stack" | grep -m1 "^$1:"; }
shows() { restack && [ -n "$(window "$1")" ]; }
active() { restack && window "$1" | grep -q ':1$'; }
ready_to_type() { activations_out && active "$1" && activations_out; }
# Whether the window of size $1 stands over the one of size $2 in $stack.
over() {
  local rank=0 word above=-1 below=-1
  for word in $stack; do
    rank=$((rank + 1))
    case "$word" in "$1":*) above=$rank ;; "$2":*) below=$rank ;; esac
  done
  [ "$above" -gt 0 ] && [ "$below" -gt 0 ] && [ "$above" -gt "$below" ]
}
await() { wait_until 60 running "$@" || fail_here "waited in vain for: $*; the stack: $stack"; }
# The seat's pointer and keyboard, faked for the whole check: the compositor takes the
# pointer away with the last client faking one, and the clicks the game has not read yet
# with it.
coproc SEAT { "$seat" 2>"$work/seat.log"; }
seat_pid=$SEAT_PID
# Asks fake_seat for a click or keys, and waits until the compositor has them.
seat_does() {
  local answer
  echo "$*" >&"${SEAT[1]}"
  read -r -t 30 answer <&"${SEAT[0]}" || fail_here "fake_seat did not answer: $(cat "$work/seat.log")"
  [ "$answer" = "done" ] || fail_here "fake_seat refused: $*"
}
# A click at a place of the window of that size, in its own coordinates.
click() {
  local x y
  IFS=: read -r _ x y _ <<<"$(window "$1")"
  seat_does click $((x + $2)) $((y + $3))
}
keys() { seat_does key "$@"; }
# A click at a place of the window of that size, in its own coordinates, once the
# compositor has given that window the keyboard and the game's asks that followed (a box
# over it takes the keyboard back, as on X; a click on the backdrop hands it to the main
# window) are answered.
click_settled() {
  local from
  from=$(trace_line)
  click "$@"
  await since "$from" "wl_keyboard@[0-9]*\.enter([0-9]*, wl_surface@$(surface_of "$1")"
  await activations_out
  restack
}

readonly SPLASH=450x310 NEWGAME=380x380 MAIN=800x600 LOAN=360x236 MESSAGE=320x138 \
  BACKDROP=1600x1000
readonly TAB=15 DOWN=108 SPACE=57 R=19 O=24 U=22 T=20 E=18 ALT=56 F=33 ESC=1

XDG_DATA_HOME=$work/share TAMSEL_SEED=37 QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  "$game" >"$trace" 2>&1 &
pid=$!

# The splash hands over at a click; the new-game dialog takes what is typed once it holds
# the keyboard: the level, a name, and its New Game button.
await shows "$SPLASH"
click "$SPLASH" 10 10
await ready_to_type "$NEWGAME"
keys $TAB $DOWN $TAB $TAB $R $O $U $T $E $TAB $SPACE
await shows "$LOAN"
await shows "$MAIN"

# A click on a bare place of the main window: the compositor raises it, and the loan
# window the game waits on stays over it.
click_settled "$MAIN" 400 585
over "$LOAN" "$MAIN" || fail_here "the loan window sank behind the clicked main window: $stack"

# Closed, the loan window lets a step with no plants growing put up its box, which a click
# on the main window leaves over it too.
await shows "$LOAN"
click "$LOAN" 303 210
await not shows "$LOAN"
click "$MAIN" 694 109
await shows "$MESSAGE"
click_settled "$MAIN" 400 585
over "$MESSAGE" "$MAIN" || fail_here "the step's box sank behind the clicked main window: $stack"

# A click on a bare place of the backdrop: it takes the keyboard, and every other window of
# the game stays over it.
click_settled "$BACKDROP" 100 950
for size in "$MAIN" "$MESSAGE"; do
  over "$size" "$BACKDROP" || fail_here "the window of $size sank behind the backdrop: $stack"
done

# The player picks the box through the desktop: the game leaves it the keyboard, asking
# no activation of another window to hand the keyboard back.
picked_from=$(trace_line)
desktop_activates "$MESSAGE" || fail_here "the compositor found no box to activate"
await active "$MESSAGE"
await activations_out
# The activations the game asked for since the pick, of a window other than the box.
asked_over_pick() {
  local box
  box=$(surface_of "$MESSAGE")
  tail -n +"$picked_from" "$trace" |
    grep -o 'xdg_activation_v1@[0-9]*\.activate("[^"]*", wl_surface@[0-9]*)' |
    grep -v "wl_surface@$box)"
}
[ -z "$(asked_over_pick)" ] ||
  fail_here "the game asked to activate another window over the box the player picked:" \
    "$(asked_over_pick)"
click "$MESSAGE" 160 69
await not shows "$MESSAGE"

# Alt+F in the main window opens the backdrop's File menu: the game hands the backdrop the
# keyboard while the main window holds it, and must not ask the compositor to activate it,
# which would raise it over every window of the game. Escape closes the menu and leaves
# the keyboard with the main window.
click "$MAIN" 400 585
await ready_to_type "$MAIN"
menu_from=$(trace_line)
seat_does chord $ALT $F
await menu_up "$menu_from"
await activations_out
[ -z "$(asked_behind "$menu_from")" ] ||
  fail_here "the game asked to activate the backdrop for its menu: $(asked_behind "$menu_from")"
restack
over "$MAIN" "$BACKDROP" || fail_here "the backdrop came over the main window with its menu: $stack"
keys $ESC
await since "$menu_from" "$menu\.destroy()"
await active "$MAIN"
over "$MAIN" "$BACKDROP" || fail_here "the backdrop stands over the main window after its menu: $stack"

# Every activation the game asked for, read from its trace: none for a window kept behind
# the others (one asked to be maximized or full-screen, the backdrop and the start-up window).
[ -z "$(asked_behind 1)" ] ||
  fail_here "the game asked to activate a window kept behind: $(asked_behind 1)"

echo "native Wayland check passed in $(( ($(date +%s%N) - started) / 1000000 )) ms"
