#pragma once
#include "kernel/ports.h"

namespace tamsel {

// Tells from the music's state and position, read once a beat, how a playing track gets
// on. Some media back-ends keep the position of a stuck track wavering by a millisecond
// or so, so a beat counts as still unless the track moved forward by a fair part of it.
// A track that never moved since it was opened cannot be played; one that moved and then
// stopped moving has lost its sound output.
class StallWatch {
 public:
  enum class Progress { Fine, CannotPlay, Stalled };

  explicit StallWatch(long long beatMs) : leastProgressMs_(beatMs / 4) {}

  // A track was opened: what the one before it did no longer counts.
  void Restart();
  // Stalled once a track that moved has stood still for kStillBeats beats in a row;
  // CannotPlay once one that never moved has stood still for kBeatsToStart.
  Progress Check(MusicState state, long long positionMs);

  static constexpr int kStillBeats = 5;
  // A busy machine can take seconds to get a track going; a file the back-end cannot read
  // is mostly reported at once, so this is only the last word on it.
  static constexpr int kBeatsToStart = 15;

 private:
  long long leastProgressMs_;
  long long lastPosition_ = -1;
  int stillBeats_ = 0;
  bool moved_ = false;
};

}  // namespace tamsel
