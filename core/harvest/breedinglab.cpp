#include "harvest/breedinglab.h"

#include "kernel/input_range.h"

namespace tamsel {

Breedinglab::Breedinglab(Game& game) : Window(game) {
  for (int slot = 0; slot < 3; ++slot)
    femnem[slot].caption.OnChange([this, slot] { femnem_Change(slot); });
}

void Breedinglab::femnem_Change(int index) {
  if (InRange(index, pollinate)) pollinate[index].enabled = true;
}

}  // namespace tamsel
