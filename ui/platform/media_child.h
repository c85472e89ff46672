#pragma once
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

#include "kernel/ports.h"
#include "platform/media_command.h"

namespace tamsel {

// Music and sound effects played by a child process, so that whatever the media back-end
// does when the sound server goes (some wait forever on the server's lock), the game's
// thread never waits with it. The game only writes command lines to the child and reads
// the beats it sends back each second. A child that ends, or falls silent, has lost its
// output: it is killed and the player is told once. At the next sound or track after a
// back-off the owner checks for an output again and starts a new child, which goes on
// with the music the game asked for meanwhile; the player is told once it is back.
// Until started, and while lost, the child plays nothing and the music reads stopped.
class MediaChild final : public MusicPort, public SoundPort {
 public:
  struct Limits {
    // How long a running child may stay silent, counted from its last beat.
    std::chrono::milliseconds silence = std::chrono::seconds(10);
    // How long a child may take to send its first beat, counted from its start.
    std::chrono::milliseconds start = std::chrono::seconds(60);
    // The wait after a loss before the first new try; it doubles up to `lastRetry`.
    std::chrono::milliseconds firstRetry = std::chrono::seconds(1);
    std::chrono::milliseconds lastRetry = std::chrono::seconds(16);
  };

  explicit MediaChild(Limits limits);
  MediaChild() : MediaChild(Limits{}) {}
  ~MediaChild() override;

  // Runs `program` with kArgument and plays the music asked for meanwhile.
  void Start(const QString& program);
  // `check` runs when the output must be checked again: after a loss once the back-off has
  // passed, or when the child's track stalled or failed. It ends in Start() or OutputGone().
  void WhenCheckDue(std::function<void()> check) { check_ = std::move(check); }
  // The check found no output: the sound is lost until a later check finds one.
  void OutputGone() { Lose(); }

  void PlayWav(const std::filesystem::path& file) override;
  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  MusicState State() const override;
  int Volume() const override { return volume_; }
  void SetVolume(int hundredthsOfDecibel) override;

  // The argument that makes the program the child: it plays what it reads on its standard
  // input and beats on its standard output until that input closes.
  static constexpr const char* kArgument = "--play-media";
  // The child's status when its playing track got nowhere.
  static constexpr int kStalledStatus = 42;
  // The state a beat gives for a track the back-end gave up on.
  static constexpr int kTrackFailed = 3;
  // What the program does when started with kArgument.
  static int Run(int argc, char** argv);

 private:
  enum class Phase { Idle, Running, Checking, Lost };

  // Sends a command; `state` is what the music becomes once the child has done it.
  void Send(MediaVerb verb, const QByteArray& argument, MusicState state);
  void AskMusic(MediaVerb verb, const QByteArray& argument, MusicState state);
  void Replay();
  void CheckIfDue();
  void ReadBeats();
  void CheckHeard();
  void Ended(int code, QProcess::ExitStatus status);
  void TrackFailed();
  void Lose();

  Limits limits_;
  QProcess child_;
  QTimer watchdog_;
  QElapsedTimer heard_;
  QElapsedTimer lost_;
  std::function<void()> check_;
  Phase phase_ = Phase::Idle;
  bool beaten_ = false;
  bool toldLost_ = false;
  // A failed track has the output checked; the child plays on meanwhile.
  bool checkingOutput_ = false;
  QElapsedTimer outputChecked_;
  std::chrono::milliseconds retryAfter_{0};
  long long sent_ = 0;
  MusicState state_ = MusicState::Stopped;
  // What the game asked of the music, played again by a new child.
  bool musicAsked_ = false;
  std::optional<std::filesystem::path> track_;
  MusicState wanted_ = MusicState::Stopped;
  int volume_ = kFullVolume;
};

}  // namespace tamsel
