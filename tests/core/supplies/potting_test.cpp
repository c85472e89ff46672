/*
 * Exercises the OK click of the compost window, which pots the ticked plants from one chosen bag
 * into one chosen pot size. Tests set up plants in Main1 and supplies in Compost, click, then read
 * the windows, Data and the message box. The click first checks the whole request and changes
 * nothing if it refuses. After that it goes through the ticked plants in slot order, taking a pot
 * and some compost for each one it pots, and the plant's stage decides what else happens.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/compost.h"
#include "supplies/lightstock.h"

namespace tamsel {
namespace {

// Index into the size options 3.5, 5.0, 1GAL and 3GAL. In the cases below a pot takes one unit of
// compost more than its index, so 1, 2, 3 and 4 units.
constexpr int kOneGallon = 2;

class PottingTest : public ::testing::Test {
 protected:
  // Owning a lamp keeps the planting advice from asking for one. The clock is moved to 48 so that
  // a start time copied from it can be recognised.
  PottingTest() {
    data().time = "48";
    t.game.windows.Get<Lightstock>().light[0] = "400w HPS";
    t.game.windows.Show<Compost>();
  }
  Compost& compost() { return t.game.windows.Get<Compost>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  std::string Box() { return testing::LastOrdinaryText(t.game); }
  bool BoxShowing() { return t.game.windows.IsShowing<Omsgbox>(); }
  std::string Advice() { return main1().info.caption.get(); }

  // A ticked plant in a slot.
  void Plant(int slot, const char* strain, const char* stage, const char* pot = PotSize::None) {
    main1().pname[slot].caption = strain;
    main1().status[slot].caption = stage;
    main1().ppot[slot].caption = pot;
    main1().pselect[slot].enabled = true;
    main1().pselect[slot].value = 1;
  }
  // A chosen bag as the shop leaves it, and pots of the chosen size.
  void Supplies(int size, const char* pots, const char* units = "20", int place = 0) {
    // The contents caption starts as Full whatever the units are, so any other text found later
    // was written by the click.
    compost().stype[place] = "Organic Compost";
    compost().typen[place] = "50";
    compost().sph[place] = "5.7";
    compost().soilleft[place] = units;
    compost().contents[place].caption = "Full";
    compost().typeselect[place].value = 1;
    compost().numpots[size] = pots;
    compost().potsizes[size].value = 1;
  }

  testing::TestGame t;
};

// Potting a germinated plant starts its growth: it turns vegetating and pstart takes the clock's
// 48. The container uses 3 of the 20 units, leaving 17, and the only pot is gone, so no size stays
// chosen. Health is kept in two values, which start at 99 in Data and 100 in Main1.
TEST_F(PottingTest, ASeedlingIsPlantedIntoAGallonContainer) {
  Plant(0, "Haze", PlantStage::Germinated);
  Supplies(kOneGallon, "1");

  compost().okbutton_Click();

  EXPECT_EQ(main1().ppot[0].caption.get(), "1GAL");
  EXPECT_EQ(data().ph[0].get(), "5.7");
  EXPECT_EQ(main1().status[0].caption.get(), PlantStage::Vegetating);
  EXPECT_EQ(data().phealth[0].get(), "99");
  EXPECT_EQ(main1().phealth[0].value, 100);
  EXPECT_EQ(data().rating[0].get(), "100");
  EXPECT_EQ(data().pstart[0].get(), "48");
  EXPECT_EQ(compost().numpots[kOneGallon].get(), "0");
  EXPECT_EQ(compost().ChosenPotSize(), -1);
  EXPECT_EQ(compost().thepotsize.get(), "1GAL");  // kept for the next choice
  EXPECT_EQ(compost().soilleft[0].get(), "17");
  EXPECT_EQ(compost().contents[0].caption.get(), "Full");
  EXPECT_EQ(compost().ChosenBag(), 0);
  EXPECT_FALSE(compost().Visible());
  EXPECT_EQ(Advice(), "Your Haze seedling has been planted in the medium.");
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
  EXPECT_FALSE(BoxShowing());
  EXPECT_EQ(main1().pselect[0].value.get(), 1);  // the tick stays
}

// A plant may only move to a larger size. From 3.5 the message says just same-sized, since no
// smaller option exists. The cases share one game, so ticks, box, window and supplies are set
// again at the start of each.
TEST_F(PottingTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    bool bag, size;
    const char* pots;
    int ticked;          // plants ticked, from slot 0
    const char* pot;     // the pot they stand in
    const char* chosen;  // option chosen: 0 "3.5", 1 "5.0", 2 "1GAL", 3 "3GAL"
    const char* message;
  };
  const Case cases[] = {
      {"no bag", false, true, "5", 1, PotSize::None, "0", "You have not selected any compost."},
      {"no size", true, false, "5", 1, PotSize::None, "0",
       "You have not selected a pot or container size to plant or transplant to."},
      {"too few pots", true, true, "1", 2, PotSize::None, "0",
       "You don't have enough pots for the number of plants you have selected."},
      {"no plants", true, true, "5", 0, PotSize::None, "0",
       "You have not selected any plants to pot in soil from the main screen"},
      {"3.5 to 3.5", true, true, "5", 1, "3.5", "0",
       "You can't transplant your Kaya plant to a same-sized medium."},
      {"5.0 to 5.0", true, true, "5", 1, "5.0", "1",
       "You can't transplant your Kaya plant to a smaller or same-sized medium."},
      {"5.0 to 3.5", true, true, "5", 1, "5.0", "0",
       "You can't transplant your Kaya plant to a smaller or same-sized medium."},
      {"1GAL to 3.5", true, true, "5", 1, "1GAL", "0",
       "You can't transplant your Kaya plant to a smaller or same-sized medium."},
      {"1GAL to 5.0", true, true, "5", 1, "1GAL", "1",
       "You can't transplant your Kaya plant to a smaller or same-sized medium."},
      {"1GAL to 1GAL", true, true, "5", 1, "1GAL", "2",
       "You can't transplant your Kaya plant to a smaller or same-sized medium."},
      {"3GAL to 3GAL", true, true, "5", 1, "3GAL", "3",
       "You can't transplant your Kaya plant to a smaller or same-sized medium."},
      // The size rule looks at every ticked plant before any is potted.
      {"second plant too big", true, true, "5", 2, "3GAL", "3",
       "You can't transplant your Kaya plant to a smaller or same-sized medium."},
  };
  for (const Case& c : cases) {
    for (int slot = 0; slot < 3; ++slot) main1().pselect[slot].value = 0;
    t.game.windows.Hide<Omsgbox>();
    t.game.windows.Show<Compost>();
    // The case names the option by its index as text, not by the pot size.
    const int size = std::stoi(c.chosen);
    Supplies(size, c.pots);
    if (!c.bag) compost().typeselect[0].value = 0;
    if (!c.size) compost().potsizes[size].value = 0;
    // Only the last ticked plant stands in the case's pot. Any before it has no pot and would be
    // accepted by itself.
    for (int slot = 0; slot < c.ticked; ++slot)
      Plant(slot, "Kaya", PlantStage::Vegetating, slot == c.ticked - 1 ? c.pot : PotSize::None);

    compost().okbutton_Click();

    EXPECT_TRUE(BoxShowing()) << c.name;
    EXPECT_EQ(Box(), c.message) << c.name;
    EXPECT_TRUE(compost().Visible()) << c.name;
    EXPECT_EQ(compost().numpots[size].get(), c.pots) << c.name;
    EXPECT_EQ(compost().soilleft[0].get(), "20") << c.name;
    // In the case with two plants, slot 0 holds the one that fits, so its unset pH shows it was
    // not potted before the second was refused.
    EXPECT_EQ(data().ph[0].get(), "na") << c.name;
  }
}

// Pots are compared with ticks, so two ticked plants need two pots although the ungerminated seed
// cannot use one. On the second click the seed gets a refusal box, the seedling after it is still
// potted, and one pot is left over.
TEST_F(PottingTest, EveryTickedPlantNeedsAPotEvenASeedThatIsRefused) {
  Plant(0, "Kaya", PlantStage::Germinating);
  Plant(1, "Haze", PlantStage::Germinated);
  Supplies(0, "1");
  compost().okbutton_Click();
  EXPECT_EQ(Box(), "You don't have enough pots for the number of plants you have selected.");
  EXPECT_EQ(main1().status[1].caption.get(), PlantStage::Germinated);

  compost().numpots[0] = "2";
  compost().okbutton_Click();
  EXPECT_EQ(main1().status[0].caption.get(), PlantStage::Germinating);
  EXPECT_EQ(main1().ppot[0].caption.get(), PotSize::None);
  EXPECT_EQ(main1().status[1].caption.get(), PlantStage::Vegetating);
  EXPECT_EQ(main1().ppot[1].caption.get(), "3.5");
  EXPECT_EQ(Box(), "You cannot plant your Kaya seed until it has germinated.");
  EXPECT_EQ(compost().numpots[0].get(), "1");
  EXPECT_EQ(Advice(), "Your seedlings have been planted in the mediums.");
}

// Three units fill one 5.0 pot and leave 3 - 2 = 1, too few for the plant in slot 2. The work on
// slot 0 stands, only one pot is used, and the window closes in spite of the message.
TEST_F(PottingTest, ABagRunningShortStopsAfterThePlantsBeforeIt) {
  Plant(0, "Haze", PlantStage::Germinated);
  Plant(2, "Kaya", PlantStage::Germinated);
  Supplies(1, "5", "3");  // 5.0" pots take 2 units each

  compost().okbutton_Click();

  EXPECT_EQ(main1().status[0].caption.get(), PlantStage::Vegetating);
  EXPECT_EQ(main1().status[2].caption.get(), PlantStage::Germinated);
  EXPECT_EQ(main1().ppot[2].caption.get(), PotSize::None);
  EXPECT_EQ(Box(), "You do not have enough compost left in this bag to fill your pot");
  EXPECT_EQ(compost().soilleft[0].get(), "1");
  EXPECT_EQ(compost().contents[0].caption.get(), "Nearly Empty");
  EXPECT_EQ(compost().numpots[1].get(), "4");
  EXPECT_FALSE(compost().Visible());
}

// The first container takes 4 of 4 units, so the place returns to its empty values and loses its
// choice, ready for another bag.
TEST_F(PottingTest, TheLastUnitsEmptyTheBagsPlace) {
  Plant(0, "Haze", PlantStage::Germinated);
  Plant(1, "Kaya", PlantStage::Germinated);
  Supplies(3, "2", "4");  // one 3 gallon container takes the whole bag

  compost().okbutton_Click();

  EXPECT_EQ(main1().status[0].caption.get(), PlantStage::Vegetating);
  EXPECT_EQ(compost().stype[0].get(), "");
  EXPECT_EQ(compost().soilleft[0].get(), "0");
  EXPECT_EQ(compost().contents[0].caption.get(), "N/A");
  EXPECT_EQ(compost().typen[0].get(), "0");
  EXPECT_EQ(compost().ChosenBag(), -1);
  EXPECT_TRUE(compost().typeselect[0].enabled);
  // The emptied place is still the bag of this run: the next plant gets no compost.
  EXPECT_EQ(main1().status[1].caption.get(), PlantStage::Germinated);
  EXPECT_EQ(Box(), "You do not have enough compost left in this bag to fill your pot");
  EXPECT_EQ(Advice(),
            "The remainder of your compost has been discarded to make space for a new bag.");
}

// The caption goes by the units left after potting: 16 still reads Full but 15 reads Half Full,
// and 7 reads Half Full but 5 Nearly Empty.
TEST_F(PottingTest, TheContentsIndicatorFollowsTheUnitsLeft) {
  struct Case {
    const char* before;
    int size;
    const char* after;
    const char* contents;
  };
  const Case cases[] = {{"20", 3, "16", "Full"},
                        {"19", 3, "15", "Half Full"},
                        {"9", 1, "7", "Half Full"},
                        {"9", 3, "5", "Nearly Empty"},
                        {"2", 0, "1", "Nearly Empty"}};
  for (const Case& c : cases) {
    Plant(0, "Haze", PlantStage::Germinated);
    Supplies(c.size, "5", c.before);
    compost().okbutton_Click();
    EXPECT_EQ(compost().soilleft[0].get(), c.after) << c.before << " " << c.size;
    EXPECT_EQ(compost().contents[0].caption.get(), c.contents) << c.before << " " << c.size;
  }
}

// New compost replaces the plant's conditions: pH 6.4 becomes the bag's 5.7 and blocker returns to
// 0, while the stage stays. The advice names a single plant but turns to the plural for two.
TEST_F(PottingTest, AVegetatingPlantIsTransplanted) {
  struct Case {
    int ticked;
    const char* advice;
  };
  const Case cases[] = {{1, "Your Haze has been transplanted."},
                        {2, "Your plants have been transplanted."}};
  for (const Case& c : cases) {
    t.game.windows.BeginEvent();  // a click of its own, the last one's box read
    for (int slot = 0; slot < c.ticked; ++slot) {
      Plant(slot, slot == 0 ? "Kaya" : "Haze", PlantStage::Vegetating, "3.5");
      data().blocker[slot] = 1;
      data().ph[slot] = "6.4";
    }
    // Box() reads the last message, which names the plant potted last. Calling that one Haze lets
    // both cases expect the same text.
    main1().pname[c.ticked - 1].caption = "Haze";
    Supplies(kOneGallon, "2");
    compost().okbutton_Click();
    for (int slot = 0; slot < c.ticked; ++slot) {
      EXPECT_EQ(main1().ppot[slot].caption.get(), "1GAL");
      EXPECT_EQ(data().ph[slot].get(), "5.7");
      EXPECT_EQ(data().blocker[slot].get(), 0);
      EXPECT_EQ(main1().status[slot].caption.get(), PlantStage::Vegetating);
    }
    EXPECT_EQ(Advice(), c.advice);
    EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
    EXPECT_EQ(Box(), "Your Haze has been transplanted.");
  }
}

// A flowering plant gets the new pot and pH and uses 20 - 16 = 4 units, but its blocker, health
// and stage are left alone, and neither a box nor new advice appears.
TEST_F(PottingTest, AFloweringPlantMovesQuietly) {
  Plant(0, "Haze", PlantStage::Flowering, "5.0");
  data().blocker[0] = 1;
  data().phealth[0] = "40";
  // Saved before the click, because the check is that the advice does not change.
  const std::string advice = Advice();
  Supplies(3, "1", "20");

  compost().okbutton_Click();

  EXPECT_EQ(main1().ppot[0].caption.get(), "3GAL");
  EXPECT_EQ(data().ph[0].get(), "5.7");
  EXPECT_EQ(compost().numpots[3].get(), "0");
  EXPECT_EQ(compost().soilleft[0].get(), "16");
  EXPECT_EQ(data().blocker[0].get(), 1);
  EXPECT_EQ(data().phealth[0].get(), "40");
  EXPECT_EQ(main1().status[0].caption.get(), PlantStage::Flowering);
  EXPECT_EQ(Advice(), advice);
  EXPECT_FALSE(BoxShowing());
  EXPECT_FALSE(compost().Visible());
}

TEST_F(PottingTest, WithoutALampThePlantingAsksForOne) {
  // Takes away the lamp the constructor gave, which makes the advice add that a light has to be
  // bought.
  t.game.windows.Get<Lightstock>().light[0] = "";
  Plant(1, "Haze", PlantStage::Germinated);
  Supplies(0, "5");
  compost().okbutton_Click();
  EXPECT_EQ(Advice(),
            "Your Haze has been planted in the medium. You will now need to buy a light for your "
            "plant.");
}

TEST_F(PottingTest, TheReadOutShowsTheNewPhOnlyWithATester) {
  for (const char* tester : {"no", "yes"}) {
    data().phtest = tester;
    // Reset in each round, so a 5.7 found afterwards was written by that round's click.
    main1().pph[0].caption = "n/a";
    Plant(0, "Haze", PlantStage::Germinated);
    Supplies(0, "5");
    compost().okbutton_Click();
    EXPECT_EQ(main1().pph[0].caption.get(), std::string(tester) == "yes" ? "5.7" : "n/a");
  }
}

TEST_F(PottingTest, TickedAdditivesGoWithThePlant) {
  struct Case {
    int verm, perl;
  };
  for (const Case& c : {Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    // Starts at 0, so a 1 afterwards can only come from the ticked box.
    data().verm[0] = 0;
    data().perl[0] = 1;  // an unticked additive leaves the flag as it was
    Plant(0, "Haze", PlantStage::Germinated);
    Supplies(0, "5");
    compost().addverm.value = c.verm;
    compost().addperl.value = c.perl;
    compost().okbutton_Click();
    EXPECT_EQ(data().verm[0].get(), c.verm);
    // Holds in all three cases, since perl starts at 1. The first case, with perl unticked, would
    // fail if the click cleared additives that are not ticked.
    EXPECT_EQ(data().perl[0].get(), 1);
  }
}

}  // namespace
}  // namespace tamsel
