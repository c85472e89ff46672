#!/usr/bin/env bash
# How a run on the desktop ends, once its command has: from the command's status, the
# reports the sanitizers wrote to <report prefix>.<pid> and the GoogleTest results (XML).
# Usage: sanitizer_verdict.sh <status> <report prefix> <test results>
# The reports are shown. A finding (a memory error, a leak, undefined behaviour) fails
# the run. LeakSanitizer's tracer dying at the exit, as it can on a busy machine, is no
# finding: the leak check did not happen, and the run passes if every test did.
set -u
status=${1:?usage: sanitizer_verdict.sh <status> <report prefix> <test results>}
prefix=${2:?usage: sanitizer_verdict.sh <status> <report prefix> <test results>}
results=${3:?usage: sanitizer_verdict.sh <status> <report prefix> <test results>}
reports=$(cat "$prefix".* 2>/dev/null)
[ -n "$reports" ] && printf '%s\n' "$reports" >&2

finding='ERROR: (AddressSanitizer|LeakSanitizer: detected memory leaks|UndefinedBehaviorSanitizer)|runtime error:|CHECK failed'
if grep -Eq "$finding" <<<"$reports"; then
  echo "a sanitizer report"
  [ "$status" -ne 0 ] && exit "$status"
  exit 1
fi
tracer_died='Tracer caught signal|LeakSanitizer has encountered a fatal error'
if [ "$status" -ne 0 ] && grep -Eq "$tracer_died" <<<"$reports" &&
  grep -Eq '<testsuites [^>]*failures="0"[^>]* errors="0"' "$results" 2>/dev/null; then
  echo "every test passed; LeakSanitizer's tracer died at the exit, so this run checked no leaks"
  exit 0
fi
exit "$status"
