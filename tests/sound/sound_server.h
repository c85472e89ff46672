#pragma once
// A sound server of the test's own, PulseAudio or PipeWire with its PulseAudio service, with a
// silent output, and a meter on that output: what the game plays there can be heard, or found
// silent, by its samples. The output suspends soon after nothing plays into it, as desktops
// have it, unless listened to.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tamsel::testing {

class SoundServer {
 public:
  enum class Kind { PulseAudio, PipeWire };

  // The server's sockets and state live in `folder`; children started after Start() use it.
  explicit SoundServer(QString folder, Kind kind = KindAsked());
  ~SoundServer();

  // PipeWire where TAMSEL_SOUND_SERVER says "pipewire", PulseAudio otherwise.
  static Kind KindAsked();
  // The programs the server of `kind` needs, its meter's among them.
  static QStringList Programs(Kind kind);

  bool Start();
  // What kept the last Start() from starting the server, and the server's log.
  QByteArray Why() const;
  // As a crash: at once, without a word to its clients.
  void Kill();

  // The highest sample heard once `samples` samples have come after this call.
  int PeakOfNext(int samples);
  // Whether a run of `samples` samples all below `level` comes within the patience.
  bool FallsSilent(int samples, int level);
  // Whether a sample above `level` comes within `patienceMs`.
  bool Hears(int level, int patienceMs);
  // Whether the output comes to suspend within `patienceMs`, so no stream of the game runs
  // on it. The meter, which keeps it awake, stops meanwhile and then listens again.
  bool Suspends(int patienceMs);

  static constexpr int kRate = 8000;

 private:
  void Read();
  bool StartMeter();
  bool StartPulseAudio();
  bool StartPipeWire();
  // Starts `program` as a part of the server; whether `ready` then comes to exist.
  bool Run(const QString& program, const QStringList& arguments, const QString& ready);
  bool Pactl(const QStringList& arguments, QByteArray* output = nullptr) const;
  QString socket() const {
    return folder_ + (kind_ == Kind::PipeWire ? "/pulse/native" : "/native");
  }

  QString folder_;
  Kind kind_;
  QProcessEnvironment environment_;
  QString failed_;
  // The server's processes, in the order they started.
  std::vector<std::unique_ptr<QProcess>> server_;
  QProcess meter_;
  QByteArray pending_;
  std::vector<int> heard_;  // absolute sample values since the meter started
};

}  // namespace tamsel::testing
