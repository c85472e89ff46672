#pragma once
// A PulseAudio server of the test's own with a silent output, and a meter on that output:
// what the game plays there can be heard, or found silent, by its samples. The output
// suspends a second after nothing plays into it, as desktops have it, unless listened to.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <vector>

namespace tamsel::testing {

class SoundServer {
 public:
  // The server's socket and state live in `folder`; children started after Start() use it.
  explicit SoundServer(QString folder);
  ~SoundServer();

  bool Start();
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
  QString socket() const { return folder_ + "/native"; }

  QString folder_;
  QProcess server_;
  QProcess meter_;
  QByteArray pending_;
  std::vector<int> heard_;  // absolute sample values since the meter started
};

}  // namespace tamsel::testing
