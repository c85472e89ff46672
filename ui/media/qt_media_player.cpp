#include "media/qt_media_player.h"

#include <QUrl>
#include <algorithm>

#include "platform/qt_paths.h"

namespace tamsel {

QtMediaPlayer::QtMediaPlayer() { player_.setAudioOutput(&output_); }

void QtMediaPlayer::Open(const std::filesystem::path& file) {
  player_.setSource(QUrl::fromLocalFile(ToQString(file)));
}

MusicState QtMediaPlayer::State() const {
  switch (player_.playbackState()) {
    case QMediaPlayer::PlayingState:
      return MusicState::Playing;
    case QMediaPlayer::PausedState:
      return MusicState::Paused;
    case QMediaPlayer::StoppedState:
      break;
  }
  return MusicState::Stopped;
}

void QtMediaPlayer::SetVolume(int percent) {
  output_.setVolume(std::clamp(percent, 0, 100) / 100.0f);
}

}  // namespace tamsel
