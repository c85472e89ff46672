#include "media/media_module.h"

#include "media/qt_media_player.h"
#include "media/qt_sound.h"

namespace {

tamsel::SoundPort* CreateSound() { return new tamsel::QtSound; }
tamsel::MusicPort* CreateMusicPlayer() { return new tamsel::QtMediaPlayer; }
void CreateTrialPlayer() { tamsel::QtMediaPlayer trial; }

}  // namespace

extern "C" __attribute__((visibility("default"))) const tamsel::MediaModule* tamsel_media_module() {
  static const tamsel::MediaModule module{CreateSound, CreateMusicPlayer, CreateTrialPlayer};
  return &module;
}
