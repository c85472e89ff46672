#pragma once
#include <QElapsedTimer>
#include <chrono>
#include <memory>

#include "media/media_module.h"

namespace tamsel {

// A music player whose position, once it goes on from a pause, stands where it was paused
// for a while, as a busy back-end may tell it: the tests' stand-in for such a back-end,
// chosen by TAMSEL_TEST_LATE_RESUME_MS. The sound itself goes on at once.
class LateResumePlayer final : public TrackPlayer {
 public:
  LateResumePlayer(std::unique_ptr<TrackPlayer> player, std::chrono::milliseconds lateBy)
      : player_(std::move(player)), lateBy_(lateBy) {}

  // The player the environment asks for: `player` itself unless a test wants it late.
  static std::unique_ptr<TrackPlayer> AsAsked(std::unique_ptr<TrackPlayer> player);

  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  MusicState State() const override { return player_->State(); }
  int Volume() const override { return player_->Volume(); }
  void SetVolume(int hundredthsOfDecibel) override { player_->SetVolume(hundredthsOfDecibel); }
  long long PositionMs() const override;
  void StartAt(long long positionMs) override { player_->StartAt(positionMs); }
  bool Failed() const override { return player_->Failed(); }

 private:
  std::unique_ptr<TrackPlayer> player_;
  std::chrono::milliseconds lateBy_;
  QElapsedTimer resumed_;
  long long pausedAtMs_ = 0;
};

}  // namespace tamsel
