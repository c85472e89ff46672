#!/usr/bin/env bash
# Starts the real game as a new player would (no display needed, an empty data
# folder) and fails if it reports any of its files missing, takes more than 2 s of
# processor time to show its first window, dies within the 3 s after that, or does not
# end cleanly when asked to. A busy machine stretches the time on the clock, not the
# work: the 2 s are counted on the main thread's processor time, read as soon as the
# window is up.
set -u
game=${1:?usage: startup.sh <tamsel binary>}
source "$(dirname "$0")/game_checks.sh"
source "$(dirname "$0")/game_work.sh"
check_name="startup check"

QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$work/share TAMSEL_TRACE_STARTUP=1 "$game" >"$log" 2>&1 &
pid=$!

first_window() {
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the game ended (status $?) before its first window"; }
  grep -q "first window on screen" "$log"
}
wait_until 60 first_window || fail "no window on screen after 60 s"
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
ends_cleanly "being asked to end"
echo "startup check passed"
