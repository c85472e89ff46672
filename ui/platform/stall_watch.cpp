#include "platform/stall_watch.h"

namespace tamsel {

void StallWatch::Restart() {
  lastPosition_ = -1;
  stillBeats_ = 0;
  moved_ = false;
}

StallWatch::Progress StallWatch::Check(MusicState state, long long positionMs) {
  const bool moved = positionMs - lastPosition_ >= leastProgressMs_;
  // The first position heard after a restart tells where the track starts, not that it moved.
  if (moved && lastPosition_ >= 0) moved_ = true;
  stillBeats_ = state == MusicState::Playing && !moved ? stillBeats_ + 1 : 0;
  lastPosition_ = positionMs;
  if (moved_) return stillBeats_ < kStillBeats ? Progress::Fine : Progress::Stalled;
  return stillBeats_ < kBeatsToStart ? Progress::Fine : Progress::CannotPlay;
}

}  // namespace tamsel
