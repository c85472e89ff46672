#pragma once
#include <deque>

#include "kernel/ports.h"

namespace tamsel {

// Tells from the music's state and position, read once a beat, how a playing track gets
// on. Some media back-ends keep the position of a stuck track wavering by a millisecond
// or so, so a track gets somewhere only by a fair part of a beat. A track that has not got
// going since it was opened, or asked to play again, cannot be played once it has stood
// for the start's grace; one that got going and then gets nowhere stands still, in silence,
// and is to be opened afresh where it stands.
class StallWatch {
 public:
  enum class Progress { Fine, CannotPlay, StandsStill };

  explicit StallWatch(long long beatMs) : leastProgressMs_(beatMs / 4) {}

  // A track was opened, or opened afresh to play after a pause or stop, to start `fromMs` into
  // it: a back-end may take seconds to get it going, so what it did before no longer counts.
  void Restart(long long fromMs);
  // StandsStill once a track that got going has gained under a quarter of a beat in
  // kStillBeats playing beats in a row; CannotPlay once one that has not got going has
  // played kBeatsToStart beats in a row. A track creeping on slowly is neither.
  Progress Check(MusicState state, long long positionMs);

  static constexpr int kStillBeats = 5;
  // A busy machine can take seconds to get a track going; a file the back-end cannot read
  // is mostly reported at once, so this is only the last word on it.
  static constexpr int kBeatsToStart = 15;

 private:
  long long leastProgressMs_;
  // Where the track was to start at the restart.
  long long startMs_ = 0;
  bool going_ = false;
  // The positions of the latest playing beats in a row, at most kStillBeats + 1.
  std::deque<long long> playing_;
  int beatsNotGoing_ = 0;
};

}  // namespace tamsel
