#pragma once
#include "kernel/ports.h"

namespace tamsel {

// Tells from the music's state and position, read once a beat, that a playing track gets
// nowhere: its sound output has gone. Some media back-ends keep the position of such a
// track wavering by a millisecond or so, so a beat counts as stalled unless the track
// moved forward by a fair part of the beat.
class StallWatch {
 public:
  explicit StallWatch(long long beatMs) : leastProgressMs_(beatMs / 4) {}

  // True once a playing track has stalled for kStalledBeats beats in a row.
  bool Stalled(MusicState state, long long positionMs);

  static constexpr int kStalledBeats = 5;

 private:
  long long leastProgressMs_;
  long long lastPosition_ = -1;
  int stalledBeats_ = 0;
};

}  // namespace tamsel
