#pragma once
#include <deque>

#include "kernel/ports.h"

namespace tamsel {

// Tells from the music's state and position, read once a beat, how a playing track gets
// on. Some media back-ends keep the position of a stuck track wavering by a millisecond
// or so, so a track gets somewhere only by a fair part of a beat. A track that has not got
// going since it was opened, or asked to play again, cannot be played once it has stood
// for the start's grace; one that got going and then gets nowhere has lost its sound output.
class StallWatch {
 public:
  enum class Progress { Fine, Nudge, CannotPlay, Stalled };

  explicit StallWatch(long long beatMs) : leastProgressMs_(beatMs / 4) {}

  // A track was opened, or asked to play after a pause or stop: a back-end may take seconds
  // to get it going again, as at its start, so what it did before no longer counts.
  void Restart();
  // The same for a track asked to play after a pause, which is also to be nudged once, by
  // opening it afresh where it stands, if it has not got going again in kBeatsToNudge beats:
  // GStreamer on PulseAudio at times leaves a resumed track standing a moment after it went
  // on, in silence, while it says the track plays.
  void Resume();
  // Stalled once a track that got going has gained under a quarter of a beat in kStillBeats
  // playing beats in a row; CannotPlay once one that has not got going has played
  // kBeatsToStart beats in a row, Nudge on the way there if it was resumed. A track creeping
  // on slowly is none of these.
  Progress Check(MusicState state, long long positionMs);

  static constexpr int kStillBeats = 5;
  // A busy machine can take seconds to get a track going; a file the back-end cannot read
  // is mostly reported at once, so this is only the last word on it.
  static constexpr int kBeatsToStart = 15;
  // The first beat tells where the track stands; two more show it standing.
  static constexpr int kBeatsToNudge = 3;

 private:
  Progress NotGoing();

  long long leastProgressMs_;
  // Where the track stood at the first playing beat since the restart; -1 before it.
  long long startMs_ = -1;
  bool going_ = false;
  bool resumed_ = false;
  // The positions of the latest playing beats in a row, at most kStillBeats + 1.
  std::deque<long long> playing_;
  int beatsNotGoing_ = 0;
};

}  // namespace tamsel
