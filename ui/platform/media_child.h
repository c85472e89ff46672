#pragma once
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <chrono>

#include "kernel/ports.h"

namespace tamsel {

// Music and sound effects played by a child process, so that whatever the media back-end
// does when the sound server goes (some wait forever on the server's lock), the game's
// thread never waits with it. The game only writes command lines to the child and reads
// the beats it sends back each second. A child that ends, or falls silent, has lost its
// output: it is killed, the player is told once, and the game plays on without sound.
// Until started, and once lost, the child plays nothing and the music reads stopped.
class MediaChild final : public MusicPort, public SoundPort {
 public:
  explicit MediaChild(std::chrono::milliseconds silenceLimit = std::chrono::seconds(10));
  ~MediaChild() override;

  // Runs `program` with kArgument.
  void Start(const QString& program);

  void PlayWav(const std::filesystem::path& file) override;
  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  MusicState State() const override { return running_ ? state_ : MusicState::Stopped; }
  int Volume() const override { return volume_; }
  void SetVolume(int hundredthsOfDecibel) override;

  // The argument that makes the program the child: it plays what it reads on its standard
  // input and beats on its standard output until that input closes.
  static constexpr const char* kArgument = "--play-media";
  // What the program does when started with kArgument.
  static int Run(int argc, char** argv);

 private:
  // Sends a command; `state` is what the music becomes once the child has done it.
  void Send(const QByteArray& command, MusicState state);
  void ReadBeats();
  void CheckHeard();
  void Lose();

  std::chrono::milliseconds silenceLimit_;
  QProcess child_;
  QTimer watchdog_;
  QElapsedTimer heard_;
  bool running_ = false;
  long long sent_ = 0;
  MusicState state_ = MusicState::Stopped;
  int volume_ = kFullVolume;
};

}  // namespace tamsel
