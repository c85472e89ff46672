#include "platform/reopening_player.h"

#include <gtest/gtest.h>

#include <string>

namespace tamsel {
namespace {

// A back-end's player that writes down what it is asked; its position is set by the test,
// and stands where the track was taken until the test moves it.
class LoggedPlayer final : public TrackPlayer {
 public:
  explicit LoggedPlayer(std::string& log) : log_(log) {}

  void Open(const std::filesystem::path& file) override {
    Ask("open " + file.filename().string(), MusicState::Playing);
    positionMs = 0;
  }
  void Play() override { Ask("play", MusicState::Playing); }
  void Pause() override { Ask("pause", MusicState::Paused); }
  void Stop() override { Ask("stop", MusicState::Stopped); }
  MusicState State() const override { return state_; }
  int Volume() const override { return kFullVolume; }
  void SetVolume(int) override {}
  long long PositionMs() const override { return positionMs; }
  void StartAt(long long at) override {
    Ask("at " + std::to_string(at), state_);
    positionMs = at;
  }
  // As GStreamer's: a stream ended says it failed.
  bool Failed() const override { return state_ == MusicState::Stopped; }

  long long positionMs = 0;

 private:
  void Ask(const std::string& what, MusicState state) {
    log_ += (log_.empty() ? "" : ", ") + what;
    state_ = state;
  }

  std::string& log_;
  MusicState state_ = MusicState::Stopped;
};

// Pause ends the track's stream and keeps where it stood; Play opens the track afresh and
// takes it there. The stream underneath is never paused, so never taken up again, however
// quickly the player presses; a stopped track stays stopped.
TEST(ReopeningPlayer, PauseEndsTheStreamAndPlayOpensTheTrackAfreshWhereItStood) {
  const struct {
    const char* what;
    // Pause and Play as the player presses them, and where the track has got to: '|' pauses
    // or plays, '>' moves the track 250 ms on, '.' asks for nothing.
    std::string presses;
    std::string asked;
    MusicState state;
    long long positionMs;
  } cases[] = {
      {"paused", "|", "stop", MusicState::Paused, 40190},
      {"paused and played", "|>|", "stop, open t.wma, at 40190", MusicState::Playing, 40190},
      {"played on, paused again", "|>|>>|", "stop, open t.wma, at 40190, stop", MusicState::Paused,
       40690},
      {"quick presses before it got going", "||||||",
       "stop, open t.wma, at 40190, stop, open t.wma, at 40190, stop, open t.wma, at 40190",
       MusicState::Playing, 40190},
      {"21 quick presses", std::string(21, '|'), "", MusicState::Paused, 40190},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string log;
    auto owned = std::make_unique<LoggedPlayer>(log);
    LoggedPlayer& underneath = *owned;
    ReopeningPlayer player(std::move(owned));
    player.Open("/music/t.wma");
    underneath.positionMs = 40190;
    log.clear();
    bool playing = true;
    for (const char press : c.presses) {
      if (press == '>') underneath.positionMs += 250;
      if (press != '|') continue;
      playing ? player.Pause() : player.Play();
      playing = !playing;
    }
    if (!c.asked.empty()) {
      EXPECT_EQ(log, c.asked);
    }
    EXPECT_EQ(log.find("pause"), std::string::npos) << log;
    EXPECT_EQ(log.find("play"), std::string::npos) << log;
    EXPECT_EQ(player.State(), c.state);
    EXPECT_EQ(player.PositionMs(), c.positionMs);
    EXPECT_FALSE(player.Failed());
  }
}

// A new child replays a paused track as opened, taken where it stood and paused: it waits
// there without a stream, and goes on from there. A stopped track stays stopped when paused.
TEST(ReopeningPlayer, AReplayedPausedTrackGoesOnWhereItStoodAndAStoppedOneStaysStopped) {
  std::string log;
  ReopeningPlayer player(std::make_unique<LoggedPlayer>(log));
  player.Open("/music/t.wma");
  player.StartAt(61250);
  player.Pause();
  EXPECT_EQ(player.State(), MusicState::Paused);
  player.Play();
  EXPECT_EQ(log, "open t.wma, at 61250, stop, open t.wma, at 61250");
  player.Stop();
  log.clear();
  player.Pause();
  EXPECT_EQ(player.State(), MusicState::Stopped);
  player.Play();
  EXPECT_EQ(log, "play");
}

}  // namespace
}  // namespace tamsel
