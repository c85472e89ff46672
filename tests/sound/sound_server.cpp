#include "sound_server.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "../ui/support/eventually.h"

namespace tamsel::testing {

SoundServer::SoundServer(QString folder) : folder_(std::move(folder)) {
  QObject::connect(&meter_, &QProcess::readyReadStandardOutput, [this] { Read(); });
  meter_.setStandardErrorFile(QProcess::nullDevice());
}

SoundServer::~SoundServer() {
  meter_.kill();
  meter_.waitForFinished();
  Kill();
}

bool SoundServer::Start() {
  QFile::remove(socket());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", folder_);
  environment.insert("XDG_RUNTIME_DIR", folder_);
  server_.setProcessEnvironment(environment);
  server_.setStandardOutputFile(folder_ + "/server.log", QIODevice::Append);
  server_.setStandardErrorFile(folder_ + "/server.log", QIODevice::Append);
  server_.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                               "-L", "module-null-sink sink_name=out", "-L", "module-suspend-on-idle timeout=1",
                               "-L", "module-native-protocol-unix socket=" + socket() + " auth-anonymous=1"});
  qputenv("PULSE_SERVER", ("unix:" + socket()).toLocal8Bit());
  if (!Eventually([this] { return QFile::exists(socket()); })) return false;
  // The meter follows the server: a killed server ends it.
  if (meter_.state() != QProcess::NotRunning) meter_.waitForFinished();
  return StartMeter();
}

bool SoundServer::StartMeter() {
  // Half a sample left by the last meter would put every sample of the next one out of step.
  pending_.clear();
  meter_.start("parec", {"-d", "out.monitor", "--raw", "--format=s16le", "--channels=1",
                         "--rate=" + QString::number(kRate), "--latency-msec=20"});
  return meter_.waitForStarted();
}

void SoundServer::Kill() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.kill();
  server_.waitForFinished();
}

void SoundServer::Read() {
  pending_ += meter_.readAllStandardOutput();
  const qsizetype whole = pending_.size() / 2 * 2;
  for (qsizetype at = 0; at < whole; at += 2) {
    std::int16_t sample;
    std::memcpy(&sample, pending_.constData() + at, 2);
    heard_.push_back(std::abs(static_cast<int>(sample)));
  }
  pending_.remove(0, whole);
}

int SoundServer::PeakOfNext(int samples) {
  const size_t from = heard_.size();
  if (!Eventually([&] { return heard_.size() >= from + samples; })) return -1;
  return *std::max_element(heard_.begin() + static_cast<std::ptrdiff_t>(from),
                           heard_.begin() + static_cast<std::ptrdiff_t>(from + samples));
}

bool SoundServer::FallsSilent(int samples, int level) {
  const size_t from = heard_.size();
  return Eventually([&] {
    // The last sample at or above the level, and how many quiet ones came after it.
    size_t quietFrom = from;
    for (size_t at = from; at < heard_.size(); ++at)
      if (heard_[at] >= level) quietFrom = at + 1;
    return heard_.size() >= quietFrom + samples;
  });
}

bool SoundServer::Suspends(int patienceMs) {
  meter_.kill();
  meter_.waitForFinished();
  const bool suspended = QTest::qWaitFor([] {
    QProcess sinks;
    sinks.start("pactl", {"list", "sinks", "short"});
    return sinks.waitForFinished() && sinks.readAllStandardOutput().contains("SUSPENDED");
  }, patienceMs);
  return StartMeter() && suspended;
}

bool SoundServer::Hears(int level, int patienceMs) {
  const size_t from = heard_.size();
  return QTest::qWaitFor([&] {
    return std::any_of(heard_.begin() + static_cast<std::ptrdiff_t>(from), heard_.end(),
                       [level](int sample) { return sample > level; });
  }, patienceMs);
}

}  // namespace tamsel::testing
