#pragma once
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

#include "kernel/ports.h"
#include "media/media_module.h"
#include "platform/media_command.h"

namespace tamsel {

// The wait before each new check while the sound stays lost: `first`, then twice the last
// wait, up to `last`, so a game left without an output soon checks only now and then.
class RetryBackOff {
 public:
  RetryBackOff(std::chrono::milliseconds first, std::chrono::milliseconds last)
      : first_(first), last_(last) {}

  // Another failure: how long to wait before the next check.
  std::chrono::milliseconds Next() {
    wait_ = wait_.count() == 0 ? first_ : std::min(wait_ * 2, last_);
    return wait_;
  }
  // An output answered: the next failure waits `first` again.
  void Reset() { wait_ = {}; }

 private:
  std::chrono::milliseconds first_;
  std::chrono::milliseconds last_;
  std::chrono::milliseconds wait_{0};
};

// Music and sound effects played by a child process, so that whatever the media back-end
// does when the sound server goes (some wait forever on the server's lock), the game's
// thread never waits with it. The game only writes command lines to the child and reads
// the beats it sends back each second. Every failure takes one path: a child that ends,
// falls silent, fails to start or says its output has gone is killed, and so is the sound
// when the owner's check finds no way to play; at the next sound or track after a back-off
// the owner checks again and starts a new child, which goes on with the music the game
// asked for meanwhile.
// Only a check says what is wrong, once; the player hears once that the sound is back.
// While lost the child plays nothing and the music reads stopped.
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

  // The check found an output: runs `program` with kArgument, which plays the music asked
  // for meanwhile.
  void Start(const QString& program);
  // `check` runs when the output must be checked: once the back-off after a loss has passed,
  // at a sound or track, or when the child's track failed. It ends in Start(), OutputGone()
  // or CheckFailed().
  void WhenCheckDue(std::function<void()> check) { check_ = std::move(check); }
  // The check found no output: the sound is lost until a later check finds one.
  void OutputGone();
  // The check found no way to play for another reason, `why`: the same, in other words.
  void CheckFailed(const QString& why);

  void PlayWav(const std::filesystem::path& file) override;
  void Open(const std::filesystem::path& file) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  MusicState State() const override;
  int Volume() const override { return volume_; }
  void SetVolume(int hundredthsOfDecibel) override;
  // How far into its track the music stood when the child last said so, having done every
  // command: a new child takes a paused track up there.
  long long PositionMs() const { return positionMs_; }

  // The argument that makes the program the child: it plays what it reads on its standard
  // input and beats on its standard output until that input closes.
  static constexpr const char* kArgument = "--play-media";
  // The state a beat gives for a track the back-end gave up on.
  static constexpr int kTrackFailed = 3;
  // The state a beat gives once the child's sound output has gone: it plays nothing more.
  static constexpr int kOutputLost = 4;
  // Takes the back-end's music player and gives the one the child plays through: where
  // tests stand in for a back-end that goes wrong.
  using PlayerWrap = std::unique_ptr<TrackPlayer> (*)(std::unique_ptr<TrackPlayer>);
  // What the program does when started with kArgument; the game's own child wraps nothing.
  static int Run(int argc, char** argv, PlayerWrap wrap = nullptr);

 private:
  // Checking: waiting for the owner's check, at the start and after a loss.
  enum class Phase { Checking, Running, Lost };

  // Sends a command; `state` is what the music becomes once the child has done it.
  void Send(MediaVerb verb, const QByteArray& argument, MusicState state);
  void AskMusic(MediaVerb verb, const QByteArray& argument, MusicState state);
  void Replay();
  void CheckIfDue();
  void ReadBeats();
  void TakeBeat(const MediaBeat& beat);
  void CheckHeard();
  void TrackFailed();
  void Drop();
  void Tell(const QString& lost);

  Limits limits_;
  QProcess child_;
  QTimer watchdog_;
  QElapsedTimer heard_;
  QElapsedTimer lost_;
  std::function<void()> check_;
  Phase phase_ = Phase::Checking;
  bool beaten_ = false;
  // Whether a child has ever started: its output can be lost, not only missing.
  bool started_ = false;
  bool toldLost_ = false;
  // A failed track has the output checked; the child plays on meanwhile.
  bool checkingOutput_ = false;
  QElapsedTimer outputChecked_;
  RetryBackOff backOff_;
  std::chrono::milliseconds retryAfter_{0};
  long long sent_ = 0;
  MusicState state_ = MusicState::Stopped;
  // What the game asked of the music, played again by a new child.
  bool musicAsked_ = false;
  std::optional<std::filesystem::path> track_;
  MusicState wanted_ = MusicState::Stopped;
  long long positionMs_ = 0;
  // The effect asked for while the output is checked, for the new child to play.
  std::optional<std::filesystem::path> effectDue_;
  // Some way below full volume, so the music sits behind the game's sounds and every level
  // of the player's volume is heard.
  int volume_ = -600;
};

}  // namespace tamsel
