/*
 * Judges playback from one position per beat, first against the start, then over a sliding window.
 */
#include "platform/stall_watch.h"

namespace tamsel {

void StallWatch::Restart(long long fromMs) {
  startMs_ = fromMs;
  going_ = false;
  playing_.clear();
  beatsNotGoing_ = 0;
}

StallWatch::Progress StallWatch::Check(MusicState state, long long positionMs) {
  // A pause or stop breaks a run of beats.
  if (state != MusicState::Playing) {
    playing_.clear();
    beatsNotGoing_ = 0;
    return Progress::Fine;
  }
  // Once set, going_ holds until Restart, even if the position falls back.
  going_ = going_ || positionMs - startMs_ >= leastProgressMs_;
  if (!going_) return ++beatsNotGoing_ < kBeatsToStart ? Progress::Fine : Progress::CannotPlay;
  playing_.push_back(positionMs);
  if (playing_.size() > kStillBeats + 1) playing_.pop_front();
  // Six positions span five beats: with beatMs 1000, gaining under 250 ms across them is
  // StandsStill.
  if (playing_.size() <= kStillBeats) return Progress::Fine;
  return positionMs - playing_.front() < leastProgressMs_ ? Progress::StandsStill : Progress::Fine;
}

}  // namespace tamsel
