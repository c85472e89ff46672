/*
 * Synthesises the instruments of the music and finishes the mix. Each voice gives forEachSample a
 * function for one sample, which is added to what the buffer already holds, so notes may overlap
 * and be written in any order. Voices do not limit the sum; master sets the final level. It
 * therefore belongs last, after addRoom, which in turn needs all the notes in place.
 */
#include "music_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace tamsel::assetgen::music {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;

std::size_t sampleAt(double seconds) {
  // Clamped first, because converting a negative double to an unsigned type is undefined; a note
  // with a negative start plays whole from sample 0.
  return static_cast<std::size_t>(std::max(0.0, seconds) * rate);
}

// Calls add(i, t) for every sample of a note, t in seconds from its start, within the buffer.
template <class Add>
void forEachSample(Samples& out, double start, double length, Add add) {
  const std::size_t first = sampleAt(start);
  const std::size_t count = sampleAt(length);
  // Samples are visited once each and in order, which voices that carry a phase, filter or noise
  // state between calls rely on.
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i)
    out[first + i] += static_cast<float>(add(static_cast<double>(i) / rate));
}

// Rises over `attack`, holds, and dies away over `release` at the end of the note.
double envelope(double t, double length, double attack, double release) {
  const double rise = std::min(1.0, t / attack);
  const double fall = std::clamp((length - t) / release, 0.0, 1.0);
  // A product, so a note shorter than attack plus release never reaches full level: 0.1 s with
  // 0.07 and 0.12 gives about 0.3 halfway through. Both times must be above zero.
  return rise * fall;
}

}  // namespace

double frequencyOf(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void electricPiano(Samples& out, double start, double length, int note, double level) {
  const double f = frequencyOf(note);
  // Rings 0.6 s past the written length, so successive notes blend; the release falls inside this
  // tail.
  const double ring = length + 0.6;
  forEachSample(out, start, ring, [&](double t) {
    const double index = 1.6 * std::exp(-t * 4.0);  // the bell-like bite fades quickly
    const double modulator = std::sin(twoPi * f * t);
    const double tone = std::sin(twoPi * f * t + index * modulator);
    return level * envelope(t, ring, 0.004, 0.25) * std::exp(-t * 1.3) * tone;
  });
}

// A plucked string: a burst of filtered noise circulating in a delay line.
void pluck(Samples& out, double start, double length, int note, double level, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  // Whole samples only, so the pitch is approximate. At least 2 keeps the two averaged neighbours
  // distinct.
  const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(rate / frequencyOf(note)));
  std::vector<double> line(period);
  double previous = 0;
  for (double& s : line) s = previous = 0.5 * (white(rng) + previous);
  std::size_t at = 0;
  const double ring = length + 0.4;
  forEachSample(out, start, ring, [&](double t) {
    const double s = line[at];
    const double next = line[(at + 1) % period];
    // Averaging neighbours dulls the high overtones first. The weights add up to 0.997, so the
    // string loses energy on every turn and cannot build up.
    line[at] = 0.4985 * (s + next);
    at = (at + 1) % period;
    return level * envelope(t, ring, 0.002, 0.08) * s;
  });
}

void flute(Samples& out, double start, double length, int note, double level, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  const double f = frequencyOf(note);
  double breath = 0;
  double phase = 0;
  forEachSample(out, start, length, [&](double t) {
    const double vibrato = 1 + 0.004 * std::sin(twoPi * 5.2 * t) * std::min(1.0, t / 0.4);
    // The phase is accumulated because the frequency wavers; multiplying the wavering frequency by
    // t would make the pitch swing grow as the note goes on.
    phase += twoPi * f * vibrato / rate;
    breath = 0.9 * breath + 0.1 * white(rng);
    const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
    return level * envelope(t, length, 0.07, 0.12) * (0.8 * tone + 0.6 * breath);
  });
}

void bass(Samples& out, double start, double length, int note, double level) {
  const double f = frequencyOf(note);
  forEachSample(out, start, length, [&](double t) {
    const double body = std::sin(twoPi * f * t) + 0.3 * std::sin(twoPi * 2 * f * t);
    // tanh rounds off the peaks, which adds overtones and keeps the shaped wave within 1.
    return level * envelope(t, length, 0.01, 0.08) * std::exp(-t * 0.8) * std::tanh(1.5 * body);
  });
}

