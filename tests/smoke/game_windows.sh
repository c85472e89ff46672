# Sourced by the smoke checks; $pid is the game's process.
# window_of <width>x<height> <title>: the id of the game's window of that size and title,
# if one shows.
window_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" --name "^$2\$" 2>/dev/null); do
    xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $1\$" && echo "$id" && return 0
  done
  return 1
}
# How many of the game's windows show, its open menus among them.
shown_count() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
