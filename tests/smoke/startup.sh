#!/usr/bin/env bash
# Starts the real game as a new player would (no display needed, an empty data
# folder) and fails if it reports any of its files missing, does not show
# its first window within 2 s, dies within the 3 s after that, or does not end
# cleanly when asked to.
set -u
game=${1:?usage: startup.sh <tamsel binary>}
source "$(dirname "$0")/wait_for_exit.sh"
data=$(mktemp -d)
log=$data/startup.log
trap 'rm -rf "$data"' EXIT

QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$data/share TAMSEL_TRACE_STARTUP=1 "$game" >"$log" 2>&1 &
pid=$!

fail() { echo "startup check: $*"; echo "--- what the game printed:"; cat "$log"; kill -9 "$pid" 2>/dev/null; exit 1; }

for _ in $(seq 200); do
  grep -q "first window on screen" "$log" && break
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the game ended (status $?) before its first window"; }
  sleep 0.01
done
grep -q "first window on screen" "$log" || fail "no window on screen after 2 s"
grep "first window on screen" "$log"
# The game reports what it cannot find in one message, before the line waited for above.
grep -q "^Tamsel: .* missing" "$log" && fail "files the game reads are missing"

sleep 3
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the game ended (status $?) within 3 s of its first window"; }

kill -TERM "$pid"
wait_for_exit "$pid" 5 || fail "the game did not end within 5 s of being asked to"
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "startup check passed"
