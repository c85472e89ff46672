/*
 * Holds back a Play that would resume a pause and sets stuck_ instead, which State() tells as
 * Playing; Open, Pause and Stop clear it.
 */
#include "media/stuck_resume_player.h"

#include <QtGlobal>

namespace tamsel {

std::unique_ptr<TrackPlayer> StuckResumePlayer::AsAsked(std::unique_ptr<TrackPlayer> player) {
  if (qEnvironmentVariableIntValue("TAMSEL_TEST_STUCK_RESUME") <= 0) return player;
  return std::make_unique<StuckResumePlayer>(std::move(player));
}

void StuckResumePlayer::Open(const std::filesystem::path& file) {
  stuck_ = false;
  player_->Open(file);
}

void StuckResumePlayer::Play() {
  if (player_->State() == MusicState::Paused) {
    // The wrapped player stays paused, so a Pause and another Play end up here again.
    stuck_ = true;
    return;
  }
  player_->Play();
}

void StuckResumePlayer::Pause() {
  stuck_ = false;
  player_->Pause();
}

void StuckResumePlayer::Stop() {
  stuck_ = false;
  player_->Stop();
}

}  // namespace tamsel
