# Sourced by the checks that run the real game or a desktop for it: waiting for what a
# check waits for, and how a check fails (fail needs the game's output in $log and the
# check's name in $check_name; running, the game's pid in $pid).

# wait_until <seconds> <command...>: runs the command until it succeeds, for at most that
# many seconds from now; fails (1) once they are over. The seconds are the patience of a
# loaded machine: a check that passes goes on as soon as the command does.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -le "$deadline" ] || return 1
    sleep 0.05
  done
}
ended() { ! kill -0 "$1" 2>/dev/null; }
# running <command...>: the command's answer while the game runs; fails the check once
# the game has ended.
running() { kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for: $*"; "$@"; }
# wait_for_exit <pid> <seconds>: waits that long for the game to end, then leaves its exit
# status in $status; fails (1) if it still runs.
wait_for_exit() {
  wait_until "$2" ended "$1" || return 1
  wait "$1"
  status=$?
}
# ends_cleanly <what asked it to end>: the game ends within 30 s of being asked, with
# status 0.
ends_cleanly() {
  wait_for_exit "$pid" 30 || fail "the game still runs 30 s after $1"
  pid=""
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}
# fail <what went wrong>: ends the check, showing what the game printed; a check with
# more to show (a screenshot) defines after_failure.
fail() {
  echo "$check_name: $*"
  echo "--- what the game printed:"
  cat "$log"
  declare -F after_failure >/dev/null && after_failure
  exit 1
}
