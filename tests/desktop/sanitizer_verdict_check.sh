#!/usr/bin/env bash
# Checks how sanitizer_verdict.sh ends a desktop run: each kind of report it knows fails
# the run, also where the command itself ended with status 0 (a report of a child, whose
# end leaves the game's status as it was), and with no report the run ends as the command
# did.
set -u
verdict=$(dirname "$0")/sanitizer_verdict.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

leak='==41==ERROR: LeakSanitizer: detected memory leaks
Direct leak of 24 byte(s) in 1 object(s) allocated from:'
address='==41==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010'
undefined_error='==41==ERROR: UndefinedBehaviorSanitizer: SEGV on unknown address 0x000000000000'
undefined='view.cpp:12:3: runtime error: signed integer overflow'
check_failed='==41==AddressSanitizer: CHECK failed: asan_allocator.cpp:190 "((m->chunk_state)) == ((1))"'
tracer='==41==Tracer caught signal 11: addr=0x0 pc=0x7f00 sp=0x7f10
==40==LeakSanitizer has encountered a fatal error.'
harmless='==41==WARNING: AddressSanitizer failed to allocate 0x1000 bytes'

wrong=0
# expect <status wanted> <command status> <report> <what the case is>
expect() {
  rm -f "$work"/report.*
  [ -n "$3" ] && printf '%s\n' "$3" >"$work/report.41"
  "$verdict" "$2" "$work/report" >/dev/null 2>&1
  local got=$?
  if [ "$got" -ne "$1" ]; then
    echo "$4 (command status $2): ended $got, not $1"
    wrong=1
  fi
}
# Every kind of report, from the game or a child: the command's status is 0 either way.
expect 1 0 "$leak" "a leak"
expect 1 0 "$address" "a memory error"
expect 1 0 "$undefined_error" "an UndefinedBehaviorSanitizer error"
expect 1 0 "$undefined" "undefined behaviour"
expect 1 0 "$check_failed" "a sanitizer's failed CHECK"
expect 1 0 "$tracer" "LeakSanitizer's tracer dying"
# A report keeps the command's own failure status; no report leaves the status as it is.
expect 1 1 "$leak
$tracer" "a leak and the tracer dying"
expect 23 23 "$leak" "a leak the game ended on"
expect 1 77 "$leak" "a leak in a check that skipped itself"
expect 0 0 "" "a clean run"
expect 0 0 "$harmless" "a warning that is no finding"
expect 1 1 "" "a failed run"
expect 77 77 "" "a skipped run"
[ "$wrong" -eq 0 ] && echo "sanitizer verdict check passed"
exit "$wrong"
