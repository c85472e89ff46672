/*
 * Plays an asset by name, but only while the setting on Blank allows it.
 */
#include "shell/sound_effects.h"

#include "game/game.h"
#include "shell/blank.h"

namespace tamsel {

void PlaySoundEffect(Game& game, std::string_view name) {
  if (game.windows.Get<Blank>().soundeffects) game.ports.sound.PlayWav(game.folders.Asset(name));
}

}  // namespace tamsel
