#include "media/qt_media_player.h"

#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "platform/qt_paths.h"

namespace tamsel {

QtMediaPlayer::QtMediaPlayer() {
  player_.setAudioOutput(&output_);
  // The start-up checks of the test scripts wait for this line.
  if (qEnvironmentVariableIsSet("TAMSEL_TRACE_STARTUP"))
    QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, [this](auto state) {
      // Playback "starts" on a missing file too; only a real track counts.
      if (state == QMediaPlayer::PlayingState && QFileInfo(player_.source().toLocalFile()).isFile())
        qInfo("music playing: %s", qPrintable(player_.source().fileName()));
    });
}

void QtMediaPlayer::Open(const std::filesystem::path& file) {
  player_.setSource(QUrl::fromLocalFile(ToQString(file)));
  player_.play();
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

// Hundredths of a decibel to the output's linear gain.
void QtMediaPlayer::SetVolume(int hundredthsOfDecibel) {
  volume_ = std::clamp(hundredthsOfDecibel, kSilentVolume, kFullVolume);
  output_.setVolume(
      volume_ == kSilentVolume ? 0.0f : static_cast<float>(std::pow(10.0, volume_ / 2000.0)));
}

}  // namespace tamsel
