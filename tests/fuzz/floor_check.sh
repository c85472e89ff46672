#!/usr/bin/env bash
# A fuzz run that tries fewer inputs than its floor fails, saying so, whether its inputs
# end below the floor or its time cuts it short; one that reaches the floor passes.
# Usage: floor_check.sh <fuzzer> <its arguments between the inputs and the seconds...>
set -u
usage="usage: floor_check.sh <fuzzer> <arguments between the inputs and the seconds...>"
fuzzer=${1:?$usage}
shift
between=("$@")
failed=0
# expect <passes|fails> <inputs> <seconds> <floor>: how a run so bounded must end; a run
# that fails must fail for its floor, not for a crash or a broken input.
expect() {
  local want=$1 inputs=$2 seconds=$3 floor=$4 output status
  output=$("$fuzzer" "$inputs" "${between[@]}" "$seconds" "$floor" 2>&1)
  status=$?
  case $want-$status in
    passes-0) return ;;
    fails-1) grep -q "too few inputs tried" <<<"$output" && return ;;
  esac
  echo "$inputs inputs in at most $seconds s with a floor of $floor: status $status, expected it $want"
  echo "$output"
  failed=1
}
expect passes 40 60 40
expect fails 40 60 41
expect fails 100000000 0.05 100000000
[ "$failed" -eq 0 ] && echo "$(basename "$fuzzer"): a run below its floor fails, one at it passes"
exit "$failed"
