/*
 * Builds the three tab titles from the slots' captions and copies them to the header labels of
 * each page. The titles must be set first, because the copy reads them back from the tab control.
 */
#include "mainwindow/plant_tabs.h"

#include "game/game.h"
#include "kernel/input_range.h"
#include "mainwindow/main1.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {

void RefreshPlantTabCaptions(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  SetPlantTabCaptions(game, main1);
  CopyTabCaptionsToHeaders(main1);
}

void SetPlantTabCaptions(Game& game, Main1& main1) {
  const int current = main1.plants.Tab;
  // With no valid tab in front, the titles stay as they were.
  if (!InRange(current, main1.plants.captions)) return;
  std::string caption =
      main1.pdays[current].caption.get() + " (" + game.windows.Get<Data>().AMPM.get() + ")";
  if (main1.pdays[current].caption.get().empty()) caption = "0 Days Growth";
  // Tested last so that an empty slot wins over "0 Days Growth".
  if (!IsOccupied(main1, current)) caption = "Space Empty";
  main1.plants.captions[current] = caption;
  for (int slot = 0; slot < 3; ++slot)
    if (slot != current) main1.plants.captions[slot] = main1.pname[slot].caption.get();
}

void CopyTabCaptionsToHeaders(Main1& main1) {
  for (auto* headers : {&main1.tab1data, &main1.tab2data, &main1.tab3data})
    for (int tab = 0; tab < 3; ++tab) (*headers)[tab].caption = main1.plants.captions[tab];
}

}  // namespace tamsel
