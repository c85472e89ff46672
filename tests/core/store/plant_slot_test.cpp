/*
 * Checks how a plant slot is emptied across the windows that show it: the main window, the data
 * store, the breeding lab and the watering dialog. The fixture fills slot 1 with values that
 * differ from the cleared ones, then a test calls `ClearPlantSlot` with a slot number or
 * `ClearPlantSlotFromStash`, which takes the number from the stash window. The tests also pin down
 * what must survive: an active deficiency, the lamp choice and, on the stash path, the light
 * cycle.
 */
#include "store/plant_slot.h"

#include <gtest/gtest.h>

#include "fake_ports.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "mainwindow/main1.h"
#include "store/data.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

// Slot 1 holds a flowering female "Haze" with a potassium deficiency, ticked,
// with a lamp, while tab 0 is in front.
class ClearPlantSlotTest : public ::testing::Test {
 protected:
  // Runs after the references below are bound. Tab 0 is put in front although the plant is in slot
  // 1, so a move of the tab can be seen.
  void SetUp() override {
    main1.pname[1].caption = "Haze";
    main1.plants.Tab = 0;
    main1.status[1].caption = PlantStage::Flowering;
    main1.psex[1].caption = "Female";
    lab.femnem[1].caption = "Haze";
    main1.pselect[1].enabled = true;
    main1.pselect[1].value = 1;
    main1.pheight[1].caption = "42";
    main1.ppot[1].caption = PotSize::ThreeGallon;
    main1.phealth[1].value = 80;
    main1.coverme[1] = "600w HPS";
    main1.psource[1].list = {"600w HPS"};
    main1.psource[1].text = "600w HPS";
    main1.pcycle[1].list = {"12/12", "OFF"};
    main1.pcycle[1].text = "12/12";
    main1.plight[1].value = 4;
    main1.plight[1].enabled = true;
    main1.plight[1].toolTip = "Haze";
    main1.pproblems[1].visible = true;
    main1.pproblems[1].file = "\\images\\potdef.bmp";
    data.phealth[1] = "80";
    data.rating[1] = "70";
    // With the flag set first, the counter write below runs the store's potassium rule. That is
    // harmless here, as no other deficiency is active yet.
    data.potadef[1] = 1;
    data.potadefcount[1] = "3";
    data.magdef[1] = 1;
    data.ppercent[1] = "55";
    data.nit[1] = "24";
    data.psex[1] = "f";
    data.imgnum[1] = "2";
    data.beenpoll[1] = 1;
    data.heatstress[1] = 1;
    data.heatstresscount[1] = "4";
  }

  // Must be declared before the references, which are fetched from its game while the fixture is
  // being built.
  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  Data& data = t.game.windows.Get<Data>();
  Breedinglab& lab = t.game.windows.Get<Breedinglab>();
};

TEST_F(ClearPlantSlotTest, EmptiesEveryFieldOfAnOccupiedSlot) {
  // Creates the watering dialog before the slot is cleared and shows that it took over the tick.
  // The check for 0 further down therefore proves that clearing reaches a window that already
  // exists.
  EXPECT_EQ(t.game.windows.Get<Watering>().pselect[1].value.get(), 1);
  ClearPlantSlot(t.game, 1);

  // Holds pointers to the live elements, so the loop reads them as they are after the clearing.
  // The rating ends at "5" and not "0", because the store never keeps a written rating below 5.
  const std::pair<const Text*, const char*> texts[] = {
      {&main1.pname[1].caption, "No Strain Loaded"},
      {&main1.status[1].caption, "Unplanted"},
      {&main1.psex[1].caption, "n/a"},
      {&main1.pdays[1].caption, ""},
      {&main1.pwater[1].caption, "0"},
      {&main1.pheight[1].caption, "0"},
      {&main1.ppot[1].caption, "n/a"},
      {&main1.pph[1].caption, "n/a"},
      {&main1.ppotency[1].caption, "0"},
      {&main1.pweight[1].caption, "0"},
      {&main1.ppercent[1].caption, ""},
      {&main1.coverme[1], "None"},
      {&main1.ld[1], "0"},
      {&data.rating[1], "5"},
      {&data.phealth[1], "0"},
      {&data.ppercent[1], "na"},
      {&data.nit[1], "na"},
      {&data.nitadd[1], "na"},
      {&data.ph[1], "na"},
      {&data.potsize[1], "na"},
      {&data.psex[1], ""},
      {&data.imgnum[1], ""},
      {&data.previousnum[1], "1"},
      {&data.potadefcount[1], "0"},
      {&data.heatstresscount[1], "0"},
      {&data.germcountdown[1], "na"},
  };
  for (const auto& [element, expected] : texts) EXPECT_EQ(element->get(), expected);

  // The flag stays at 1 although its counter went back to "0", so flag and counter have to be
  // cleared separately by any code that wants both gone.
  EXPECT_EQ(data.potadef[1], 1);  // an active deficiency outlives the plant
  EXPECT_EQ(data.magdef[1], 1);
  EXPECT_EQ(data.beenpoll[1], 0);
  EXPECT_EQ(data.heatstress[1], 0);
  EXPECT_EQ(main1.phealth[1].value, 0);
  EXPECT_EQ(main1.pselect[1].value.get(), 0);
  EXPECT_FALSE(main1.pselect[1].enabled);
  EXPECT_EQ(t.game.windows.Get<Watering>().pselect[1].value.get(), 0);
  EXPECT_EQ(main1.plight[1].value.get(), 0);
  EXPECT_FALSE(main1.plight[1].enabled);
  EXPECT_EQ(main1.plight[1].toolTip, "");
  EXPECT_TRUE(main1.pcycle[1].list.empty());
  EXPECT_EQ(main1.pcycle[1].text, "");
  EXPECT_EQ(main1.psource[1].text, "600w HPS");  // the lamp chooser keeps its lamp
  EXPECT_FALSE(main1.pproblems[1].visible);
  EXPECT_EQ(main1.pproblems[1].file, "");
  // The plant picture gets a default file, while the problem picture is left with no file at all.
  EXPECT_EQ(main1.pplant[1].file, "\\images\\growth\\1\\1.bmp");
  EXPECT_EQ(lab.femnem[1].caption.get(), "Empty");
  EXPECT_FALSE(lab.pollinate[1].enabled);
}

