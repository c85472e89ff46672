#include "platform/stall_watch.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tamsel {
namespace {

using Progress = StallWatch::Progress;
// A beat's state and position; in kRestart's stead, a track opened, or opened afresh to play
// again after a pause or stop, to start where the position says.
using Beats = std::vector<std::pair<MusicState, long long>>;
constexpr auto kRestart = static_cast<MusicState>(-1);

struct Verdict {
  int beat;  // counted from 1; 0 for never
  Progress progress;
  bool operator==(const Verdict&) const = default;
};

// The beat on which the watch first finds the track in `beats` not fine, and what it found.
Verdict Watch(const Beats& beats) {
  StallWatch watch(1000);
  int beat = 0;
  for (const auto& [state, position] : beats) {
    if (state == kRestart) {
      watch.Restart(position);
      continue;
    }
    ++beat;
    const Progress progress = watch.Check(state, position);
    if (progress != Progress::Fine) return {beat, progress};
  }
  return {0, Progress::Fine};
}

Beats Each(MusicState state, const std::vector<long long>& positions) {
  Beats beats;
  for (const long long position : positions) beats.emplace_back(state, position);
  return beats;
}

Beats Then(Beats first, const Beats& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

constexpr auto kPlaying = MusicState::Playing;

// A track that played and then gets nowhere stands still, to be opened afresh; one that never
// got going, given time for a busy machine, cannot be played; a new track starts the count
// afresh.
TEST(StallWatch,
     APlayingTrackThatGetsNowhereStandsStillOnItsFifthStillBeatOrCannotPlayOnItsFifteenth) {
  const std::vector<long long> kNeverMoves(15, 0);
  const Beats pausedBetween =
      Then(Then(Each(kPlaying, {0, 900, 900, 900}), Each(MusicState::Paused, {900})),
           Each(kPlaying, {900, 900, 900}));
  const Beats quickChanges =
      Then(Then(Then(Each(kPlaying, {0, 900, 1800}), {{kRestart, 0}}), Each(kPlaying, {0, 300})),
           Then({{kRestart, 0}}, Each(kPlaying, {0, 400, 700, 1000})));
  const struct {
    const char* what;
    Beats beats;
    Verdict verdict;
  } cases[] = {
      {"stands still after playing",
       Each(kPlaying, {0, 900, 900, 900, 900, 900, 900}),
       {7, Progress::StandsStill}},
      {"wavers by a millisecond",
       Each(kPlaying, {0, 1000, 162, 163, 162, 162, 163}),
       {7, Progress::StandsStill}},
      {"never gets going", Each(kPlaying, kNeverMoves), {15, Progress::CannotPlay}},
      {"slow to start on a busy machine",
       Then(Each(kPlaying, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Each(kPlaying, {900, 1900})),
       {0, Progress::Fine}},
      {"plays on", Each(kPlaying, {0, 1000, 1980, 3010, 4000, 5000, 6000}), {0, Progress::Fine}},
      {"starts slowly, then plays",
       Each(kPlaying, {0, 0, 0, 0, 800, 800, 800, 800, 1800}),
       {0, Progress::Fine}},
      {"starts slowly, then stands still",
       Each(kPlaying, {0, 0, 0, 0, 800, 800, 800, 800, 800, 800}),
       {10, Progress::StandsStill}},
      {"creeps on slowly",
       Each(kPlaying, {0, 1000, 1060, 1120, 1180, 1240, 1300, 1360, 1420}),
       {0, Progress::Fine}},
      {"paused", Each(MusicState::Paused, {5, 5, 5, 5, 5, 5}), {0, Progress::Fine}},
      {"stopped", Each(MusicState::Stopped, {-1, -1, -1, -1, -1, -1}), {0, Progress::Fine}},
      {"paused between still beats", pausedBetween, {0, Progress::Fine}},
      {"tracks changed quickly", quickChanges, {0, Progress::Fine}},
      {"a new track that never gets going",
       Then(Then(Each(kPlaying, {0, 900}), {{kRestart, 0}}), Each(kPlaying, kNeverMoves)),
       {17, Progress::CannotPlay}},
  };
  for (const auto& c : cases) EXPECT_EQ(Watch(c.beats), c.verdict) << c.what;
}

// A track played again after a pause is opened afresh where it stood and gets the start's
// grace, however slowly its back-end gets it going: a position that stands where it was
// paused for a while, or creeps on, is no track standing still. One that got going again and
// then gets nowhere stands still, as positions read on a busy PipeWire desktop under FFmpeg
// show, and is opened afresh where it stands; one that never gets going cannot be played.
TEST(StallWatch, ATrackPlayedAgainAfterAPauseGetsTheStartsGrace) {
  const Beats pausedAfterPlaying = Then(Each(kPlaying, {48000, 49000, 50000, 51000, 51988}),
                                        Each(MusicState::Paused, {51988, 51988, 51988}));
  const auto playedAgain = [&](const std::vector<long long>& positions, long long fromMs = 51988) {
    return Then(Then(pausedAfterPlaying, {{kRestart, fromMs}}), Each(kPlaying, positions));
  };
  const struct {
    const char* what;
    Beats beats;
    Verdict verdict;
  } cases[] = {
      {"stands a moment after going on, then plays",
       playedAgain({52158, 52158, 52158, 52158, 53000, 54000}),
       {0, Progress::Fine}},
      {"reported late",
       playedAgain({51988, 51988, 51988, 51988, 51988, 51988, 51988, 51988, 53000, 54000}),
       {0, Progress::Fine}},
      {"creeps, then plays",
       playedAgain({52408, 52640, 52675, 52675, 52849, 52990, 53100, 54100, 55100}),
       {0, Progress::Fine}},
      {"gets going, then stands still",
       playedAgain({51988, 51988, 52900, 52900, 52900, 52900, 52900, 52900}),
       {16, Progress::StandsStill}},
      {"jumps, then stands (seen)",
       playedAgain({40190, 43537, 43537, 43537, 43537, 43537, 43537}, 40190),
       {15, Progress::StandsStill}},
      {"moves a little, then stands (seen)",
       playedAgain({69914, 70796, 70796, 70796, 70796, 70939, 70939}, 69914),
       {15, Progress::StandsStill}},
      {"creeps a little, then stands (seen)",
       playedAgain({67148, 67566, 67597, 67597, 67745, 67745, 67745}, 67148),
       {15, Progress::StandsStill}},
      {"moves before its first beat, then stands",
       playedAgain({40608, 40608, 40608, 40608, 40608, 40608}, 40190),
       {14, Progress::StandsStill}},
      {"never gets going again",
       playedAgain(std::vector<long long>(15, 51988)),
       {23, Progress::CannotPlay}},
      {"paused and played again while standing",
       Then(Then(playedAgain({52158, 52158}), Each(MusicState::Paused, {52158})),
            Then({{kRestart, 52158}}, Each(kPlaying, {52158, 52158, 52158, 53000}))),
       {0, Progress::Fine}},
  };
  for (const auto& c : cases) EXPECT_EQ(Watch(c.beats), c.verdict) << c.what;
}

}  // namespace
}  // namespace tamsel
