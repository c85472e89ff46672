#include "platform/stall_watch.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tamsel {
namespace {

using Beats = std::vector<std::pair<MusicState, long long>>;

// The beat (counted from 1) on which the watch first says the track stalled; 0 for never.
int FirstStalledBeat(const Beats& beats) {
  StallWatch watch(1000);
  for (size_t i = 0; i < beats.size(); ++i)
    if (watch.Stalled(beats[i].first, beats[i].second)) return static_cast<int>(i) + 1;
  return 0;
}

Beats Each(MusicState state, const std::vector<long long>& positions) {
  Beats beats;
  for (const long long position : positions) beats.emplace_back(state, position);
  return beats;
}

TEST(StallWatch, APlayingTrackThatGetsNowhereStallsOnItsFifthStillBeat) {
  constexpr auto kPlaying = MusicState::Playing;
  struct Case {
    const char* what;
    Beats beats;
    int firstStalled;
  };
  std::vector<Case> cases = {
      {"stands still", Each(kPlaying, {0, 900, 900, 900, 900, 900, 900}), 7},
      {"wavers by a millisecond", Each(kPlaying, {1000, 162, 163, 162, 162, 163}), 6},
      {"plays on", Each(kPlaying, {0, 1000, 1980, 3010, 4000, 5000, 6000}), 0},
      {"starts slowly, then plays", Each(kPlaying, {0, 0, 0, 0, 800, 800, 800, 800, 1800}), 0},
      {"paused", Each(MusicState::Paused, {5, 5, 5, 5, 5, 5}), 0},
      {"stopped", Each(MusicState::Stopped, {-1, -1, -1, -1, -1, -1}), 0},
      {"paused between still beats", Each(kPlaying, {5, 5, 5}), 0},
  };
  // The pause breaks the run of still beats.
  Case& paused = cases.back();
  paused.beats.emplace_back(MusicState::Paused, 5);
  for (int i = 0; i < 3; ++i) paused.beats.emplace_back(kPlaying, 5);
  for (const Case& c : cases) EXPECT_EQ(FirstStalledBeat(c.beats), c.firstStalled) << c.what;
}

}  // namespace
}  // namespace tamsel
