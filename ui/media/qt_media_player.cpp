#include "media/qt_media_player.h"

#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "kernel/ascii_case.h"
#include "platform/qt_paths.h"

namespace tamsel {

QtMediaPlayer::QtMediaPlayer() {
  player_.setAudioOutput(&output_);
  // Only playing moves a track past its start; taking it there while paused does not.
  QObject::connect(&player_, &QMediaPlayer::positionChanged, [this](qint64 position) {
    if (player_.playbackState() == QMediaPlayer::PlayingState && position > startMs_)
      started_ = true;
  });
  QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, [this](auto status) {
    // Loaded, or found unplayable: the back-end holds the file open or never will.
    if (status >= QMediaPlayer::LoadedMedia) links_.reset();
    if (status == QMediaPlayer::BufferedMedia) GoToStart();
  });
  // The start-up checks of the test scripts wait for this line.
  if (qEnvironmentVariableIsSet("TAMSEL_TRACE_STARTUP"))
    QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, [this](auto state) {
      // Playback "starts" on a missing file too; only a real track counts.
      if (state == QMediaPlayer::PlayingState && QFileInfo(player_.source().toLocalFile()).isFile())
        qInfo("music playing: %s", qPrintable(player_.source().fileName()));
    });
}

namespace {

// Bytes a path may hold that every back-end opens as they stand.
bool IsPlain(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return IsAsciiAlnum(c) || std::strchr("/._- ", c) != nullptr; });
}

}  // namespace

// Qt's FFmpeg back-end hands FFmpeg the path percent-encoded, which FFmpeg opens as it
// stands: a path with other bytes (letters beyond ASCII, '%') plays through a link with a
// plain name, in a folder that goes once the track is loaded.
std::filesystem::path QtMediaPlayer::Playable(const std::filesystem::path& file) {
  links_.reset();
  if (IsPlain(file.native())) return file;
  links_.emplace();
  if (!links_->isValid()) return file;
  const std::string name = file.filename().native();
  const std::filesystem::path link = ToPath(links_->path()) / (IsPlain(name) ? name : "track");
  std::error_code ignored;
  std::filesystem::create_symlink(std::filesystem::absolute(file, ignored), link, ignored);
  return link;
}

void QtMediaPlayer::Open(const std::filesystem::path& file) {
  file_ = file;
  startMs_ = 0;
  Load();
}

// Opening the track that is already loaded would only replay it, which GStreamer at times
// does in silence after a stop: the track is loaded afresh, to play from its start.
void QtMediaPlayer::Load() {
  started_ = false;
  startDue_ = startMs_ > 0;
  TakeOutput();
  player_.setSource(QUrl());
  player_.setSource(QUrl::fromLocalFile(ToQString(Playable(file_))));
  player_.play();
}

void QtMediaPlayer::StartAt(long long positionMs) {
  startMs_ = positionMs;
  started_ = false;
  startDue_ = true;
  if (player_.mediaStatus() == QMediaPlayer::BufferedMedia) GoToStart();
}

void QtMediaPlayer::GoToStart() {
  if (!startDue_) return;
  startDue_ = false;
  player_.setPosition(startMs_);
}

// A track not yet taken to its start, or not played since, stands at its start.
long long QtMediaPlayer::PositionMs() const { return started_ ? player_.position() : startMs_; }

void QtMediaPlayer::Play() {
  TakeOutput();
  player_.play();
}

void QtMediaPlayer::Pause() {
  TakeOutput();
  player_.pause();
}

// A stopped player lets its output go: some back-ends keep a stream running on the sound
// server otherwise, which keeps the sound card awake for as long as the game runs.
void QtMediaPlayer::Stop() {
  player_.stop();
  started_ = false;
  startMs_ = 0;
  startDue_ = false;
  player_.setAudioOutput(nullptr);
}

void QtMediaPlayer::TakeOutput() {
  if (!player_.audioOutput()) player_.setAudioOutput(&output_);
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
