#pragma once
// The instruments of the background music: each adds one note into a mono buffer.
#include <array>
#include <cstddef>
#include <vector>

namespace tamsel::assetgen::music {

constexpr int rate = 22050;
using Samples = std::vector<float>;

double frequencyOf(int midiNote);

// Every instrument takes the note's start and length in seconds and a level of about 0..1.
void electricPiano(Samples& out, double start, double length, int note, double level);
void pluck(Samples& out, double start, double length, int note, double level, unsigned seed);
void flute(Samples& out, double start, double length, int note, double level, unsigned seed);
void bass(Samples& out, double start, double length, int note, double level);
void pad(Samples& out, double start, double length, const std::array<int, 3>& chord, double level);
void kick(Samples& out, double start, double level);
void hat(Samples& out, double start, double level, unsigned seed);
void shaker(Samples& out, double start, double length, double level, unsigned seed);

// A small room: a few combs and all-passes, mixed under the dry signal.
void addRoom(Samples& samples, double wet);
// Fades in and out and scales the loudest sample to `peak`.
void master(Samples& samples, double fadeSeconds, float peak);

}  // namespace tamsel::assetgen::music
