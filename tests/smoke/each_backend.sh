# Sourced by the smoke checks that try each media back-end. Most of their time is spent
# waiting, so the back-ends wait side by side: run_each_backend runs the calling script
# once per back-end, on a desktop of its own with the back-end as its second argument,
# prints what each printed, and exits: 1 if one failed, 77 if every one was skipped.
run_each_backend() {
  local script=$1 game=$2 here outputs backend i passed=0 failed=0
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  outputs=$(mktemp -d)
  trap 'rm -rf "$outputs"' EXIT
  local backends=(ffmpeg gstreamer) runs=()
  for backend in "${backends[@]}"; do
    "$here/../desktop/on_desktop.sh" "$script" "$game" "$backend" >"$outputs/$backend" 2>&1 &
    runs+=($!)
  done
  for i in "${!backends[@]}"; do
    wait "${runs[$i]}"
    case $? in
      0) passed=$((passed + 1)) ;;
      77) ;;
      *) failed=$((failed + 1)) ;;
    esac
    cat "$outputs/${backends[$i]}"
  done
  [ "$failed" -eq 0 ] || exit 1
  [ "$passed" -gt 0 ] || exit 77
  exit 0
}
