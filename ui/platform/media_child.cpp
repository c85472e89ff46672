#include "platform/media_child.h"

#include <algorithm>

#include "platform/child_process.h"

namespace tamsel {

namespace {

QByteArray PathBytes(const std::filesystem::path& file) {
  return QByteArray::fromStdString(file.native());
}

}  // namespace

MediaChild::MediaChild(Limits limits) : limits_(limits) {
  child_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QObject::connect(&child_, &QProcess::started, [this] { heard_.restart(); });
  QObject::connect(&child_, &QProcess::readyReadStandardOutput, [this] { ReadBeats(); });
  QObject::connect(&child_, &QProcess::finished,
                   [this](int code, QProcess::ExitStatus status) { Ended(code, status); });
  QObject::connect(&child_, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
    // A crash also ends in finished(); a child that never ran ends only here.
    if (error == QProcess::FailedToStart && phase_ == Phase::Running) Lose();
  });
  QObject::connect(&watchdog_, &QTimer::timeout, [this] { CheckHeard(); });
}

MediaChild::~MediaChild() {
  phase_ = Phase::Idle;
  QObject::disconnect(&child_, nullptr, nullptr, nullptr);
  EndChild(child_);
}

void MediaChild::Start(const QString& program) {
  checkingOutput_ = false;
  if (phase_ == Phase::Running) return;
  // A child dropped moments ago may not have been collected yet.
  EndChild(child_);
  phase_ = Phase::Running;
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

// A new child starts with the volume, track and pause the game last asked for.
void MediaChild::Replay() {
  // A child makes its music player at the first music command; where the back-end cannot
  // play music the game sends none.
  if (!musicAsked_) return;
  Send(MediaVerb::Volume, QByteArray::number(volume_), state_);
  if (!track_ || wanted_ == MusicState::Stopped) return;
  Send(MediaVerb::Open, PathBytes(*track_), MusicState::Playing);
  if (wanted_ == MusicState::Paused) Send(MediaVerb::Pause, {}, MusicState::Paused);
}

void MediaChild::PlayWav(const std::filesystem::path& file) {
  Send(MediaVerb::Wav, PathBytes(file), state_);
  CheckIfDue();
}

void MediaChild::Open(const std::filesystem::path& file) {
  track_ = file;
  AskMusic(MediaVerb::Open, PathBytes(file), MusicState::Playing);
}

void MediaChild::Play() { AskMusic(MediaVerb::Play, {}, MusicState::Playing); }
void MediaChild::Pause() { AskMusic(MediaVerb::Pause, {}, MusicState::Paused); }
void MediaChild::Stop() { AskMusic(MediaVerb::Stop, {}, MusicState::Stopped); }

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
// the track meanwhile.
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

// "beat <commands done> <state>": the state counts only once every command sent is done,
// or the report of a track that ended would undo the track opened after it.
void MediaChild::ReadBeats() {
  heard_.restart();
  beaten_ = true;
  while (child_.canReadLine()) {
    const QList<QByteArray> fields = child_.readLine().trimmed().split(' ');
    if (fields.size() != 3 || fields[0] != "beat" || fields[1].toLongLong() != sent_) continue;
    const int state = fields[2].toInt();
    if (state >= 0 && state <= static_cast<int>(MusicState::Paused))
      state_ = static_cast<MusicState>(state);
    if (state == kTrackFailed) TrackFailed();
  }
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
  if (heard_.elapsed() >= limit) Lose();
}

// A track that stalls may be a busy machine as well as a lost output: the owner checks.
void MediaChild::Ended(int code, QProcess::ExitStatus status) {
  if (phase_ != Phase::Running) return;
  if (status != QProcess::NormalExit || code != kStalledStatus || !check_) return Lose();
  watchdog_.stop();
  phase_ = Phase::Checking;
  check_();
}

void MediaChild::Lose() {
  if (phase_ == Phase::Idle || phase_ == Phase::Lost) return;
  phase_ = Phase::Lost;
  watchdog_.stop();
  // A child stuck on the sound server is gone at once; its end is collected later.
  if (child_.state() != QProcess::NotRunning) child_.kill();
  retryAfter_ = toldLost_ ? std::min(retryAfter_ * 2, limits_.lastRetry) : limits_.firstRetry;
  lost_.start();
  if (toldLost_) return;
  toldLost_ = true;
  qInfo("The sound output was lost: the game plays on without music and sound effects, and "
        "tries again at the next sound.");
}

}  // namespace tamsel
