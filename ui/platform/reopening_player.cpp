#include "platform/reopening_player.h"

namespace tamsel {

void ReopeningPlayer::Open(const std::filesystem::path& file) {
  file_ = file;
  paused_ = false;
  player_->Open(file);
}

// A track stopped, or never opened, plays as the player underneath plays it.
void ReopeningPlayer::Play() {
  if (paused_) return ReopenAt(pausedAtMs_);
  player_->Play();
}

// A stopped track stays stopped; one paused again stays where it stood.
void ReopeningPlayer::Pause() {
  if (paused_ || player_->State() == MusicState::Stopped) return;
  pausedAtMs_ = player_->PositionMs();
  paused_ = true;
  player_->Stop();
}

void ReopeningPlayer::Stop() {
  paused_ = false;
  player_->Stop();
}

void ReopeningPlayer::StartAt(long long positionMs) {
  if (paused_) {
    pausedAtMs_ = positionMs;
    return;
  }
  player_->StartAt(positionMs);
}

void ReopeningPlayer::ReopenAt(long long positionMs) {
  paused_ = false;
  player_->Open(file_);
  player_->StartAt(positionMs);
}

}  // namespace tamsel
