#!/usr/bin/env bash
# Plays the real game at random on a virtual desktop with a window manager (or, with
# TAMSEL_DESKTOP_WM=none, on a bare X display): clicks anywhere in the game's windows,
# a few keys and the menus, from the splash on, and what the desktop lets a player do
# with its windows: minimize the window in use, Alt+Tab, and bring a minimized window
# back as a task bar does. After every action it checks what a player relies on:
# - the game runs (File > Exit or a lost game ends it with status 0, and it starts again);
# - while a window of the game shows, one of them holds the keyboard, not the desktop,
#   unless the player minimized the window they were in and has clicked in none since,
#   or rolled a window up into its title bar: where the keyboard goes then is the
#   desktop's to say (xfwm4 leaves it with none when the backdrop goes, and on the title
#   bar of a window rolled up);
# - a message box that shows is on top of the game's windows;
# - the full-screen windows (the start-up's black one, the backdrop) stand behind every
#   other window of the game;
# - a minimized window the player brings back from the desktop comes back on the screen.
# Usage: random_play.sh <tamsel binary> [actions, default 150] [seed, default 1]
# A long run by hand: random_play.sh build/test/app/tamsel 1000 7. Each fault is printed
# with the actions before it; the run fails when there was any.
# Skipped (status 77) where Xvfb, openbox or xdotool is missing.
set -u
game=${1:?usage: random_play.sh <tamsel binary> [actions] [seed]}
actions=${2:-150}
seed=${3:-1}
source "$(dirname "$0")/desktop_game.sh"

# The player's links open nowhere: no browser starts on the test's desktop.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH XDG_DATA_HOME=$work/share

RANDOM=$seed
faults=0
starts=0
history=()
failed=() failing=()
start_game() {
  TAMSEL_SEED=$((seed + starts)) "$game" >>"$log" 2>&1 &
  pid=$!
  starts=$((starts + 1))
}
note() {
  history+=("$*")
  [ "${#history[@]}" -gt 8 ] && history=("${history[@]:1}")
}
# A fault is told once, when it comes about: a check that still fails after the next
# action is the same fault.
fault() {
  local check=$1
  shift
  failing+=("$check")
  [[ " ${failed[*]} " == *" $check "* ]] && return
  faults=$((faults + 1))
  echo "fault after action $action: $*"
  printf '  %s\n' "${history[@]}"
  echo "  on screen, the keyboard on $(xdotool getwindowfocus 2>/dev/null), top first:"
  local id
  for id in $(stacking); do
    xdotool search --onlyvisible --class tamsel 2>/dev/null | grep -qx "$id" || continue
    echo "    $id '$(xdotool getwindowname "$id" 2>/dev/null)'" \
      "$(xwininfo -id "$id" | awk '/^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print w "x" h }')"
  done
}

# What is on screen now: ids of the windows, of the message boxes, of the full-screen
# windows, and whether a menu or tip is open.
screen_size=$(xwininfo -root | awk '/^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print w "x" h }')
survey() {
  windows=() boxes=() full=() popup=no
  local id size x y o
  while read -r id size x y o; do
    [ "$o" = yes ] && { popup=yes; continue; }
    windows+=("$id")
    [ "$size" = 320x138 ] && boxes+=("$id")
    [ "$size" = "$screen_size" ] && full+=("$id")
  done < <(game_windows)
}
keyboard_with_game() {
  [ "$minimized" = yes ] && return 0
  survey
  [ "$popup" = yes ] || [ "${#windows[@]}" -eq 0 ] && return 0
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null)
  [[ " ${windows[*]} " == *" $focus "* ]] || with_rolled_up "$focus"
}
# Whether the keyboard is on a game window rolled up into its title bar, by its button
# the player clicked, or on that title bar: where it goes then is the desktop's to say.
with_rolled_up() {
  local id frame
  for id in $(xdotool search --class tamsel 2>/dev/null); do
    xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_SHADED || continue
    frame=$(xwininfo -id "$id" -tree 2>/dev/null | awk '/Parent window id:/ { print $4 }')
    [ "$1" = "$id" ] && return 0
    [ -n "$frame" ] && [ "$1" = "$((frame))" ] && return 0
  done
  return 1
}
box_in_front() {
  survey
  [ "$popup" = yes ] || [ "${#boxes[@]}" -eq 0 ] && return 0
  [[ " ${boxes[*]} " == *" $(topmost "${windows[*]}") "* ]]
}

