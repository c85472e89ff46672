#pragma once
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <optional>

#include "media/media_module.h"

namespace tamsel {

// One music track at a time through Qt Multimedia.
class QtMediaPlayer final : public TrackPlayer {
 public:
  QtMediaPlayer();

  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  MusicState State() const override;
  int Volume() const override { return volume_; }
  void SetVolume(int hundredthsOfDecibel) override;
  long long PositionMs() const override;
  void StartAt(long long positionMs) override;
  bool Failed() const override { return player_.error() != QMediaPlayer::NoError; }

 private:
  std::filesystem::path Playable(const std::filesystem::path& file);
  void Load();
  void GoToStart();
  void TakeOutput();

  // The track opened last, and whether it has played since it was loaded or stopped.
  std::filesystem::path file_;
  bool started_ = false;
  // Where that track starts, and whether it is still to be taken there: some back-ends
  // ignore a position asked for before the track is buffered and playing.
  long long startMs_ = 0;
  bool startDue_ = false;

  int volume_ = kFullVolume;
  std::optional<QTemporaryDir> links_;
  QAudioOutput output_;
  QMediaPlayer player_;
};

}  // namespace tamsel
