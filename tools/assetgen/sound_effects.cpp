/*
 * Synthesises the short sound effects as mono float samples and hands them to the AssetOut. Each
 * effect starts from a silent buffer of fixed length, mixes tones, clicks and filtered noise into
 * it by addition, and is then scaled to a common peak. Levels inside an effect are therefore only
 * relative to each other. The noise generators have fixed seeds, so a rebuild with the same
 * standard library repeats the same sound.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "families.h"

namespace tamsel::assetgen {
namespace {

constexpr int rate = 22050;
// Peak level: effects sit well under the music and never clip.
constexpr float peak = 0.45f;

using Samples = std::vector<float>;

// The length is fixed here, and the mixing helpers drop whatever would run past it. A fraction of
// a sample is cut off: 0.05 s gives 1102 samples.
Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * rate), 0.0f); }

// Adds a decaying sine (with a soft attack) starting at `start` seconds.
void addTone(Samples& out, double start, double freq, double length, double decay, double level) {
  // The tone simply stops after `length`, so decay times length should be large enough to make the
  // end faint: 0.04 s at decay 120 leaves exp(-4.8), under 1 % of the level.
  const auto first = static_cast<std::size_t>(start * rate);
  const auto count = static_cast<std::size_t>(length * rate);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double attack = std::min(1.0, t / 0.004);
    out[first + i] += static_cast<float>(level * attack * std::exp(-t * decay) *
                                         std::sin(2 * std::numbers::pi * freq * t));
  }
}

// Noise through a resonant band-pass whose centre moves from `fromHz` to `toHz`.
void addSweptNoise(Samples& out, double start, double length, double fromHz, double toHz,
                   double level, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  const auto first = static_cast<std::size_t>(start * rate);
  const auto count = static_cast<std::size_t>(length * rate);
  double low = 0, band = 0;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(count);
    // The centre moves by equal ratios, not equal steps: from 300 to 2400 Hz it passes about 849
    // Hz halfway. Both frequencies must be above zero.
    const double centre = fromHz * std::pow(toHz / fromHz, x);
    // These lines are a state-variable filter: `low` and `band` carry over between samples, and
    // 0.5 is the damping, where less would ring more. The coefficient f must stay small for the
    // filter to remain stable; the highest centre used here, 2400 Hz, gives about 0.67.
    const double f = 2 * std::sin(std::numbers::pi * centre / rate);
    const double high = white(rng) - low - 0.5 * band;
    band += f * high;
    low += f * band;
    // The squared sine is zero at the start and falls back towards zero at the end, so the noise
    // has no audible edge.
    const double envelope = std::sin(std::numbers::pi * x);
    out[first + i] += static_cast<float>(level * envelope * envelope * band);
  }
}

void addClick(Samples& out, double start, double level, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  const auto first = static_cast<std::size_t>(start * rate);
  // Six milliseconds, 132 samples, falling by a factor of e every 25. There is no attack ramp,
  // which keeps the onset sharp.
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.006 * rate) && first + i < out.size(); ++i)
    out[first + i] +=
        static_cast<float>(level * white(rng) * std::exp(-static_cast<double>(i) / 25.0));
}

// Scales the loudest sample to `peak`; an all-zero buffer is left alone to avoid dividing by zero.
Samples normalised(Samples s) {
  float top = 0;
  for (float v : s) top = std::max(top, std::abs(v));
  if (top > 0)
    for (float& v : s) v *= peak / top;
  // A short fade at the end so no effect stops with a click.
  const std::size_t tail = std::min<std::size_t>(s.size(), rate / 100);
  // Counts back from the end over 220 samples, about 10 ms: the last one is multiplied by 0, the
  // one before by 1/220. An empty buffer gives a tail of 0 and skips the loop.
  for (std::size_t i = 0; i < tail; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
  return s;
}

Samples stepChime() {
  Samples s = silence(0.5);
  addClick(s, 0, 0.5, 1);
  addTone(s, 0.01, 1318.5, 0.4, 9, 0.6);
  addTone(s, 0.09, 1760.0, 0.4, 8, 0.6);
  addTone(s, 0.09, 3520.0, 0.2, 20, 0.1);
  return s;
}

Samples whoosh() {
  Samples s = silence(0.32);
  addSweptNoise(s, 0, 0.32, 300, 2400, 1.0, 2);
  return s;
}

Samples tick() {
  Samples s = silence(0.05);
  addClick(s, 0, 0.6, 3);
  addTone(s, 0, 2200, 0.04, 120, 0.7);
  return s;
}

// The trailing underscore is needed because `register` is a reserved word. The bell's partials are
// not whole multiples, which makes it sound metallic: 1568, about 4328 and about 8467 Hz, all
// below half the sample rate, the higher ones quieter and quicker to fade.
Samples register_() {
  Samples s = silence(1.0);
  addSweptNoise(s, 0, 0.07, 900, 500, 1.0, 4);  // the drawer's clack
  addClick(s, 0.05, 0.6, 5);
  for (double partial : {1.0, 2.76, 5.4})
    addTone(s, 0.09, 1568 * partial, 0.9, 5 * partial, 0.5 / partial);
  return s;
}

Samples pour() {
  Samples s = silence(1.2);
  addSweptNoise(s, 0, 1.2, 700, 500, 1.0, 6);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int i = 0; i < 22; ++i) {
    // Bubbles: short tones whose pitch rises as they pop.
    const double start = 0.05 + 1.0 * u(rng);
    const double base = 500 + 900 * u(rng);
    const auto first = static_cast<std::size_t>(start * rate);
    for (std::size_t k = 0; k < static_cast<std::size_t>(0.03 * rate) && first + k < s.size();
         ++k) {
      // The pitch heard is the derivative of the phase, base * (1 + 40 * t), so it climbs to 2.2
      // times the base within 0.03 s.
      const double t = static_cast<double>(k) / rate;
      s[first + k] += static_cast<float>(0.25 * std::exp(-t * 90) *
                                         std::sin(2 * std::numbers::pi * base * (1 + 20 * t) * t));
    }
  }
  return s;
}

Samples arpeggio() {
  Samples s = silence(0.8);
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) {
    addTone(s, 0.09 * i, notes[i], 0.45, 7, 0.5);
    addTone(s, 0.09 * i, notes[i] * 2, 0.3, 12, 0.12);
  }
  return s;
}

}  // namespace

void writeSoundEffects(AssetOut& out) {
  out.sound(QStringLiteral("\\12.wav"), normalised(stepChime()), rate);
  out.sound(QStringLiteral("\\openclose.wav"), normalised(whoosh()), rate);
  out.sound(QStringLiteral("\\tabchange.wav"), normalised(tick()), rate);
  out.sound(QStringLiteral("\\paid.wav"), normalised(register_()), rate);
  out.sound(QStringLiteral("\\water.wav"), normalised(pour()), rate);
  out.sound(QStringLiteral("\\upgrade.wav"), normalised(arpeggio()), rate);
}

}  // namespace tamsel::assetgen
