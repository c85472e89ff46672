#include "platform/media_child.h"

#include <algorithm>

#include "platform/child_process.h"

namespace tamsel {

namespace {

QByteArray PathBytes(const std::filesystem::path& file) {
  return QByteArray::fromStdString(file.native());
}

// A missing or empty file is no track: no back-end has anything to play in it.
bool MayHoldMusic(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return !error && size > 0;
}

}  // namespace

MediaChild::MediaChild(Limits limits)
    : limits_(limits), backOff_(limits.firstRetry, limits.lastRetry) {
  child_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QObject::connect(&child_, &QProcess::started, [this] { heard_.restart(); });
  QObject::connect(&child_, &QProcess::readyReadStandardOutput, [this] { ReadBeats(); });
  // Killed, crashed, stuck or ended for any reason: whether the output is there is for
  // the next check to say.
  QObject::connect(&child_, &QProcess::finished, [this] {
    if (phase_ == Phase::Running) Drop();
  });
  QObject::connect(&child_, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
    // A crash also ends in finished(); a child that never ran ends only here.
    if (error == QProcess::FailedToStart && phase_ == Phase::Running) Drop();
  });
  QObject::connect(&watchdog_, &QTimer::timeout, [this] { CheckHeard(); });
}

MediaChild::~MediaChild() {
  QObject::disconnect(&child_, nullptr, nullptr, nullptr);
  EndChild(child_);
}

void MediaChild::Start(const QString& program) {
  checkingOutput_ = false;
  // The output answers: a later loss starts the back-off afresh, whether the music plays,
  // rests or is off, so the effects come back soon after the next outage too.
  backOff_.Reset();
  if (phase_ == Phase::Running) return;
  // A child dropped moments ago may not have been collected yet.
  EndChild(child_);
  phase_ = Phase::Running;
  started_ = true;
  beaten_ = false;
  sent_ = 0;
  state_ = MusicState::Stopped;
  heard_.start();
  watchdog_.start(std::min({limits_.silence, limits_.start, std::chrono::milliseconds(1000)}));
  StartChild(child_, program, QString::fromLatin1(kArgument));
  if (toldLost_) qInfo("The sound output is back: music and sound effects play again.");
  toldLost_ = false;
  Replay();
}

void MediaChild::OutputGone() {
  Tell(started_ ? QStringLiteral("The sound output was lost: the game plays on without music and "
                                 "sound effects, and tries again at the next sound.")
                : QStringLiteral("No audio output device was found: the game runs without music "
                                 "and sound effects, and tries again at the next sound."));
}

void MediaChild::CheckFailed(const QString& why) { Tell(why); }

// Said once, until the sound is back; the sound is lost either way.
void MediaChild::Tell(const QString& lost) {
  Drop();
  if (toldLost_) return;
  toldLost_ = true;
  qInfo("%s", qPrintable(lost));
}

// A new child starts with the effect that found it, and the volume, track and pause the game
// last asked for.
void MediaChild::Replay() {
  if (effectDue_) Send(MediaVerb::Wav, PathBytes(*effectDue_), state_);
  effectDue_.reset();
  // A child makes its music player at the first music command; where the game asks for no
  // music it sends none.
  if (!musicAsked_) return;
  Send(MediaVerb::Volume, QByteArray::number(volume_), state_);
  if (!track_ || wanted_ == MusicState::Stopped) return;
  Send(MediaVerb::Open, PathBytes(*track_), MusicState::Playing);
  // Paused music waits where it stood; playing music starts its track again.
  if (wanted_ != MusicState::Paused) {
    positionMs_ = 0;
    return;
  }
  Send(MediaVerb::Seek, QByteArray::number(positionMs_), MusicState::Playing);
  Send(MediaVerb::Pause, {}, MusicState::Paused);
}

// An effect asked for while the output is checked is the one that finds the sound again: the
// new child plays it. One asked for while the sound is lost and no check is due is not heard.
void MediaChild::PlayWav(const std::filesystem::path& file) {
  if (phase_ == Phase::Running) return Send(MediaVerb::Wav, PathBytes(file), state_);
  effectDue_ = file;
  CheckIfDue();
  if (phase_ == Phase::Lost) effectDue_.reset();
}

// A track known not to play reads stopped at once, so the player moves on at its next tick
// rather than after the back-end's own long wait.
void MediaChild::Open(const std::filesystem::path& file) {
  track_ = file;
  positionMs_ = 0;
  if (!MayHoldMusic(file)) return AskMusic(MediaVerb::Stop, {}, MusicState::Stopped);
  AskMusic(MediaVerb::Open, PathBytes(file), MusicState::Playing);
}

