#!/usr/bin/env bash
# Starts the real game as a new player would (no display needed, an empty data
# folder) and fails if it reports any of its files missing, takes more than 2 s of
# processor time to show its first window, dies within the 3 s after that, or does not
# end cleanly when asked to. A busy machine stretches the time on the clock, not the
# work: the 2 s are counted on the main thread's processor time, read as soon as the
# window is up.
set -u
game=${1:?usage: startup.sh <tamsel binary>}
source "$(dirname "$0")/wait_for_exit.sh"
data=$(mktemp -d)
log=$data/startup.log
trap 'rm -rf "$data"' EXIT

QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$data/share TAMSEL_TRACE_STARTUP=1 "$game" >"$log" 2>&1 &
pid=$!

fail() { echo "startup check: $*"; echo "--- what the game printed:"; cat "$log"; kill -9 "$pid" 2>/dev/null; exit 1; }

deadline=$((SECONDS + 30))
until grep -q "first window on screen" "$log"; do
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the game ended (status $?) before its first window"; }
  [ "$SECONDS" -le "$deadline" ] || fail "no window on screen after 30 s"
  sleep 0.01
done
worked_ms=$(awk -v ticks="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 1000 / ticks) }' \
  "/proc/$pid/task/$pid/stat")
grep "first window on screen" "$log"
echo "the main thread had worked $worked_ms ms of processor time by then"
[ "$worked_ms" -le 2000 ] || fail "the first window took $worked_ms ms of processor time"
# The game reports what it cannot find in one message, before the line waited for above.
grep -q "^Tamsel: .* missing" "$log" && fail "files the game reads are missing"

sleep 3
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the game ended (status $?) within 3 s of its first window"; }

kill -TERM "$pid"
wait_for_exit "$pid" 30 || fail "the game did not end within 30 s of being asked to"
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "startup check passed"
