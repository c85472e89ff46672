/*
 * Rebuilds two things from restored state: the held title from the title colours, and the picture
 * of each growing slot from its growth number.
 */
#include "savegames/after_load.h"

#include <string>

#include "economy/objectives.h"
#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "savegames/objective_lines.h"
#include "store/data.h"

namespace tamsel {

void HoldSavedTitle(Game& game) {
  Objectives& objectives = game.windows.Get<Objectives>();
  objectives.HoldTitle(HeldTitle(objectives.titleColour));
}

void LoadGrowthPictures(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  const Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    const std::string& stage = main1.status[slot].caption.get();
    if (stage != "Vegetating" && stage != "Flowering") continue;
    // A stored "4" with image letter "b" gives \images\growth\b\5.bmp; the stored number itself
    // stays as it was.
    const double next = LeadingNumber(data.previousnum[slot].get()) + 1;
    main1.pplant[slot].file =
        "\\images\\growth\\" + data.imageletter[slot].get() + "\\" + ShortestDecimal(next) + ".bmp";
  }
}

}  // namespace tamsel
