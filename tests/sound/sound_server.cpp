#include "sound_server.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "../ui/support/eventually.h"

namespace tamsel::testing {

SoundServer::SoundServer(QString folder, Kind kind) : folder_(std::move(folder)), kind_(kind) {
  QObject::connect(&meter_, &QProcess::readyReadStandardOutput, [this] { Read(); });
  meter_.setStandardErrorFile(QProcess::nullDevice());
  environment_ = QProcessEnvironment::systemEnvironment();
  environment_.insert("HOME", folder_);
  environment_.insert("XDG_RUNTIME_DIR", folder_);
  // WirePlumber needs a session bus; the server's own keeps the desktop's out of it.
  environment_.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder_ + "/bus");
}

SoundServer::~SoundServer() {
  meter_.kill();
  meter_.waitForFinished();
  Kill();
}

SoundServer::Kind SoundServer::KindAsked() {
  return qgetenv("TAMSEL_SOUND_SERVER") == "pipewire" ? Kind::PipeWire : Kind::PulseAudio;
}

QStringList SoundServer::Programs(Kind kind) {
  if (kind == Kind::PulseAudio) return {"pulseaudio", "parec", "pactl"};
  return {"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse", "parec", "pactl"};
}

bool SoundServer::Start() {
  QFile::remove(socket());
  if (!(kind_ == Kind::PipeWire ? StartPipeWire() : StartPulseAudio())) return false;
  qputenv("PULSE_SERVER", ("unix:" + socket()).toLocal8Bit());
  // The meter follows the server: a killed server ends it.
  if (meter_.state() != QProcess::NotRunning) meter_.waitForFinished();
  failed_ = "parec";
  return StartMeter();
}

bool SoundServer::StartPulseAudio() {
  return Run("pulseaudio",
             {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
              "module-null-sink sink_name=out", "-L", "module-suspend-on-idle timeout=1", "-L",
              "module-native-protocol-unix socket=" + socket() + " auth-anonymous=1"},
             socket());
}

// PipeWire as desktops run it: the server, its session manager and its PulseAudio service.
// The silent output comes through that service, and WirePlumber suspends it when idle.
bool SoundServer::StartPipeWire() {
  for (const char* stale : {"/bus", "/pipewire-0"}) QFile::remove(folder_ + stale);
  if (!Run("dbus-daemon",
           {"--session", "--nofork", "--nopidfile", "--address=unix:path=" + folder_ + "/bus"},
           folder_ + "/bus") ||
      !Run("pipewire", {}, folder_ + "/pipewire-0") || !Run("wireplumber", {}, {}) ||
      !Run("pipewire-pulse", {}, socket()))
    return false;
  // The service may answer before the server has taken it in, and the output comes a little
  // after it was asked for.
  failed_ = "the silent output";
  bool asked = false;
  return Eventually([&] {
    asked = asked || Pactl({"load-module", "module-null-sink", "sink_name=out"});
    QByteArray sources;
    return asked && Pactl({"set-default-sink", "out"}) &&
           Pactl({"list", "sources", "short"}, &sources) && sources.contains("out.monitor");
  });
}

QByteArray SoundServer::Why() const {
  QFile log(folder_ + "/server.log");
  return (failed_ + " did not start; the log:\n").toLocal8Bit() +
         (log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray());
}

bool SoundServer::Run(const QString& program, const QStringList& arguments, const QString& ready) {
  failed_ = program;
  auto& process = server_.emplace_back(std::make_unique<QProcess>());
  process->setProcessEnvironment(environment_);
  process->setStandardOutputFile(folder_ + "/server.log", QIODevice::Append);
  process->setStandardErrorFile(folder_ + "/server.log", QIODevice::Append);
  process->start(program, arguments);
  if (!process->waitForStarted()) return false;
  return ready.isEmpty() || Eventually([&] { return QFile::exists(ready); });
}

bool SoundServer::Pactl(const QStringList& arguments, QByteArray* output) const {
  QProcess pactl;
  QProcessEnvironment environment = environment_;
  environment.insert("PULSE_SERVER", "unix:" + socket());
  pactl.setProcessEnvironment(environment);
  pactl.setStandardErrorFile(folder_ + "/server.log", QIODevice::Append);
  pactl.start("pactl", arguments);
  if (!pactl.waitForFinished() || pactl.exitCode() != 0) return false;
  if (output) *output = pactl.readAllStandardOutput();
  return true;
}

bool SoundServer::StartMeter() {
  // Half a sample left by the last meter would put every sample of the next one out of step.
  pending_.clear();
  meter_.start("parec", {"-d", "out.monitor", "--raw", "--format=s16le", "--channels=1",
                         "--rate=" + QString::number(kRate), "--latency-msec=20"});
  return meter_.waitForStarted();
}

// The session bus goes last, as the server's other parts started after it.
void SoundServer::Kill() {
  for (auto part = server_.rbegin(); part != server_.rend(); ++part) {
    (*part)->kill();
    (*part)->waitForFinished();
  }
  server_.clear();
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
  const bool suspended = QTest::qWaitFor(
      [this] {
        QByteArray sinks;
        return Pactl({"list", "sinks", "short"}, &sinks) && sinks.contains("SUSPENDED");
      },
      patienceMs);
  return StartMeter() && suspended;
}

bool SoundServer::Hears(int level, int patienceMs) {
  const size_t from = heard_.size();
  return QTest::qWaitFor(
      [&] {
        return std::any_of(heard_.begin() + static_cast<std::ptrdiff_t>(from), heard_.end(),
                           [level](int sample) { return sample > level; });
      },
      patienceMs);
}

}  // namespace tamsel::testing
