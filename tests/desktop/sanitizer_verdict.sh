#!/usr/bin/env bash
# How a run on the desktop ends, once its command has: from the command's status and the
# reports the sanitizers wrote to <report prefix>.<pid>.
# Usage: sanitizer_verdict.sh <status> <report prefix>
# The reports are shown. A finding (a memory error, a leak, undefined behaviour, a
# sanitizer's own failure, LeakSanitizer unable to finish its check) fails the run even
# where the command ended with status 0: a child's report leaves the game's status as it
# was. Otherwise the run ends as the command did.
set -u
status=${1:?usage: sanitizer_verdict.sh <status> <report prefix>}
prefix=${2:?usage: sanitizer_verdict.sh <status> <report prefix>}
reports=$(cat "$prefix".* 2>/dev/null)
[ -n "$reports" ] && printf '%s\n' "$reports" >&2

finding='ERROR: (AddressSanitizer|LeakSanitizer: detected memory leaks|UndefinedBehaviorSanitizer)|runtime error:|CHECK failed|LeakSanitizer has encountered a fatal error'
if grep -Eq "$finding" <<<"$reports"; then
  echo "a sanitizer report: $(grep -Eo "$finding" <<<"$reports" | sort -u | tr '\n' ';')"
  # A check that skipped itself (77) because of what the report shows has not passed.
  [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && exit "$status"
  exit 1
fi
exit "$status"
