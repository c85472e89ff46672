# Sourced first by the smoke checks that drive the game on a virtual desktop with
# xdotool. Skips the check (77) where xdotool or xwininfo is missing, runs it again
# inside on_desktop.sh, which starts the display and the window manager, and there
# gives it wait_for_exit.sh, game_work.sh and a list of the game's windows.
here=$(cd "$(dirname "$0")" && pwd)
command -v xdotool >/dev/null && command -v xwininfo >/dev/null ||
  { echo "no xdotool or xwininfo here"; exit 77; }
if [ -z "${TAMSEL_SMOKE_ON_DESKTOP:-}" ]; then
  TAMSEL_SMOKE_ON_DESKTOP=1 exec "$here/../desktop/on_desktop.sh" "$0" "$@"
fi
source "$here/wait_for_exit.sh"
source "$here/game_work.sh"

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
