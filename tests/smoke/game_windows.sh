# Sourced by the smoke checks that run the game on an X display, one game to a display,
# and look for its windows with xdotool and xwininfo.

# The game's windows on screen, one line each: id, width x height, x, y of the client on
# the screen (xwininfo's; xdotool's position is off by the frame under some managers),
# and "yes" for a menu or a tip, which the window manager does not stack.
game_windows() {
  local id
  for id in $(xdotool search --onlyvisible --class tamsel 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
      /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
      /^ *Width/ { w = $NF } /^ *Height/ { h = $NF }
      /Override Redirect State/ { o = $NF }
      END { if (w) print id, w "x" h, x, y, o }'
  done
}
# find_window <width>x<height> [title]: the game's window of that size (and title, when
# given), if it shows: id x y.
find_window() {
  local size=$1 title=${2:-} id shown x y
  while read -r id shown x y _; do
    [ "$shown" = "$size" ] || continue
    [ -z "$title" ] || [ "$(xdotool getwindowname "$id")" = "$title" ] || continue
    echo "$id $x $y"
    return 0
  done < <(game_windows)
  return 1
}
# window_of <width>x<height> [title]: the id of that window, if it shows.
window_of() {
  local found
  found=$(find_window "$@") || return 1
  echo "${found%% *}"
}
# How many of the game's windows show, its open menus among them.
shown_count() { xdotool search --onlyvisible --class tamsel 2>/dev/null | wc -l; }
more_shown_than() { [ "$(shown_count)" -gt "$1" ]; }
# The desktop's windows, top first, in decimal: the window manager's stacking, or on a
# bare display the X server's, whose list of the root's children starts at the top.
stacking() {
  local stacked id
  stacked=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*' | tac)
  [ -n "$stacked" ] || stacked=$(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*')
  for id in $stacked; do echo $((id)); done
}
# topmost [ids]: the one of those windows (decimal ids, the game's shown ones by default)
# that is on top of the others.
topmost() {
  local shown id
  shown=" ${1:-$(xdotool search --onlyvisible --class tamsel 2>/dev/null | tr '\n' ' ')} "
  for id in $(stacking); do
    [[ "$shown" == *" $id "* ]] && { echo "$id"; return; }
  done
}