// The cleared slot's own page is marked differently from the others. For slot 1 that is
// `tab2data[1]` with "Empty", while index 1 of `tab1data` and `tab3data` reads "Plant Removed".
TEST_F(ClearPlantSlotTest, BringsTheTabToTheFrontAndMarksTheHeaders) {
  ClearPlantSlot(t.game, 1);
  EXPECT_EQ(main1.plants.Tab.get(), 1);
  EXPECT_EQ(main1.plants.captions[1], "No Strain Loaded");
  EXPECT_EQ(main1.tab2data[1].caption.get(), "Empty");
  EXPECT_EQ(main1.tab1data[1].caption.get(), "Plant Removed");
  EXPECT_EQ(main1.tab3data[1].caption.get(), "Plant Removed");
  EXPECT_EQ(main1.tab2data[0].caption.get(), "No Strain Loaded");
}

// Slot 2 never held a plant, so tab 0 stays in front. The headers are still written, and for this
// slot the own page is `tab3data`.
TEST_F(ClearPlantSlotTest, AnEmptySlotDoesNotMoveTheTab) {
  ClearPlantSlot(t.game, 2);
  EXPECT_EQ(main1.plants.Tab.get(), 0);
  EXPECT_EQ(main1.tab3data[2].caption.get(), "No Strain Loaded");  // not current: no "Empty"
  EXPECT_EQ(main1.tab1data[2].caption.get(), "Plant Removed");
}

// The store still has "f" for this slot, so the decision rests on the caption in the main window.
// As clearing sets that caption to "n/a", it must be read before it is reset.
TEST_F(ClearPlantSlotTest, OnlyARevealedFemaleFreesTheLabPlace) {
  main1.psex[1].caption = "n/a";
  // Switched on by hand, so that a wrongly freed place would show as disabled.
  lab.pollinate[1].enabled = true;
  ClearPlantSlot(t.game, 1);
  EXPECT_EQ(lab.femnem[1].caption.get(), "Haze");
  EXPECT_TRUE(lab.pollinate[1].enabled);
}

TEST_F(ClearPlantSlotTest, TheEarlyHarvestKeepsTheLightCycleAndTheProblemPicturesVisibility) {
  // The slot number travels as text in the stash window and must be set before the call, which
  // takes no slot argument.
  t.game.windows.Get<Stashharvest>().remplantnum = "1";
  ClearPlantSlotFromStash(t.game);
  EXPECT_EQ(main1.pname[1].caption.get(), "No Strain Loaded");
  EXPECT_EQ(main1.pcycle[1].list, (std::vector<std::string>{"12/12", "OFF"}));
  EXPECT_EQ(main1.pcycle[1].text, "12/12");
  // Only the file of the problem picture is emptied here; `ClearPlantSlot` also hides the picture
  // and empties the cycle list.
  EXPECT_TRUE(main1.pproblems[1].visible);
  EXPECT_EQ(main1.pproblems[1].file, "");
  EXPECT_EQ(data.rating[1].get(), "5");
}

}  // namespace
}  // namespace tamsel
