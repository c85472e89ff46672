#include "platform/stall_watch.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tamsel {
namespace {

using Progress = StallWatch::Progress;
// A beat's state and position; kRestart stands for a track opened, or asked to play again
// after a stop, kResume for one asked to play again after a pause.
using Beats = std::vector<std::pair<MusicState, long long>>;
constexpr std::pair<MusicState, long long> kRestart{MusicState::Stopped, -2};
constexpr std::pair<MusicState, long long> kResume{MusicState::Paused, -3};

struct Verdict {
  int beat;  // counted from 1; 0 for never
  Progress progress;
  bool operator==(const Verdict&) const = default;
};

// What the watch finds in `beats`: the beat on which it first finds the track neither fine
// nor to be nudged, and what it found; and the beats on which it nudges the track.
struct Watched {
  Verdict verdict{0, Progress::Fine};
  std::vector<int> nudges;
};

Watched Watch(const Beats& beats) {
  StallWatch watch(1000);
  Watched watched;
  int beat = 0;
  for (const auto& [state, position] : beats) {
    if (position == kRestart.second || position == kResume.second) {
      position == kRestart.second ? watch.Restart() : watch.Resume();
      continue;
    }
    ++beat;
    const Progress progress = watch.Check(state, position);
    if (progress == Progress::Nudge) watched.nudges.push_back(beat);
    if (progress == Progress::Fine || progress == Progress::Nudge) continue;
    watched.verdict = {beat, progress};
    return watched;
  }
  return watched;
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

// A track that played and then gets nowhere has lost its output; one that never got going,
// given time for a busy machine, cannot be played; a new track starts the count afresh.
TEST(StallWatch, APlayingTrackThatGetsNowhereIsStalledOnItsFifthStillBeatOrCannotPlayOnItsFifteenth) {
  const std::vector<long long> kNeverMoves(15, 0);
  const Beats pausedBetween = Then(Then(Each(kPlaying, {0, 900, 900, 900}), Each(MusicState::Paused, {900})),
                                   Each(kPlaying, {900, 900, 900}));
  const Beats quickChanges = Then(Then(Then(Each(kPlaying, {0, 900, 1800}), {kRestart}), Each(kPlaying, {0, 300})),
                                  Then({kRestart}, Each(kPlaying, {0, 400, 700, 1000})));
  const struct {
    const char* what;
    Beats beats;
    Verdict verdict;
  } cases[] = {
      {"stands still after playing", Each(kPlaying, {0, 900, 900, 900, 900, 900, 900}), {7, Progress::Stalled}},
      {"wavers by a millisecond", Each(kPlaying, {0, 1000, 162, 163, 162, 162, 163}), {7, Progress::Stalled}},
      {"never gets going", Each(kPlaying, kNeverMoves), {15, Progress::CannotPlay}},
      {"slow to start on a busy machine", Then(Each(kPlaying, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Each(kPlaying, {900, 1900})),
       {0, Progress::Fine}},
      {"plays on", Each(kPlaying, {0, 1000, 1980, 3010, 4000, 5000, 6000}), {0, Progress::Fine}},
      {"starts slowly, then plays", Each(kPlaying, {0, 0, 0, 0, 800, 800, 800, 800, 1800}), {0, Progress::Fine}},
      {"starts slowly, then stands still", Each(kPlaying, {0, 0, 0, 0, 800, 800, 800, 800, 800, 800}),
       {10, Progress::Stalled}},
      {"creeps on slowly", Each(kPlaying, {0, 1000, 1060, 1120, 1180, 1240, 1300, 1360, 1420}), {0, Progress::Fine}},
      {"paused", Each(MusicState::Paused, {5, 5, 5, 5, 5, 5}), {0, Progress::Fine}},
      {"stopped", Each(MusicState::Stopped, {-1, -1, -1, -1, -1, -1}), {0, Progress::Fine}},
      {"paused between still beats", pausedBetween, {0, Progress::Fine}},
      {"tracks changed quickly", quickChanges, {0, Progress::Fine}},
      {"a new track that never gets going", Then(Then(Each(kPlaying, {0, 900}), {kRestart}), Each(kPlaying, kNeverMoves)),
       {17, Progress::CannotPlay}},
  };
  for (const auto& c : cases) {
    const Watched watched = Watch(c.beats);
    EXPECT_EQ(watched.verdict, c.verdict) << c.what;
    // Only a resumed track is nudged: a new one may take seconds to load.
    EXPECT_TRUE(watched.nudges.empty()) << c.what;
  }
}

// A track asked to play again after a pause gets the start's grace, however slowly its
// back-end gets it going again: a position that stands where it was paused for a while, or
// creeps on, is no lost output. One that has not got going again by its third beat is
// nudged, once; one that got going again and then gets nowhere has lost its output, and one
// that never gets going again cannot be played.
TEST(StallWatch, AResumedTrackGetsTheStartsGraceAndANudgeUntilItGetsGoingAgain) {
  const Beats pausedAfterPlaying =
      Then(Each(kPlaying, {48000, 49000, 50000, 51000, 51988}), Each(MusicState::Paused, {51988, 51988, 51988}));
  const auto resumed = [&](const std::vector<long long>& positions) {
    return Then(Then(pausedAfterPlaying, {kResume}), Each(kPlaying, positions));
  };
  const struct {
    const char* what;
    Beats beats;
    Verdict verdict;
    std::vector<int> nudges;
  } cases[] = {
      {"stands a moment after going on, then plays", resumed({52158, 52158, 52158, 52158, 53000, 54000}),
       {0, Progress::Fine}, {11}},
      {"reported late", resumed({51988, 51988, 51988, 51988, 51988, 51988, 51988, 51988, 53000, 54000}),
       {0, Progress::Fine}, {11}},
      {"creeps, then plays", resumed({52408, 52640, 52675, 52675, 52849, 52990, 53100, 54100, 55100}),
       {0, Progress::Fine}, {}},
      {"gets going, then stands still", resumed({51988, 51988, 52900, 52900, 52900, 52900, 52900, 52900}),
       {16, Progress::Stalled}, {}},
      {"never gets going again", resumed(std::vector<long long>(15, 51988)), {23, Progress::CannotPlay}, {11}},
      {"paused and resumed again while standing",
       Then(Then(resumed({52158, 52158}), Each(MusicState::Paused, {52158})),
            Then({kResume}, Each(kPlaying, {52158, 52158, 52158, 53000}))),
       {0, Progress::Fine}, {14}},
  };
  for (const auto& c : cases) {
    const Watched watched = Watch(c.beats);
    EXPECT_EQ(watched.verdict, c.verdict) << c.what;
    EXPECT_EQ(watched.nudges, c.nudges) << c.what;
  }
}

}  // namespace
}  // namespace tamsel
