#include "platform/stall_watch.h"

namespace tamsel {

bool StallWatch::Stalled(MusicState state, long long positionMs) {
  const bool moved = positionMs - lastPosition_ >= leastProgressMs_;
  stalledBeats_ = state == MusicState::Playing && !moved ? stalledBeats_ + 1 : 0;
  lastPosition_ = positionMs;
  return stalledBeats_ >= kStalledBeats;
}

}  // namespace tamsel
