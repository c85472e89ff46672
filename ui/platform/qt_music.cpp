#include "platform/qt_music.h"

#include <QUrl>
#include <algorithm>

#include "platform/qt_paths.h"

namespace tamsel {

QtMusic::QtMusic() { player_.setAudioOutput(&output_); }

void QtMusic::Open(const std::filesystem::path& file) {
  player_.setSource(QUrl::fromLocalFile(ToQString(file)));
}

void QtMusic::Play() { player_.play(); }

void QtMusic::Pause() { player_.pause(); }

void QtMusic::Stop() { player_.stop(); }

MusicState QtMusic::State() const {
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

void QtMusic::SetVolume(int percent) { output_.setVolume(std::clamp(percent, 0, 100) / 100.0f); }

}  // namespace tamsel
