# Sourced by the smoke checks. wait_for_exit <pid> <seconds>: waits that long for the
# game to end, then leaves its exit status in $status; fails (1) if it still runs.
wait_for_exit() {
  local pid=$1 tenths=$(( $2 * 10 ))
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && return 1
  wait "$pid"
  status=$?
}
