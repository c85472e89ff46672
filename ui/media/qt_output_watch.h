#pragma once
#include <QAudioSink>

#include "media/media_module.h"

namespace tamsel {

// An output stream held paused, which costs the server nothing: Qt ends it when the
// connection to the sound server breaks, as it ends every stream of the process.
class QtOutputWatch final : public OutputWatch {
 public:
  QtOutputWatch();
  // Ended, or never started where no output answered.
  bool Lost() const override { return stream_.state() == QAudio::StoppedState; }

 private:
  QAudioSink stream_;
};

}  // namespace tamsel
