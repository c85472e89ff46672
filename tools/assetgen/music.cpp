#include "music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <stdexcept>

namespace tamsel::assetgen::music {
namespace {

enum class Lead { piano, pluck, flute };

struct Style {
  double bpm;
  int tonic;  // the key's root as a MIDI note, in the melody's octave
  std::array<int, 7> scale;
  std::array<int, 4> verse;  // chord per bar, as scale degrees from 0
  std::array<int, 4> bridge;
  Lead lead;
  bool hats;
  unsigned seed;
};

constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> dorian{0, 2, 3, 5, 7, 9, 10};

// Morning light, rain on the greenhouse, the lamps' night cycle.
constexpr std::array<Style, trackCount> styles{{
    {84, 72, major, {0, 5, 3, 4}, {3, 4, 2, 5}, Lead::piano, true, 11},
    {96, 69, dorian, {0, 3, 0, 6}, {2, 6, 3, 4}, Lead::pluck, true, 23},
    {72, 65, major, {0, 4, 5, 3}, {1, 4, 0, 5}, Lead::flute, false, 37},
}};

struct Note {
  double beat;    // onset within the phrase
  double length;  // in beats
  int degree;     // scale degree above the tonic
};
using Phrase = std::vector<Note>;

constexpr int beatsPerBar = 4;
constexpr double targetSeconds = 120;

int pitchOf(const Style& style, int degree) {
  const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  return style.tonic + 12 * octave + style.scale[static_cast<std::size_t>(degree - 7 * octave)];
}

bool isChordTone(int degree, int chord) {
  const int step = ((degree - chord) % 7 + 7) % 7;
  return step == 0 || step == 2 || step == 4;
}

int nearestChordTone(int degree, int chord) {
  for (int distance = 0; distance < 4; ++distance)
    for (int candidate : {degree - distance, degree + distance})
      if (isChordTone(candidate, chord)) return candidate;
  return degree;
}

// Two bars of melody: a rhythm of quarters, eighths, long notes and rests, moving mostly by
// step; the caller fits the strong beats to whatever chords it is played over.
Phrase inventMotif(std::mt19937& rng) {
  std::uniform_int_distribution<int> cell(0, 9);
  std::uniform_int_distribution<int> step(-2, 2);
  Phrase motif;
  int degree = 4;
  for (double beat = 0; beat < 2 * beatsPerBar;) {
    const int kind = cell(rng);
    degree = std::clamp(degree + step(rng), 0, 9);
    if (kind < 4) {
      motif.push_back({beat, 1, degree});
      beat += 1;
    } else if (kind < 7) {
      motif.push_back({beat, 0.5, degree});
      motif.push_back({beat + 0.5, 0.5, std::clamp(degree + step(rng), 0, 9)});
      beat += 1;
    } else if (kind < 9 && beat + 2 <= 2 * beatsPerBar) {
      motif.push_back({beat, 2, degree});
      beat += 2;
    } else {
      beat += 1;  // a breath
    }
  }
  return motif;
}

// The motif again with its last notes re-sung, so a repeat answers rather than copies.
Phrase vary(Phrase motif, std::mt19937& rng) {
  std::uniform_int_distribution<int> step(-2, 2);
  for (std::size_t i = motif.size() / 2; i < motif.size(); ++i)
    motif[i].degree = std::clamp(motif[i].degree + step(rng), 0, 9);
  return motif;
}

struct Score {
  Samples samples;
  const Style& style;
  double beatSeconds;
  unsigned voice = 0;  // gives every noisy note its own seed
};

double secondsAt(const Score& score, int bar, double beat) {
  return (bar * beatsPerBar + beat) * score.beatSeconds;
}

void playLead(Score& score, int bar, const Note& note, int chord) {
  const bool strong = std::fmod(note.beat, 2.0) == 0.0;
  const int degree = strong ? nearestChordTone(note.degree, chord) : note.degree;
  const int pitch = pitchOf(score.style, degree);
  const double start = secondsAt(score, bar, std::fmod(note.beat, beatsPerBar));
  const double length = note.length * score.beatSeconds * 0.95;
  switch (score.style.lead) {
    case Lead::piano:
      return electricPiano(score.samples, start, length, pitch, 0.32);
    case Lead::pluck:
      return pluck(score.samples, start, length, pitch, 0.42, ++score.voice);
    case Lead::flute:
      return flute(score.samples, start, length, pitch, 0.26, ++score.voice);
  }
}

void playPhrase(Score& score, int firstBar, const Phrase& phrase, const std::array<int, 4>& chords,
                int chordOffset) {
  for (const Note& note : phrase) {
    const int bar = firstBar + static_cast<int>(note.beat) / beatsPerBar;
    const int chord = chords[static_cast<std::size_t>((bar - firstBar + chordOffset) % 4)];
    playLead(score, bar, note, chord);
  }
}

// Pad, bass and drums for one bar; `drums` thins out at the edges of the piece.
void accompany(Score& score, int bar, int chord, bool drums) {
  const Style& s = score.style;
  const double bar0 = secondsAt(score, bar, 0);
  const double barLength = beatsPerBar * score.beatSeconds;
  pad(score.samples, bar0, barLength * 1.05,
      {pitchOf(s, chord - 7), pitchOf(s, chord - 5), pitchOf(s, chord - 3)}, 0.22);
  const int root = pitchOf(s, chord) - 24;
  bass(score.samples, bar0, score.beatSeconds * 1.6, root, 0.5);
  bass(score.samples, secondsAt(score, bar, 2), score.beatSeconds * 1.2, root + 7, 0.42);
  bass(score.samples, secondsAt(score, bar, 3.5), score.beatSeconds * 0.45, root + 12, 0.3);
  if (!drums) return;
  kick(score.samples, bar0, 0.55);
  kick(score.samples, secondsAt(score, bar, 2), 0.45);
  for (int eighth = 0; eighth < 2 * beatsPerBar; ++eighth) {
    const double when = secondsAt(score, bar, eighth / 2.0);
    if (s.hats)
      hat(score.samples, when, eighth % 2 ? 0.12 : 0.2, ++score.voice);
    else if (eighth % 2 == 0)
      shaker(score.samples, when, score.beatSeconds * 0.8, 0.08, ++score.voice);
  }
}

}  // namespace

Samples composeTrack(int number) {
  if (number < 1 || number > trackCount) throw std::out_of_range("no such track");
  const Style& style = styles[static_cast<std::size_t>(number - 1)];
  const double beatSeconds = 60.0 / style.bpm;
  const double barSeconds = beatsPerBar * beatSeconds;
  // An intro and an outro of four bars around sections of eight: verse, verse, bridge, ...
  const int sections =
      std::max(2, static_cast<int>(std::lround((targetSeconds / barSeconds - 8) / 8)));
  const int bars = 8 + 8 * sections;
  Score score{Samples(static_cast<std::size_t>((bars * barSeconds + 2.0) * rate), 0.0f), style,
              beatSeconds};

  std::mt19937 rng(style.seed);
  const Phrase verse = inventMotif(rng);
  const Phrase answer = vary(verse, rng);
  const Phrase bridge = inventMotif(rng);
  for (int bar = 0; bar < bars; ++bar) {
    const int section = (bar - 4) / 8;
    const bool inBridge = bar >= 4 && bar < bars - 4 && section % 3 == 2;
    const auto& chords = inBridge ? style.bridge : style.verse;
    accompany(score, bar, chords[static_cast<std::size_t>(bar % 4)], bar >= 2 && bar < bars - 2);
  }
  for (int section = 0; section < sections; ++section) {
    const int first = 4 + 8 * section;
    const bool inBridge = section % 3 == 2;
    const auto& chords = inBridge ? style.bridge : style.verse;
    const Phrase& opening = inBridge ? bridge : verse;
    playPhrase(score, first, opening, chords, 0);
    playPhrase(score, first + 2, section % 2 ? verse : answer, chords, 2);
    playPhrase(score, first + 4, opening, chords, 0);
    const Phrase closing = vary(answer, rng);
    playPhrase(score, first + 6, inBridge ? answer : closing, chords, 2);
  }
  // The piece comes home: the tonic held over the outro.
  playLead(score, bars - 4, {0, 6, 7}, 0);

  addRoom(score.samples, 0.22);
  master(score.samples, 2.5, 0.8f);
  return score.samples;
}

}  // namespace tamsel::assetgen::music
