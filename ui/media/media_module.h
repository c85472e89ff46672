#pragma once
// What the media library gives the game: sound effects and a music player on Qt Multimedia.
// The program loads it once its first window is on screen, so it starts without Qt Multimedia
// and the sound libraries behind it, and plays on in silence where the library cannot load.
#include "kernel/ports.h"

namespace tamsel {

// A music player that also says how far into its track it is, and whether the back-end gave
// up on it: a track that plays but gets no further, or fails, has lost its sound output
// unless the track itself is bad. It can start the track it opened last further in.
class TrackPlayer : public MusicPort {
 public:
  virtual long long PositionMs() const = 0;
  virtual void StartAt(long long positionMs) = 0;
  virtual bool Failed() const = 0;
};

// Says whether the sound output this process plays into has gone. Once it has, neither the
// effects nor the music play again in this process, whatever the server does later, and
// some back-ends crash when a track is opened on it.
class OutputWatch {
 public:
  virtual ~OutputWatch() = default;
  virtual bool Lost() const = 0;
};

struct MediaModule {
  SoundPort* (*createSound)();
  TrackPlayer* (*createMusicPlayer)();
  // False where the desktop offers no sound output (no sound server, no device): some media
  // back-ends crash playing a track into none, so nothing may play there.
  bool (*hasAudioOutput)();
  // Creates a music player and lets it go: some media back-ends crash right there when their
  // plugins are missing. Needs a running QCoreApplication.
  void (*createTrialPlayer)();
  // Watches the default output from now on. Needs a running QCoreApplication.
  OutputWatch* (*createOutputWatch)();
};

}  // namespace tamsel

// The library's one entry point.
extern "C" const tamsel::MediaModule* tamsel_media_module();
