// Composes the three background tracks as WAV files; the build encodes them for the game.
#include <cstdio>
#include <string>

#include "music.h"
#include "wav_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tamsel_musicgen <output folder>\n");
    return 2;
  }
  namespace music = tamsel::assetgen::music;
  for (int track = 1; track <= music::trackCount; ++track) {
    const std::string path = std::string(argv[1]) + "/track" + std::to_string(track) + ".wav";
    if (!tamsel::assetgen::writeWav(path, music::composeTrack(track), music::rate)) {
      std::fprintf(stderr, "tamsel_musicgen: could not write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