full_screen_behind() {
  survey
  [ "$popup" = yes ] && return 0
  local id behind=no
  for id in $(stacking); do
    [[ " ${windows[*]} " == *" $id "* ]] || continue
    if [[ " ${full[*]} " == *" $id "* ]]; then
      behind=yes
    elif [ "$behind" = yes ]; then
      return 1
    fi
  done
}

# The game's minimized windows: decimal ids.
iconic_windows() {
  local id
  for id in $(xdotool search --class tamsel 2>/dev/null); do
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic' && echo "$id"
  done
}
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The desktop's own ways with the game's windows, as a player uses them; none without a
# window manager.
desktop_act() {
  local roll=$1 focus iconic
  if [ "$roll" -lt 22 ]; then
    focus=$(xdotool getwindowfocus 2>/dev/null)
    xdotool search --class tamsel 2>/dev/null | grep -qx "$focus" || { note "no game window to minimize"; return; }
    note "minimize '$(xdotool getwindowname "$focus" 2>/dev/null)'"
    minimized=yes
    xdotool windowminimize "$focus" 2>/dev/null
  elif [ "$roll" -lt 25 ]; then
    note "alt+Tab"
    xdotool key alt+Tab
  else
    mapfile -t iconic < <(iconic_windows)
    [ "${#iconic[@]}" -gt 0 ] || { note "nothing minimized"; return; }
    restored=${iconic[RANDOM % ${#iconic[@]}]}
    note "restore '$(xdotool getwindowname "$restored" 2>/dev/null)' from the task bar"
    xdotool windowactivate "$restored" 2>/dev/null
  fi
}

act() {
  local roll=$((RANDOM % 100)) picked id size x y o w h px py
  restored=""
  if [ "$roll" -ge 18 ] && [ "$roll" -lt 28 ] && [ "${TAMSEL_DESKTOP_WM:-openbox}" != none ]; then
    desktop_act "$roll"
    return
  fi
  if [ "$roll" -lt 8 ]; then
    local menus=(f v h)
    local menu=${menus[RANDOM % 3]}
    note "alt+$menu"
    xdotool key "alt+$menu"
    return
  fi
  if [ "$roll" -lt 18 ]; then
    local keys=(Return Escape space Tab Down Up Right)
    local key=${keys[RANDOM % ${#keys[@]}]}
    note "key $key on $(xdotool getwindowfocus getwindowname 2>/dev/null)"
    xdotool key "$key"
    return
  fi
  mapfile -t shown < <(game_windows)
  [ "${#shown[@]}" -gt 0 ] || { note "nothing to click"; return; }
  picked=${shown[RANDOM % ${#shown[@]}]}
  read -r id size x y o <<<"$picked"
  w=${size%x*} h=${size#*x}
  px=$((RANDOM % w)) py=$((RANDOM % h))
  minimized=no
  note "click $px,$py in '$(xdotool getwindowname "$id" 2>/dev/null)' $size"
  xdotool mousemove $((x + px)) $((y + py)) click 1
}

minimized=no
start_game
for action in $(seq "$actions"); do
  failed=("${failing[@]}") failing=()
  act
  # The player's pace: an action lands before the next one comes.
  sleep 0.15
  if ! kill -0 "$pid" 2>/dev/null; then
    wait_for_exit "$pid" 1
    [ "$status" -eq 0 ] || fault ended "the game ended with status $status"
    note "the game ended; started again"
    start_game
    continue
  fi
  # Each check may take up to 10 s to hold: a slow game gets there, a fault stays.
  wait_until 10 keyboard_with_game ||
    fault keyboard "the keyboard is on $(xdotool getwindowfocus 2>/dev/null || echo none), not a game window"
  wait_until 10 box_in_front || fault box "a message box is not on top"
  wait_until 10 full_screen_behind || fault behind "a window is behind a full-screen one"
  [ -z "$restored" ] || wait_until 10 viewable "$restored" ||
    fault restore "the window brought back from the task bar is not on the screen"
  [ $((action % 100)) -ne 0 ] || echo "$action actions, $faults faults"
done
kill "$pid" 2>/dev/null
wait_for_exit "$pid" 30
pid=""
echo "random play: $actions actions, seed $seed, $starts games, $faults faults"
[ "$faults" -eq 0 ]
