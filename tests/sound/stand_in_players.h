#pragma once
// Music players that go wrong as busy back-ends have been seen to, each wrapping the real
// back-end's player, for the pause tests' own media child.
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <memory>

#include "media/media_module.h"

namespace tamsel::testing {

// Passes everything to the player underneath; a stand-in changes what it goes wrong in.
class PassingPlayer : public TrackPlayer {
 public:
  explicit PassingPlayer(std::unique_ptr<TrackPlayer> player) : player_(std::move(player)) {}

  void Open(const std::filesystem::path& file) override { player_->Open(file); }
  void Play() override { player_->Play(); }
  void Pause() override { player_->Pause(); }
  void Stop() override { player_->Stop(); }
  MusicState State() const override { return player_->State(); }
  int Volume() const override { return player_->Volume(); }
  void SetVolume(int hundredthsOfDecibel) override { player_->SetVolume(hundredthsOfDecibel); }
  long long PositionMs() const override { return player_->PositionMs(); }
  void StartAt(long long positionMs) override { player_->StartAt(positionMs); }
  bool Failed() const override { return player_->Failed(); }

 protected:
  std::unique_ptr<TrackPlayer> player_;
};

// Tells its position late: once taken to a position, it says it stands there for `lateBy`
// while the sound goes on, as a busy PipeWire desktop's back-end has been seen to.
class LatePositionPlayer final : public PassingPlayer {
 public:
  LatePositionPlayer(std::unique_ptr<TrackPlayer> player, std::chrono::milliseconds lateBy)
      : PassingPlayer(std::move(player)), lateBy_(lateBy) {}

  void Open(const std::filesystem::path& file) override;
  void StartAt(long long positionMs) override;
  long long PositionMs() const override;

 private:
  std::chrono::milliseconds lateBy_;
  QElapsedTimer taken_;
  long long takenToMs_ = 0;
};

// Played again after a stop, from a position, it moves a little and then stands, in silence,
// while it says it plays, as FFmpeg on a busy PipeWire desktop has been seen to; opened
// afresh, it plays on.
class StandsAfterPlayPlayer final : public PassingPlayer {
 public:
  // How far it moves before it stands.
  static constexpr long long kMovesMs = 418;

  explicit StandsAfterPlayPlayer(std::unique_ptr<TrackPlayer> player);

  void Open(const std::filesystem::path& file) override;
  void Stop() override;
  void StartAt(long long positionMs) override;
  MusicState State() const override;
  long long PositionMs() const override;

 private:
  void StandOnceMoved();

  QTimer watch_;
  bool stopped_ = false;
  long long standsAtMs_ = -1;
  bool standing_ = false;
};

// Once a paused stream is taken up again, its position runs while the stream takes nothing:
// the music says it plays and nothing is heard until the track is opened afresh, as
// GStreamer's PulseAudio output has been seen to.
class SilentOnceResumedPlayer final : public PassingPlayer {
 public:
  using PassingPlayer::PassingPlayer;

  void Open(const std::filesystem::path& file) override;
  void Play() override;
  int Volume() const override { return volume_; }
  void SetVolume(int hundredthsOfDecibel) override;

 private:
  bool silent_ = false;
  int volume_ = kFullVolume;
};

// The stand-in TAMSEL_TEST_STAND_IN names wrapped around `player`: "late", "stands" or
// "silent"; `player` itself otherwise.
std::unique_ptr<TrackPlayer> StandInAsAsked(std::unique_ptr<TrackPlayer> player);

}  // namespace tamsel::testing
