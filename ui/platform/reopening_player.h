#pragma once
#include <filesystem>
#include <memory>

#include "media/media_module.h"

namespace tamsel {

// A music player that never takes a stream up again once it has held it: Pause ends the
// track's stream and keeps where the track stood; Play opens the track afresh and takes it
// there. Sound servers and back-ends let a stream held paused go on badly on a busy machine
// (in silence while its position runs, or standing still a moment after it went on); a
// stream opened afresh goes on as a track starts.
class ReopeningPlayer final : public TrackPlayer {
 public:
  explicit ReopeningPlayer(std::unique_ptr<TrackPlayer> player) : player_(std::move(player)) {}

  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  MusicState State() const override { return paused_ ? MusicState::Paused : player_->State(); }
  int Volume() const override { return player_->Volume(); }
  void SetVolume(int hundredthsOfDecibel) override { player_->SetVolume(hundredthsOfDecibel); }
  long long PositionMs() const override { return paused_ ? pausedAtMs_ : player_->PositionMs(); }
  // While paused, only where the track goes on from.
  void StartAt(long long positionMs) override;
  // A stream ended by a pause is no failure, whatever the back-end says of it.
  bool Failed() const override { return !paused_ && player_->Failed(); }

  // The track opened afresh and taken to `positionMs`, to play from there.
  void ReopenAt(long long positionMs);

 private:
  std::unique_ptr<TrackPlayer> player_;
  std::filesystem::path file_;
  bool paused_ = false;
  long long pausedAtMs_ = 0;
};

}  // namespace tamsel