// Detuned saw-like voices through a gentle one-pole low-pass.
void pad(Samples& out, double start, double length, const std::array<int, 3>& chord, double level) {
  double smooth = 0;
  forEachSample(out, start, length, [&](double t) {
    double sum = 0;
    for (int n : chord)
      for (double detune : {0.997, 1.003}) {
        // Two voices per note drift against each other: 440 Hz becomes 438.68 and 441.32, a slow
        // beat of about 2.6 per second.
        const double cycle = frequencyOf(n) * detune * t;
        sum += 2 * (cycle - std::floor(cycle)) - 1;
      }
    smooth += 0.06 * (sum - smooth);
    return level * envelope(t, length, 0.6, 0.8) * smooth / static_cast<double>(chord.size() * 2);
  });
}

void kick(Samples& out, double start, double level) {
  double phase = 0;
  forEachSample(out, start, 0.35, [&](double t) {
    // The pitch drops from 125 Hz towards 45; after 0.1 s it is near 49.
    phase += twoPi * (45 + 80 * std::exp(-t * 30)) / rate;
    return level * std::exp(-t * 9) * std::sin(phase);
  });
}

void hat(Samples& out, double start, double level, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  double last = 0;
  forEachSample(out, start, 0.06, [&](double t) {
    const double n = white(rng);
    const double high = n - last;  // a crude high-pass keeps only the hiss
    last = n;
    return level * std::exp(-t * 70) * high * 0.5;
  });
}

void shaker(Samples& out, double start, double length, double level, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> white(-1.0, 1.0);
  double band = 0;
  forEachSample(out, start, length, [&](double t) {
    band = 0.6 * band + 0.4 * white(rng);
    // Zero at both ends of the note, so it swells in and out without a click.
    const double swell = std::sin(std::numbers::pi * std::min(1.0, t / length));
    return level * swell * swell * (white(rng) - band) * 0.4;
  });
}

void addRoom(Samples& samples, double wet) {
  constexpr std::array<std::size_t, 4> combDelays{1116, 1188, 1277, 1356};
  constexpr std::array<std::size_t, 2> passDelays{225, 556};
  Samples room(samples.size(), 0.0f);
  for (std::size_t delay : combDelays) {
    // The delays are counted in samples at 44100 Hz and rescaled to keep their time. The result is
    // used as a modulus, so it must not reach 0.
    const std::size_t d = delay * rate / 44100;
    std::vector<double> line(d, 0.0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double echoed = line[i % d];
      // Feedback below 1 makes the echoes die out: ten turns leave about 8 percent. The four lines
      // run side by side on the dry signal, so `samples` must stay untouched until the final
      // blend.
      line[i % d] = samples[i] + 0.78 * echoed;
      room[i] += static_cast<float>(echoed / combDelays.size());
    }
  }
  for (std::size_t delay : passDelays) {
    const std::size_t d = delay * rate / 44100;
    std::vector<double> line(d, 0.0);
    for (std::size_t i = 0; i < room.size(); ++i) {
      const double held = line[i % d];
      const double in = room[i];
      // These two run one after the other on `room` itself, thickening the separate echoes into a
      // smoother tail.
      line[i % d] = in + 0.5 * held;
      room[i] = static_cast<float>(held - 0.5 * in);
    }
  }
  // The buffer is not lengthened, so the caller must leave silence at the end for the tail to ring
  // in.
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>((1 - wet) * samples[i] + wet * room[i]);
}

void master(Samples& samples, double fadeSeconds, float peak) {
  // At most half the buffer, so the fade-in and fade-out never overlap in a short piece.
  const std::size_t fade = std::min(samples.size() / 2, sampleAt(fadeSeconds));
  for (std::size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
  // Measured after the fades, so the loudest remaining sample lands on `peak`; quiet mixes are
  // raised as well as loud ones lowered. Pure silence is left alone, avoiding a division by zero.
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0)
    for (float& s : samples) s *= peak / loudest;
}

}  // namespace tamsel::assetgen::music
