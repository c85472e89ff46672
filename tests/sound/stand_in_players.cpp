#include "stand_in_players.h"

#include <QByteArray>

namespace tamsel::testing {

void LatePositionPlayer::Open(const std::filesystem::path& file) {
  taken_.invalidate();
  player_->Open(file);
}

void LatePositionPlayer::StartAt(long long positionMs) {
  takenToMs_ = positionMs;
  taken_.start();
  player_->StartAt(positionMs);
}

long long LatePositionPlayer::PositionMs() const {
  // An invalid timer has no elapsed time to read, so validity is tested first. With a lateness of
  // 7 s, StartAt(30000) reads as 30000 for 7 s and then jumps to the real position.
  const bool late = taken_.isValid() && taken_.elapsed() < lateBy_.count();
  return late ? takenToMs_ : player_->PositionMs();
}

StandsAfterPlayPlayer::StandsAfterPlayPlayer(std::unique_ptr<TrackPlayer> player)
    : PassingPlayer(std::move(player)) {
  QObject::connect(&watch_, &QTimer::timeout, [this] { StandOnceMoved(); });
  watch_.start(20);
}

void StandsAfterPlayPlayer::Open(const std::filesystem::path& file) {
  // stopped_ is left as it is: Stop(), Open() and StartAt() still lead to a stand, while another
  // Open() and StartAt() without a stop play on.
  standing_ = false;
  standsAtMs_ = -1;
  player_->Open(file);
}

void StandsAfterPlayPlayer::Stop() {
  stopped_ = true;
  standing_ = false;
  standsAtMs_ = -1;
  player_->Stop();
}

// Only the first start after a stop stands; the track opened afresh after it plays on.
void StandsAfterPlayPlayer::StartAt(long long positionMs) {
  if (stopped_) standsAtMs_ = positionMs + kMovesMs;
  stopped_ = false;
  player_->StartAt(positionMs);
}

void StandsAfterPlayPlayer::StandOnceMoved() {
  if (standsAtMs_ < 0 || standing_ || player_->State() != MusicState::Playing ||
      player_->PositionMs() < standsAtMs_)
    return;
  standing_ = true;
  // The real player is now paused, but State() goes on saying Playing while standing_ is set.
  player_->Pause();
}

MusicState StandsAfterPlayPlayer::State() const {
  return standing_ ? MusicState::Playing : player_->State();
}

long long StandsAfterPlayPlayer::PositionMs() const {
  return standing_ ? standsAtMs_ : player_->PositionMs();
}

void SilentOnceResumedPlayer::Open(const std::filesystem::path& file) {
  silent_ = false;
  // The player underneath may still be at kSilentVolume; volume_ holds what the caller last asked
  // for.
  player_->SetVolume(volume_);
  player_->Open(file);
}

void SilentOnceResumedPlayer::Play() {
  if (player_->State() == MusicState::Paused) {
    silent_ = true;
    player_->SetVolume(kSilentVolume);
  }
  player_->Play();
}

void SilentOnceResumedPlayer::SetVolume(int hundredthsOfDecibel) {
  volume_ = hundredthsOfDecibel;
  if (!silent_) player_->SetVolume(hundredthsOfDecibel);
}

std::unique_ptr<TrackPlayer> StandInAsAsked(std::unique_ptr<TrackPlayer> player) {
  const QByteArray asked = qgetenv("TAMSEL_TEST_STAND_IN");
  if (asked == "late")
    return std::make_unique<LatePositionPlayer>(std::move(player), std::chrono::seconds(7));
  if (asked == "stands") return std::make_unique<StandsAfterPlayPlayer>(std::move(player));
  if (asked == "silent") return std::make_unique<SilentOnceResumedPlayer>(std::move(player));
  return player;
}

}  // namespace tamsel::testing
