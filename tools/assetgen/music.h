#pragma once
// The background music: three calm pieces of about two minutes, composed from a style each
// (key, tempo, chords, lead instrument) and a fixed seed, so every build makes the same tracks.
#include "music_synth.h"

namespace tamsel::assetgen::music {

constexpr int trackCount = 3;

// Track 1, 2 or 3 as mono samples at `rate`.
Samples composeTrack(int number);

}  // namespace tamsel::assetgen::music
