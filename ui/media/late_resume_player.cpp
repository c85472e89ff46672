/*
 * The timer resumed_ decides which position is told: Play starts it on a resume, and Open, Pause
 * and Stop invalidate it, so PositionMs asks the wrapped player again.
 */
#include "media/late_resume_player.h"

namespace tamsel {

std::unique_ptr<TrackPlayer> LateResumePlayer::AsAsked(std::unique_ptr<TrackPlayer> player) {
  bool isNumber = false;
  const int lateByMs = qEnvironmentVariableIntValue("TAMSEL_TEST_LATE_RESUME_MS", &isNumber);
  if (!isNumber || lateByMs <= 0) return player;
  return std::make_unique<LateResumePlayer>(std::move(player), std::chrono::milliseconds(lateByMs));
}

void LateResumePlayer::Open(const std::filesystem::path& file) {
  resumed_.invalidate();
  player_->Open(file);
}

void LateResumePlayer::Play() {
  if (player_->State() == MusicState::Paused) {
    // Read before the wrapped player goes on, while the position still stands.
    pausedAtMs_ = player_->PositionMs();
    resumed_.start();
  }
  player_->Play();
}

void LateResumePlayer::Pause() {
  resumed_.invalidate();
  player_->Pause();
}

void LateResumePlayer::Stop() {
  resumed_.invalidate();
  player_->Stop();
}

long long LateResumePlayer::PositionMs() const {
  // With lateBy_ at 500, a resume from 12000 tells 12000 until 500 ms have passed, then jumps to
  // the real position.
  const bool late = resumed_.isValid() && resumed_.elapsed() < lateBy_.count();
  return late ? pausedAtMs_ : player_->PositionMs();
}

}  // namespace tamsel
