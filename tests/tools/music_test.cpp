// The background tracks this build encoded, decoded again as a player would hear them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int decodeRate = 22050;

// The track as 16-bit mono samples, through the same decoder family the game's media uses.
std::vector<std::int16_t> decode(int track) {
  const QString path = QStringLiteral(TAMSEL_BUILD_ASSET_DIR "/music/track%1.wma").arg(track);
  QProcess ffmpeg;
  ffmpeg.start(QStringLiteral(TAMSEL_FFMPEG),
               {"-nostdin", "-loglevel", "error", "-i", path, "-f", "s16le", "-ac", "1", "-ar",
                QString::number(decodeRate), "-"});
  if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) return {};
  const QByteArray bytes = ffmpeg.readAllStandardOutput();
  std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
  std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
  return samples;
}

double rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / double(count)) / 32768.0;
}

TEST(Music, EachTrackLastsAboutTwoMinutesAndIsHeardThroughout) {
  std::vector<double> loudness;
  for (int track = 1; track <= 3; ++track) {
    const std::vector<std::int16_t> samples = decode(track);
    const double seconds = double(samples.size()) / decodeRate;
    EXPECT_GE(seconds, 100) << track;
    EXPECT_LE(seconds, 150) << track;
    if (seconds < 100) continue;
    // Every ten seconds between the fades carries music, not silence.
    for (double at = 5; at + 10 < seconds - 5; at += 10)
      EXPECT_GT(rms(samples, std::size_t(at * decodeRate), 10 * decodeRate), 0.02)
          << "track " << track << " at " << at << " s";
    loudness.push_back(rms(samples, 20 * decodeRate, 2 * decodeRate));
  }
  ASSERT_EQ(loudness.size(), 3u);
  // Three pieces, not one encoded three times.
  EXPECT_NE(loudness[0], loudness[1]);
  EXPECT_NE(loudness[1], loudness[2]);
}

}  // namespace
