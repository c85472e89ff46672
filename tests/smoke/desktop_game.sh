# Sourced first by the smoke checks that drive the game on a virtual desktop with
# xdotool. Skips the check (77) where xdotool or xwininfo is missing, runs it again
# inside on_desktop.sh, which starts the display and the window manager and judges the
# sanitizers' reports once the check has ended, and there gives it game_checks.sh,
# game_work.sh and game_windows.sh.
here=$(cd "$(dirname "$0")" && pwd)
command -v xdotool >/dev/null && command -v xwininfo >/dev/null ||
  { echo "no xdotool or xwininfo here"; exit 77; }
if [ -z "${TAMSEL_SMOKE_ON_DESKTOP:-}" ]; then
  TAMSEL_SMOKE_ON_DESKTOP=1 exec "$here/../desktop/on_desktop.sh" "$0" "$@"
fi
source "$here/game_checks.sh"
source "$here/game_work.sh"
source "$here/game_windows.sh"
