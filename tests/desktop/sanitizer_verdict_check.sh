#!/usr/bin/env bash
# Checks how sanitizer_verdict.sh ends a desktop run: a leak or another report fails it,
# also where the command itself ended with status 0, and LeakSanitizer's tracer dying at
# the exit fails it as the command's status says.
set -u
verdict=$(dirname "$0")/sanitizer_verdict.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tracer='Tracer caught signal 11: addr=0x0 pc=0x7f00 sp=0x7f10
==41==LeakSanitizer has encountered a fatal error.'
leak='==41==ERROR: LeakSanitizer: detected memory leaks
Direct leak of 24 byte(s) in 1 object(s) allocated from:'
undefined='view.cpp:12:3: runtime error: signed integer overflow'

wrong=0
# expect <status wanted> <command status> <report>
expect() {
  rm -f "$work"/report.*
  [ -n "$3" ] && printf '%s\n' "$3" >"$work/report.41"
  "$verdict" "$2" "$work/report" >/dev/null 2>&1
  local got=$?
  if [ "$got" -ne "$1" ]; then
    echo "status $2, report '${3:0:40}': ended $got, not $1"
    wrong=1
  fi
}
expect 0 0 ""
expect 1 1 "$tracer"
expect 1 1 "$leak"
expect 1 1 "$leak
$tracer"
expect 1 0 "$undefined"
expect 1 1 ""
expect 77 77 ""
[ "$wrong" -eq 0 ] && echo "sanitizer verdict check passed"
exit "$wrong"
