#include "platform/stall_watch.h"

namespace tamsel {

void StallWatch::Restart() {
  startMs_ = -1;
  going_ = false;
  playing_.clear();
  beatsNotGoing_ = 0;
  resumed_ = false;
}

void StallWatch::Resume() {
  Restart();
  resumed_ = true;
}

StallWatch::Progress StallWatch::Check(MusicState state, long long positionMs) {
  // A pause or stop breaks a run of beats.
  if (state != MusicState::Playing) {
    playing_.clear();
    beatsNotGoing_ = 0;
    return Progress::Fine;
  }
  // The first position heard tells where the track starts, not that it moved.
  if (startMs_ < 0) startMs_ = positionMs;
  going_ = going_ || positionMs - startMs_ >= leastProgressMs_;
  if (!going_) return NotGoing();
  playing_.push_back(positionMs);
  if (playing_.size() > kStillBeats + 1) playing_.pop_front();
  if (playing_.size() <= kStillBeats) return Progress::Fine;
  return positionMs - playing_.front() < leastProgressMs_ ? Progress::Stalled : Progress::Fine;
}

StallWatch::Progress StallWatch::NotGoing() {
  ++beatsNotGoing_;
  if (resumed_ && beatsNotGoing_ == kBeatsToNudge) return Progress::Nudge;
  return beatsNotGoing_ < kBeatsToStart ? Progress::Fine : Progress::CannotPlay;
}

}  // namespace tamsel
