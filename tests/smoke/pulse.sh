# Sourced by the checks that play the game's music into a sound server of their own.

# start_pulse <folder>: starts PulseAudio with a silent output, answering only on the socket
# <folder>/native, so nothing else hears of it; leaves its pid in $pulse and points the game
# at it. Fails (1), showing the server's log, if the socket does not come.
start_pulse() {
  local folder=$1
  mkdir -p -m 700 "$folder"
  HOME=$folder XDG_RUNTIME_DIR=$folder pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no -L module-null-sink \
    -L "module-native-protocol-unix socket=$folder/native auth-anonymous=1" >>"$folder/pulse.log" 2>&1 &
  pulse=$!
  export PULSE_SERVER=unix:$folder/native
  wait_until 30 test -S "$folder/native" && return 0
  echo "PulseAudio did not start"
  cat "$folder/pulse.log"
  return 1
}

# wait_for_track1 <seconds>: waits for the game's music to start; the media back-end is
# checked in a child process first, which may take a while. Skips the check (77) where Qt
# has no working media back-end; fails it if the game ends first or the time runs out.
wait_for_track1() {
  wait_until "$1" running track1_or_no_backend || fail "track 1 did not start within $1 s"
  grep -q "No working media back-end" "$log" && { echo "no ${QT_MEDIA_BACKEND:-} media back-end here"; exit 77; }
  grep "music playing" "$log"
}
# The game's output may not be there yet at the first look.
track1_or_no_backend() {
  grep -qs "No audio output device" "$log" && fail "the game found no output on the sound server"
  grep -qs -e "music playing: track1.wma" -e "No working media back-end" "$log"
}
