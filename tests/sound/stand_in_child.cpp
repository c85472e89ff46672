// The game's media child and back-end check with a stand-in for a back-end that goes wrong,
// chosen by TAMSEL_TEST_STAND_IN, wrapped around the real back-end's music player.
#include <cstring>

#include "platform/media_child.h"
#include "platform/qt_music.h"
#include "stand_in_players.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], tamsel::QtMusic::kProbeArgument) == 0)
    return tamsel::QtMusic::RunProbe(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], tamsel::MediaChild::kArgument) == 0)
    return tamsel::MediaChild::Run(argc, argv, tamsel::testing::StandInAsAsked);
  return 2;
}