void MediaChild::Play() { AskMusic(MediaVerb::Play, {}, MusicState::Playing); }
void MediaChild::Pause() { AskMusic(MediaVerb::Pause, {}, MusicState::Paused); }
void MediaChild::Stop() {
  positionMs_ = 0;
  AskMusic(MediaVerb::Stop, {}, MusicState::Stopped);
}

// The music asked for is kept for a new child, and asking may be the moment to try again.
void MediaChild::AskMusic(MediaVerb verb, const QByteArray& argument, MusicState state) {
  musicAsked_ = true;
  wanted_ = state;
  Send(verb, argument, state);
  CheckIfDue();
}

void MediaChild::SetVolume(int hundredthsOfDecibel) {
  musicAsked_ = true;
  volume_ = std::clamp(hundredthsOfDecibel, kSilentVolume, kFullVolume);
  Send(MediaVerb::Volume, QByteArray::number(volume_), state_);
}

// While the output is being checked the music reads as asked, so the game does not skip
// the track meanwhile; while lost it reads stopped, so the game's next track is the moment
// to check again.
MusicState MediaChild::State() const {
  if (phase_ == Phase::Running) return state_;
  return phase_ == Phase::Checking ? wanted_ : MusicState::Stopped;
}

// Writing never waits: what the child has not read yet stays in the game's buffer.
void MediaChild::Send(MediaVerb verb, const QByteArray& argument, MusicState state) {
  if (phase_ != Phase::Running) return;
  child_.write(EncodeCommand({verb, argument}));
  ++sent_;
  state_ = state;
}

// A lost sound is tried again only at a sound or track, so nothing runs while the game
// is quiet, and only once the back-off has passed.
void MediaChild::CheckIfDue() {
  if (phase_ != Phase::Lost || !check_ || lost_.elapsed() < retryAfter_.count()) return;
  phase_ = Phase::Checking;
  check_();
}

// Only a whole beat is a sign of life: a child that wrote part of a line, or something
// else, and then hung is still silent.
void MediaChild::ReadBeats() {
  while (child_.canReadLine())
    if (const auto beat = DecodeBeat(child_.readLine().trimmed())) TakeBeat(*beat);
}

// The state counts only once every command sent is done, or the report of a track that
// ended would undo the track opened after it.
void MediaChild::TakeBeat(const MediaBeat& beat) {
  heard_.restart();
  beaten_ = true;
  // Whatever it was asked, a child without an output is ended before it is driven further.
  if (beat.state == kOutputLost) return Drop();
  if (beat.done != sent_) return;
  if (beat.state >= 0 && beat.state <= static_cast<int>(MusicState::Paused)) {
    state_ = static_cast<MusicState>(beat.state);
    positionMs_ = state_ == MusicState::Stopped ? 0 : beat.positionMs;
  }
  if (beat.state == kTrackFailed) TrackFailed();
}

// A track fails when it is bad, and under some back-ends every track fails once the output
// has gone: the music reads stopped, so the game moves on, and the owner checks the output,
// at most every so often while tracks keep failing with an output there.
void MediaChild::TrackFailed() {
  state_ = MusicState::Stopped;
  if (checkingOutput_ || !check_ || (outputChecked_.isValid() && outputChecked_.elapsed() < 10000))
    return;
  checkingOutput_ = true;
  outputChecked_.start();
  check_();
}

// Before its first beat a child may still be loading the back-end, slowly on a busy
// machine; after it, a beat is due each second.
void MediaChild::CheckHeard() {
  const long long limit = (beaten_ ? limits_.silence : limits_.start).count();
  if (heard_.elapsed() < limit) return;
  // The game may have been busy itself: what the child said meanwhile counts.
  child_.waitForReadyRead(0);
  if (heard_.elapsed() >= limit) Drop();
}

// Every failure ends here: the child, if any, is killed and the next check waits out the
// back-off. Nothing is said: only a check knows whether the output is gone.
void MediaChild::Drop() {
  if (phase_ == Phase::Lost) return;
  phase_ = Phase::Lost;
  effectDue_.reset();
  watchdog_.stop();
  checkingOutput_ = false;
  // A child stuck on the sound server is gone at once; its end is collected later.
  if (child_.state() != QProcess::NotRunning) child_.kill();
  retryAfter_ = backOff_.Next();
  lost_.start();
}

}  // namespace tamsel
