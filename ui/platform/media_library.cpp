/*
 * Searches the given folders for the media library and makes sounds, players and output watches
 * through the table of functions its entry point returns. The Create methods and TryBackend all go
 * through Module(), which searches on its first call and keeps the outcome, a failure included.
 */
#include "platform/media_library.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tamsel {

MediaLibrary::MediaLibrary(QStringList folders) : folders_(std::move(folders)) {}

QStringList MediaLibrary::DefaultFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  return {program, program + "/" TAMSEL_MEDIA_FROM_PROGRAM};
}

const MediaModule* MediaLibrary::Module() {
  if (tried_) return module_;
  tried_ = true;
  for (const QString& folder : folders_) {
    const QString file = folder + "/libtamsel_media.so";
    if (!QFileInfo::exists(file)) continue;
    library_.setFileName(file);
    using Entry = const MediaModule* (*)();
    // resolve() loads the library if need be and gives null when either the load or the symbol
    // fails; the search then goes on to the next folder.
    if (const auto entry = reinterpret_cast<Entry>(library_.resolve("tamsel_media_module"))) {
      module_ = entry();
      return module_;
    }
    qInfo("The media library %s could not be loaded: %s", qPrintable(file),
          qPrintable(library_.errorString()));
  }
  qInfo("No media library was found: the game runs without sound.");
  return nullptr;
}

std::unique_ptr<SoundPort> MediaLibrary::CreateSound() {
  const MediaModule* module = Module();
  return std::unique_ptr<SoundPort>(module ? module->createSound() : nullptr);
}

std::unique_ptr<TrackPlayer> MediaLibrary::CreateMusicPlayer() {
  const MediaModule* module = Module();
  return std::unique_ptr<TrackPlayer>(module ? module->createMusicPlayer() : nullptr);
}

std::unique_ptr<OutputWatch> MediaLibrary::CreateOutputWatch() {
  const MediaModule* module = Module();
  return std::unique_ptr<OutputWatch>(module ? module->createOutputWatch() : nullptr);
}

// The output is asked about first, so no player is created where there is none. Works is returned
// only if creating the player did not end the process.
MediaTrial MediaLibrary::TryBackend() {
  const MediaModule* module = Module();
  if (!module) return MediaTrial::NoLibrary;
  if (!module->hasAudioOutput()) return MediaTrial::NoAudioOutput;
  module->createTrialPlayer();
  return MediaTrial::Works;
}

}  // namespace tamsel
