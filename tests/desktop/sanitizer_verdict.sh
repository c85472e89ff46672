#!/usr/bin/env bash
# How a run on the desktop ends, once its command has: from the command's status and the
# reports the sanitizers wrote to <report prefix>.<pid>.
# Usage: sanitizer_verdict.sh <status> <report prefix>
# The reports are shown. A finding (a memory error, a leak, undefined behaviour) fails the
# run even where the command ended with status 0; otherwise the run ends as the command did,
# so a sanitizer that could not finish its own check fails it too.
set -u
status=${1:?usage: sanitizer_verdict.sh <status> <report prefix>}
prefix=${2:?usage: sanitizer_verdict.sh <status> <report prefix>}
reports=$(cat "$prefix".* 2>/dev/null)
[ -n "$reports" ] && printf '%s\n' "$reports" >&2

finding='ERROR: (AddressSanitizer|LeakSanitizer: detected memory leaks|UndefinedBehaviorSanitizer)|runtime error:|CHECK failed'
if grep -Eq "$finding" <<<"$reports"; then
  echo "a sanitizer report"
  [ "$status" -ne 0 ] && exit "$status"
  exit 1
fi
exit "$status"
