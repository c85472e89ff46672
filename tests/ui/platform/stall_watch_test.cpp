#include "platform/stall_watch.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tamsel {
namespace {

using Progress = StallWatch::Progress;
// A beat's state and position; kRestart stands for a track opened, or asked to play again.
using Beats = std::vector<std::pair<MusicState, long long>>;
constexpr std::pair<MusicState, long long> kRestart{MusicState::Stopped, -2};

struct Verdict {
  int beat;  // counted from 1; 0 for never
  Progress progress;
  bool operator==(const Verdict&) const = default;
};

// The beat on which the watch first finds the track not fine, and what it found.
Verdict FirstVerdict(const Beats& beats) {
  StallWatch watch(1000);
  int beat = 0;
  for (const auto& [state, position] : beats) {
    if (position == kRestart.second) {
      watch.Restart();
      continue;
    }
    ++beat;
    if (const Progress progress = watch.Check(state, position); progress != Progress::Fine)
      return {beat, progress};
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
  for (const auto& c : cases) EXPECT_EQ(FirstVerdict(c.beats), c.verdict) << c.what;
}

// A track asked to play again after a pause gets the start's grace, however slowly its
// back-end gets it going again: a position that stands where it was paused for a while, or
// creeps on, is no lost output. One that got going again and then gets nowhere is, and one
// that never gets going again cannot be played.
TEST(StallWatch, AResumedTrackGetsTheStartsGraceUntilItGetsGoingAgain) {
  const Beats pausedAfterPlaying =
      Then(Each(kPlaying, {48000, 49000, 50000, 51000, 51988}), Each(MusicState::Paused, {51988, 51988, 51988}));
  const auto resumed = [&](const std::vector<long long>& positions) {
    return Then(Then(pausedAfterPlaying, {kRestart}), Each(kPlaying, positions));
  };
  const struct {
    const char* what;
    Beats beats;
    Verdict verdict;
  } cases[] = {
      {"reported late", resumed({51988, 51988, 51988, 51988, 51988, 51988, 51988, 51988, 53000, 54000}),
       {0, Progress::Fine}},
      {"creeps, then plays", resumed({52408, 52640, 52675, 52675, 52849, 52990, 53100, 54100, 55100}),
       {0, Progress::Fine}},
      {"gets going, then stands still", resumed({51988, 51988, 52900, 52900, 52900, 52900, 52900, 52900}),
       {16, Progress::Stalled}},
      {"never gets going again", resumed(std::vector<long long>(15, 51988)), {23, Progress::CannotPlay}},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstVerdict(c.beats), c.verdict) << c.what;
}

}  // namespace
}  // namespace tamsel
