#pragma once
#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "kernel/ports.h"
#include "platform/media_child.h"

namespace tamsel {

// Music through the media child. Some media back-ends crash while a player is being
// created when their plugins are missing, others once a track plays where the desktop
// has no sound output; so a child process first finds an output, creates a player and
// lives, and only then does the media child play. Until then the port keeps what it
// was asked; without a working back-end or an output the game simply has no music.
// Once the sound is lost the same check, run again, finds out whether it is back.
class QtMusic final : public MusicPort {
 public:
  enum class Backend { Unchecked, Checking, Ready, NoAudioOutput, NoLibrary, Missing };

  explicit QtMusic(MediaChild& media);
  ~QtMusic() override;

  // Starts the check in the background; `program` is run with kProbeArgument, and then
  // as the media child, which also plays the sound effects wherever there is an output.
  void CheckBackend(const QString& program);
  Backend backend() const { return backend_; }

  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  MusicState State() const override;
  int Volume() const override { return volume_; }
  void SetVolume(int hundredthsOfDecibel) override;

  // The argument that makes the program try the back-end and exit at once, with a
  // MediaTrial as its status.
  static constexpr const char* kProbeArgument = "--check-media-backend";
  // What the program does when started with kProbeArgument.
  static int RunProbe(int argc, char** argv);

 private:
  void SpawnProbe();
  void OnCheckDone(Backend found, int code);
  void Recheck(Backend found);
  void StartPlayer();

  MediaChild& media_;
  Backend backend_ = Backend::Unchecked;
  QString program_;
  QProcess probe_;
  QTimer probeLimit_;
  // The first check tells the player what it found; a check after a loss tells the child.
  bool rechecking_ = false;
  // Asked for before the player existed.
  std::optional<std::filesystem::path> source_;
  MusicState wanted_ = MusicState::Stopped;
  // Some way below full volume, so the music sits behind the game's sounds and
  // every level of the player's volume is heard.
  int volume_ = -600;
  MusicPort* player_ = nullptr;
};

}  // namespace tamsel
