#pragma once
#include <QLibrary>
#include <QStringList>
#include <memory>

#include "media/media_module.h"

namespace tamsel {

// What a trial of the media back-end found; the exit code of the program's check too,
// apart from the codes of a failure (1) or a sanitizer's report.
enum class MediaTrial { Works = 0, NoLibrary = 10, NoAudioOutput = 11 };

// Finds and loads the media library on first use: beside the program when it runs from its
// build, or in the installed library folder.
class MediaLibrary {
 public:
  // The folders to look in, in order; by default those of the running program.
  explicit MediaLibrary(QStringList folders = DefaultFolders());

  // Nothing where the library is missing or cannot be loaded.
  std::unique_ptr<SoundPort> CreateSound();
  std::unique_ptr<TrackPlayer> CreateMusicPlayer();
  // Needs a running QCoreApplication.
  std::unique_ptr<OutputWatch> CreateOutputWatch();
  // Looks for a sound output, then creates a music player and lets it go. Needs a running
  // QCoreApplication and may crash where the back-end is broken: run it in a child process.
  MediaTrial TryBackend();

  static QStringList DefaultFolders();

 private:
  const MediaModule* Module();

  QStringList folders_;
  bool tried_ = false;
  QLibrary library_;
  const MediaModule* module_ = nullptr;
};

}  // namespace tamsel
