/*
 * Empties a plant slot by resetting, one by one, the elements that hold it in Main1, Data and the
 * breeding lab. Both public clearing functions lead to ClearSlot; they differ in where the slot
 * number comes from and in the Caller they pass, which decides whether the problem picture is
 * hidden and the light-cycle list emptied. The strain name doubles as the mark of an empty slot,
 * which IsOccupied reads.
 */
#include "store/plant_slot.h"

#include "game/game.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/plant_tabs.h"
#include "store/data.h"

namespace tamsel {
namespace {

enum class Caller { Step, EarlyHarvest };

// The order of the writes matters: several of them run rules of their own.
void ClearSlot(Game& game, int s, Caller caller) {
  Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();

  // Has to be read before the caption is reset to "n/a" below, or the lab would go on listing the
  // removed female.
  if (main1.psex[s].caption.get() == "Female") {
    Breedinglab& lab = game.windows.Get<Breedinglab>();
    lab.femnem[s].caption = "Empty";
    lab.pollinate[s].enabled = false;
  }

  data.nutrientburn[s] = 0;
  data.nutrientburncount[s] = "0";
  data.heatstress[s] = 0;
  data.heatstresscount[s] = "0";

  main1.loadingimage[s].visible = false;
  data.previousnum[s] = "1";
  data.beenpoll[s] = 0;
  if (caller == Caller::Step) main1.pproblems[s].visible = false;

  main1.psex[s].caption = "n/a";
  main1.pwater[s].caption = "0";
  main1.pdays[s].caption = "";

  // From here on IsOccupied reports the slot as empty, although the rest is still being reset.
  main1.pname[s].caption = kNoStrainLoaded;
  main1.status[s].caption = PlantStage::Unplanted;
  main1.pselect[s].value = 0;
  main1.pselect[s].enabled = false;

  data.pstart[s] = "0";
  data.pgerm[s] = "0";

  if (caller == Caller::Step) {
    main1.pcycle[s].list.clear();
    main1.pcycle[s].text.clear();
  }
  main1.coverme2[s] = "";

  main1.phealth[s].value = 0;
  main1.pheight[s].caption = "0";
  main1.ppot[s].caption = PotSize::None;
  main1.pph[s].caption = "n/a";
  main1.ppotency[s].caption = "0";
  main1.pweight[s].caption = "0";
  main1.ppercent[s].caption = "";

  main1.coverme[s] = "None";
  main1.plight[s].value = 0;
  main1.ld[s] = "0";

  data.potsize[s] = "na";
  data.ph[s] = "na";
  data.veg[s] = "0";
  data.pstart[s] = "0";
  data.clearplant[s] = 0;
  data.verm[s] = 0;
  data.perl[s] = 0;
  data.pgerm[s] = "0";
  data.germcountdown[s] = "na";
  data.waterlevel[s] = "0";
  data.cal[s] = "na";
  data.pho[s] = "na";
  data.nit[s] = "na";
  data.pot[s] = "na";
  data.caladd[s] = "na";
  data.phoadd[s] = "na";
  data.nitadd[s] = "na";
  data.potadd[s] = "na";
  data.potadefcount[s] = "0";
  data.nitrogendefcount[s] = "0";
  data.phosdefcount[s] = "0";
  data.caldef[s] = 0;
  data.potdef[s] = 0;
  data.phodef[s] = 0;
  data.nitdef[s] = 0;
  data.ppercent[s] = "na";
  data.fem[s] = "";
  data.unplant[s] = "0";
  data.rating[s] = "0";
  data.psex[s] = "";
  data.daysflowering[s] = "0";
  data.phealth[s] = "0";
  data.imageletter[s] = "";
  data.imgnum[s] = "";

  main1.pplant[s].file = "\\images\\growth\\1\\1.bmp";
  main1.pproblems[s].file.clear();

  main1.plight[s].toolTip.clear();
  main1.plight[s].enabled = false;
  main1.plight[s].value = 0;

  // The caption must be set first, because the next call copies the tab captions to the headers.
  main1.plants.captions[s] = kNoStrainLoaded;
  CopyTabCaptionsToHeaders(main1);
  // Each page has a label for each slot. Clearing slot 1 writes "Plant Removed" to label 1 of the
  // first and third pages; the second page's own label reads "Empty" only if that tab is open, and
  // otherwise keeps its text.
  std::array<Label, 3>* pages[] = {&main1.tab1data, &main1.tab2data, &main1.tab3data};
  for (int page = 0; page < 3; ++page) {
    if (page != s)
      (*pages[page])[s].caption = "Plant Removed";
    else if (main1.plants.Tab == s)
      (*pages[page])[s].caption = "Empty";
  }
}

}  // namespace

bool IsOccupied(const Main1& main1, int slot) {
  return main1.pname[slot].caption.get() != kNoStrainLoaded;
}

// The slot is used as an index unchecked, so it must be 0, 1 or 2.
void ClearPlantSlot(Game& game, int slot) { ClearSlot(game, slot, Caller::Step); }

void ClearPlantSlotFromStash(Game& game) {
  // The number arrives as text: "1" clears slot 1, while "3" fails the range test and "2.5" the
  // whole-number test.
  const auto slot = WholeNumber(game.windows.Get<Stashharvest>().remplantnum.get());
  // Only a slot number the harvest button wrote can get here; anything else is ignored.
  if (!slot || *slot < 0 || *slot > 2 || *slot != static_cast<int>(*slot)) return;
  ClearSlot(game, static_cast<int>(*slot), Caller::EarlyHarvest);
}

}  // namespace tamsel
