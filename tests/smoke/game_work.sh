# Sourced by the smoke checks that run one game at a time: a folder of their own with the
# game's log in it; when the check ends, the game (its pid in $pid) is killed and the
# folder goes.
work=$(mktemp -d)
log=$work/game.log
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
