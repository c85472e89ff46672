#include "harvest/breedinglab.h"

namespace tamsel {

Breedinglab::Breedinglab(Game& game) : Window(game) {
  for (int slot = 0; slot < 3; ++slot)
    femnem[slot].caption.OnChange([this, slot] { femnem_Change(slot); });
}

void Breedinglab::femnem_Change(int index) { pollinate[index].enabled = true; }

}  // namespace tamsel
