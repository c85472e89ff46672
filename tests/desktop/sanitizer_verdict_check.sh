#!/usr/bin/env bash
# Checks how sanitizer_verdict.sh ends a desktop run: a leak or another report fails it,
# LeakSanitizer's tracer dying at the exit fails it only where a test failed too.
set -u
verdict=$(dirname "$0")/sanitizer_verdict.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed='<testsuites tests="3" failures="0" disabled="0" errors="0" time="1.5">'
failed='<testsuites tests="3" failures="1" disabled="0" errors="0" time="1.5">'
tracer='Tracer caught signal 11: addr=0x0 pc=0x7f00 sp=0x7f10
==41==LeakSanitizer has encountered a fatal error.'
leak='==41==ERROR: LeakSanitizer: detected memory leaks
Direct leak of 24 byte(s) in 1 object(s) allocated from:'
undefined='view.cpp:12:3: runtime error: signed integer overflow'

wrong=0
# expect <status wanted> <command status> <test results> <report>
expect() {
  rm -f "$work"/report.* "$work/tests.xml"
  [ -n "$3" ] && printf '%s\n' "$3" >"$work/tests.xml"
  [ -n "$4" ] && printf '%s\n' "$4" >"$work/report.41"
  "$verdict" "$2" "$work/report" "$work/tests.xml" >/dev/null 2>&1
  local got=$?
  if [ "$got" -ne "$1" ]; then
    echo "status $2, results '${3:0:40}', report '${4:0:40}': ended $got, not $1"
    wrong=1
  fi
}
expect 0 0 "$passed" ""
expect 0 1 "$passed" "$tracer"
expect 1 1 "$failed" "$tracer"
expect 1 1 "" "$tracer"
expect 1 1 "$passed" "$leak"
expect 1 1 "$passed" "$leak
$tracer"
expect 1 0 "$passed" "$undefined"
expect 1 1 "$failed" ""
expect 77 77 "" ""
[ "$wrong" -eq 0 ] && echo "sanitizer verdict check passed"
exit "$wrong"
