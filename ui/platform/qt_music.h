#pragma once
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "kernel/ports.h"
#include "platform/media_child.h"

namespace tamsel {

// Music through the media child. Some media back-ends crash while a player is being
// created when their plugins are missing, others once a track plays where the desktop
// has no sound output; so before any media child plays, a child process finds an output,
// creates a player and lives. Until it has, the media child keeps what it was asked. A
// check that finds no way to play, for whatever reason, leaves the sound lost as the media
// child's own failures do, and the same check runs again at its next try.
class QtMusic final : public MusicPort {
 public:
  enum class Backend { Unchecked, Checking, Ready, NoAudioOutput, NoLibrary, Missing };

  // A check that takes longer than `checkLimit` has failed, this time: a busy machine can
  // be that slow, so it is tried again like any other failure.
  explicit QtMusic(MediaChild& media,
                   std::chrono::milliseconds checkLimit = std::chrono::seconds(30));
  ~QtMusic() override;

  // Starts the first check in the background; `program` is run with kProbeArgument, and
  // then as the media child, which also plays the sound effects wherever there is an output.
  void CheckBackend(const QString& program);
  // What the last check found.
  Backend backend() const { return backend_; }

  void Open(const std::filesystem::path& file) override { media_.Open(file); }
  void Play() override { media_.Play(); }
  void Pause() override { media_.Pause(); }
  void Stop() override { media_.Stop(); }
  MusicState State() const override { return media_.State(); }
  int Volume() const override { return media_.Volume(); }
  void SetVolume(int hundredthsOfDecibel) override { media_.SetVolume(hundredthsOfDecibel); }

  // The argument that makes the program try the back-end and exit at once, with a
  // MediaTrial as its status.
  static constexpr const char* kProbeArgument = "--check-media-backend";
  // What the program does when started with kProbeArgument.
  static int RunProbe(int argc, char** argv);

 private:
  void SpawnProbe();
  void OnCheckDone(Backend found, int code);
  QString Failure(Backend found, int code) const;

  MediaChild& media_;
  Backend backend_ = Backend::Unchecked;
  QString program_;
  QProcess probe_;
  QTimer probeLimit_;
  bool pastLimit_ = false;
};

}  // namespace tamsel
