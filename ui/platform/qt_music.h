#pragma once
#include <QAudioOutput>
#include <QMediaPlayer>

#include "kernel/ports.h"

namespace tamsel {

class QtMusic final : public MusicPort {
 public:
  QtMusic();
  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  MusicState State() const override;
  void SetVolume(int percent) override;

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
};

}  // namespace tamsel
