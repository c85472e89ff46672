#pragma once
#include <memory>

#include "media/media_module.h"

namespace tamsel {

// A music player that, asked to go on from a pause, says it plays but stands where it was
// paused, in silence, until its track is opened afresh, as GStreamer on PulseAudio at times
// does on a busy machine: the tests' stand-in for such a back-end, chosen by
// TAMSEL_TEST_STUCK_RESUME. Taking the track to a position, or pausing and playing it again,
// leaves it standing, as it does GStreamer.
class StuckResumePlayer final : public TrackPlayer {
 public:
  explicit StuckResumePlayer(std::unique_ptr<TrackPlayer> player) : player_(std::move(player)) {}

  // The player the environment asks for: `player` itself unless a test wants it stuck.
  static std::unique_ptr<TrackPlayer> AsAsked(std::unique_ptr<TrackPlayer> player);

  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  MusicState State() const override { return stuck_ ? MusicState::Playing : player_->State(); }
  int Volume() const override { return player_->Volume(); }
  void SetVolume(int hundredthsOfDecibel) override { player_->SetVolume(hundredthsOfDecibel); }
  long long PositionMs() const override { return player_->PositionMs(); }
  void StartAt(long long positionMs) override { player_->StartAt(positionMs); }
  bool Failed() const override { return player_->Failed(); }

 private:
  std::unique_ptr<TrackPlayer> player_;
  // Said to play while the player underneath stays paused.
  bool stuck_ = false;
};

}  // namespace tamsel
