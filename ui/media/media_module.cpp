#include "media/media_module.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "media/qt_media_player.h"
#include "media/qt_output_watch.h"
#include "media/qt_sound.h"

namespace {

tamsel::SoundPort* CreateSound() { return new tamsel::QtSound; }
tamsel::TrackPlayer* CreateMusicPlayer() { return new tamsel::QtMediaPlayer; }
// The players and sound effects play into the default output; none there means none at all.
bool HasAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }
void CreateTrialPlayer() { tamsel::QtMediaPlayer trial; }
tamsel::OutputWatch* CreateOutputWatch() { return new tamsel::QtOutputWatch; }

}  // namespace

extern "C" __attribute__((visibility("default"))) const tamsel::MediaModule* tamsel_media_module() {
  static const tamsel::MediaModule module{CreateSound, CreateMusicPlayer, HasAudioOutput,
                                          CreateTrialPlayer, CreateOutputWatch};
  return &module;
}
