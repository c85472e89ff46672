/*
 * Tests germination along two routes: the stock window's click handler, and direct calls to
 * GerminateIntoFreeSlot with a strain and an optional stock row. One germination writes to several
 * windows, so the checks read the plant slot in Main1, stored values in Data and seed rows in
 * Seedstock. Chance is scripted: four draws have to be queued before each germination.
 * Table-driven tests build a new game per case, so no plants carry over.
 */
#include "supplies/germinate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

// Draws in the order germination takes them: sex, picture set, picture folder, delay.
constexpr double kMale = 0.2, kFemale = 0.7;
constexpr double kSetOne = 0.1, kPlainFolder = 0.2, kDelay36 = 0.45;

class GerminateTest : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  Seedstock& stock() { return t.game.windows.Get<Seedstock>(); }
  std::string Box() { return testing::LastOrdinaryText(t.game); }
  // Enabling the check only makes the row selectable. check_Click still has to choose it before a
  // germinate click will use it.
  void Stock(int row, const char* strain, const char* quantity) {
    stock().strain[row] = strain;
    stock().quantity[row] = quantity;
    stock().check[row].enabled = true;
  }
  // The strain caption is what makes a slot count as taken; the picture set is what later draws
  // have to avoid.
  void Occupy(int slot, const char* strain, const char* set) {
    main1().pname[slot].caption = strain;
    data().imgnum[slot] = set;
  }
  void Germinate(std::initializer_list<double> draws) {
    t.desktop.random.Push(draws);
    stock().germclick_MouseUp();
  }

  testing::TestGame t;
};

// Each refusal has its own message and leaves the stock as it was. The third case has neither
// seeds nor a choice and reports the missing seeds, so the stock is tested before the choice.
TEST_F(GerminateTest, TheHotSpotRefusesAFullRoomAnEmptyStockAndNoChoice) {
  struct Case {
    int occupied;
    bool seeds;
    bool chosen;
    const char* box;
  };
  const Case cases[] = {
      {3, true, true, "You don't have any more available spaces to grow!"},
      {0, false, true, "You don't have any seeds to germinate!"},
      {2, false, false, "You don't have any seeds to germinate!"},
      {0, true, false, "You have not selected any seeds to germinate."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    testing::TestGame fresh;  // no draws scripted: a refusal must take none
    Main1& main = fresh.game.windows.Get<Main1>();
    Seedstock& seeds = fresh.game.windows.Get<Seedstock>();
    for (int slot = 0; slot < c.occupied; ++slot) main.pname[slot].caption = "Haze";
    if (c.seeds) {
      seeds.strain[3] = "Haze";
      seeds.quantity[3] = "4";
    }
    seeds.check[3].value = c.chosen ? 1 : 0;
    // Set as if the button were held down, because a refused click has to hide the picture too.
    seeds.germover.visible = true;
    seeds.germclick_MouseUp();
    EXPECT_EQ(fresh.game.windows.Get<Omsgbox>().otext.caption.get(), c.box);
    EXPECT_FALSE(seeds.germover.visible);
    // The window was fetched before the slots were filled, so the right number means the refused
    // click counted again: with 2 occupied it goes from 3 to 1.
    EXPECT_EQ(seeds.available.get(), std::to_string(3 - c.occupied));
    EXPECT_EQ(seeds.quantity[3].get(), c.seeds ? "4" : "0");
  }
}

// Follows one stock seed through the places a germination writes to. Slot 0 is taken, so the plant
// goes to slot 1 and slot 2 has to stay empty.
TEST_F(GerminateTest, AStockSeedBecomesAGerminatingPlantInTheFirstFreeSlot) {
  Occupy(0, "Kaya", "1");
  data().time = "120";
  Stock(4, "Haze", "3");
  stock().check_Click(4);
  Germinate({kMale, kSetOne, 0.7, kDelay36});

  EXPECT_EQ(main1().pname[1].caption.get(), "Haze");
  EXPECT_EQ(main1().plants.Tab.get(), 1);
  EXPECT_EQ(main1().plants.captions[1], "Haze");
  EXPECT_EQ(main1().tab1data[1].caption.get(), "Haze");
  EXPECT_EQ(main1().tab3data[1].caption.get(), "Haze");
  EXPECT_EQ(main1().plight[1].toolTip, "Haze");
  EXPECT_EQ(main1().strainload.file, "\\images\\Haze.bmp");
  EXPECT_EQ(main1().strainload.toolTip, "Haze");
  EXPECT_EQ(data().psex[1].get(), "f");  // the game's first stock seed
  EXPECT_EQ(data().femalefirst.get(), 1);
  EXPECT_EQ(main1().status[1].caption.get(), PlantStage::Germinating);
  EXPECT_EQ(data().imgnum[1].get(), "2");  // set 1 is taken
  // The folder draw of 0.7 is above one half, which turns set 2 into folder 2 * 5 = 10.
  EXPECT_EQ(data().imageletter[1].get(), "10");
  EXPECT_TRUE(main1().pselect[1].enabled);
  // The field holds the hour the seed is due, not the time left: clock 120 plus a delay of 36.
  EXPECT_EQ(data().pgerm[1].get(), "156");
  EXPECT_EQ(Box(), "Your Haze is germinating.");
  EXPECT_EQ(main1().info.caption.get(), "Your Haze is now germinating.");
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
  EXPECT_EQ(stock().quantity[4].get(), "2");
  EXPECT_EQ(stock().available.get(), "1");
  EXPECT_EQ(stock().ChosenRow(), 4);
  EXPECT_EQ(main1().pname[2].caption.get(), kNoStrainLoaded);
}

// A draw of 0.2 gives a male and 0.7 a female, with two overrides: a stock seed while femalefirst
// is still 0, and a strain with capital STR anywhere in its name, which also uses the shared
// picture STR.bmp. The match is case-sensitive, so str5 follows its draw and has its own picture.
TEST_F(GerminateTest, SexFollowsTheDrawExceptForTheFirstStockSeedAndSuperstrains) {
  struct Case {
    const char* strain;
    int femaleGiven;
    double draw;
    const char* sex;
    const char* picture;
  };
  const Case cases[] = {
      {"Haze", 1, kMale, "m", "\\images\\Haze.bmp"},
      {"Haze", 1, kFemale, "f", "\\images\\Haze.bmp"},
      {"Venus", 1, kMale, "m", "\\images\\Venus.bmp"},  // the step makes it female later
      {"Haze", 0, kMale, "f", "\\images\\Haze.bmp"},
      {"STR12", 1, kMale, "f", "\\images\\STR.bmp"},
      {"Big STRain", 1, kMale, "f", "\\images\\STR.bmp"},
      {"str5", 1, kMale, "m", "\\images\\str5.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strain);
    testing::TestGame fresh;
    fresh.game.windows.Get<Data>().femalefirst = c.femaleGiven;
    Seedstock& seeds = fresh.game.windows.Get<Seedstock>();
    seeds.strain[0] = c.strain;
    seeds.quantity[0] = "3";
    seeds.check[0].enabled = true;
    seeds.check_Click(0);
    fresh.desktop.random.Push({c.draw, kSetOne, kPlainFolder, kDelay36});
    seeds.germclick_MouseUp();
    EXPECT_EQ(fresh.game.windows.Get<Data>().psex[0].get(), c.sex);
    EXPECT_EQ(fresh.game.windows.Get<Data>().femalefirst.get(), 1);
    EXPECT_EQ(fresh.game.windows.Get<Main1>().strainload.file, c.picture);
  }
}

TEST_F(GerminateTest, APictureSetNoOtherPlantHolds) {
  struct Case {
    const char* held0;
    const char* held1;
    double setDraw;
    double folderDraw;
    const char* set;
    const char* folder;
  };
  const Case cases[] = {
      {"", "", 0.0, 0.2, "1", "1"},     {"", "", 0.3, 0.2, "1", "1"},
      {"", "", 0.5, 0.2, "2", "2"},     {"", "", 0.99, 0.2, "3", "3"},
      {"1", "2", 0.0, 0.2, "3", "3"},   {"1", "2", 0.99, 0.2, "3", "3"},
      {"1", "3", 0.3, 0.2, "2", "2"},   {"1", "3", 0.6, 0.2, "2", "2"},
      {"1", "3", 0.8, 0.2, "4", "4"},   {"3", "4", 0.8, 0.2, "1", "1"},
      {"", "", 0.5, 0.5, "2", "2"},     {"", "", 0.5, 0.51, "2", "10"},
      {"1", "3", 0.8, 0.99, "4", "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.held0) + "," + c.held1 + " draw " + std::to_string(c.setDraw));
    testing::TestGame fresh;
    Data& store = fresh.game.windows.Get<Data>();
    Main1& main = fresh.game.windows.Get<Main1>();
    if (*c.held0) main.pname[0].caption = "Kaya", store.imgnum[0] = c.held0;
    // The second plant goes to slot 2, which leaves slot 1 as the first free one, between the two
    // held sets.
    if (*c.held1) main.pname[2].caption = "Haze", store.imgnum[2] = c.held1;
    fresh.desktop.random.Push({kMale, c.setDraw, c.folderDraw, kDelay36});
    GerminateIntoFreeSlot(fresh.game, "Afghan", std::nullopt);
    const int slot = *c.held0 ? 1 : 0;
    EXPECT_EQ(store.imgnum[slot].get(), c.set);
    EXPECT_EQ(store.imageletter[slot].get(), c.folder);
  }
}

// The cases fit a draw split into eighths: 0.124 is in the first and makes a dud, 0.125 opens the
// second and gives 24 hours, and 0.45 * 8 = 3.6 is in the fourth and gives 36. A dud stores text
// where an hour is expected, so check for it before reading a number.
TEST_F(GerminateTest, TheDelayDrawSetsTheDueHourOrMakesADud) {
  const struct {
    double draw;
    const char* due;
  } cases[] = {{0.0, "DUD"}, {0.124, "DUD"}, {0.125, "24"}, {0.3, "24"}, {0.45, "36"},
               {0.5, "48"},  {0.7, "60"},    {0.8, "72"},   {0.99, "84"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    testing::TestGame fresh;
    fresh.game.windows.Get<Seedstock>().quantity[0] = "5";
    fresh.desktop.random.Push({kMale, kSetOne, kPlainFolder, c.draw});
    GerminateIntoFreeSlot(fresh.game, "Haze", 0);
    EXPECT_EQ(fresh.game.windows.Get<Data>().pgerm[0].get(), c.due);
  }
  // The delay is added to the present hour: 1212 + 36 = 1248.
  data().time = "1212";
  t.desktop.random.Push({kMale, kSetOne, kPlainFolder, kDelay36});
  GerminateIntoFreeSlot(t.game, "Haze", std::nullopt);
  EXPECT_EQ(data().pgerm[0].get(), "1248");
}

// Row 1 holds one seed, so its click empties and unticks it. Row 0 holds two and stays chosen
// after the first, so it needs no second check_Click.
TEST_F(GerminateTest, TheLastSeedEmptiesItsRowAndAChosenRowWithSeedsLeftStaysChosen) {
  Stock(0, "Haze", "2");
  Stock(1, "Kaya", "1");
  stock().check_Click(1);
  Germinate({kMale, kSetOne, kPlainFolder, kDelay36});
  EXPECT_EQ(stock().strain[1].get(), "");
  EXPECT_FALSE(stock().check[1].enabled);
  EXPECT_EQ(stock().ChosenRow(), -1);
  stock().germclick_MouseUp();
  EXPECT_EQ(Box(), "You have not selected any seeds to germinate.");

  stock().check_Click(0);
  Germinate({kMale, kSetOne, kPlainFolder, kDelay36});
  EXPECT_EQ(stock().ChosenRow(), 0);
  Germinate({kMale, kSetOne, kPlainFolder, kDelay36});
  EXPECT_EQ(stock().strain[0].get(), "");
  EXPECT_EQ(main1().pname[2].caption.get(), "Haze");
  // Both rows are used up by now, yet the box speaks of space: the full room is tested before the
  // stock.
  stock().germclick_MouseUp();
  EXPECT_EQ(Box(), "You don't have any more available spaces to grow!");
}

// Owning a lamp makes germination rebuild the slot's lamp list and fill its cycle list, while the
// text shown in the lamp box is left alone.
TEST_F(GerminateTest, OwnedLampsFillTheNewPlantsLists) {
  Lightstock& lamps = t.game.windows.Get<Lightstock>();
  lamps.light[0] = "Sodium 400W";
  lamps.light[2] = "Halide 150W";
  // Only place 0 is flagged, yet the lamp in place 2 is expected in the list as well: names
  // decide, not flags, and the empty place 1 is skipped.
  lamps.lselect[0].enabled = true;
  main1().psource[0].text = "shown";
  main1().psource[0].list = {"stale"};
  main1().psource[0].enabled = false;
  const bool cyclesEnabled = main1().pcycle[0].enabled;
  t.desktop.random.Push({kMale, kSetOne, kPlainFolder, kDelay36});
  GerminateIntoFreeSlot(t.game, "Haze", std::nullopt);

  EXPECT_TRUE(main1().psource[0].enabled);
  EXPECT_EQ(main1().psource[0].list, (std::vector<std::string>{"Sodium 400W", "Halide 150W"}));
  EXPECT_EQ(main1().psource[0].text, "shown");
  // Has to stop on a wrong size, because the next lines index into the list. Entry i pairs 24 - i
  // with i, so entry 23 is 01/23, and OFF follows as the 25th.
  ASSERT_EQ(main1().pcycle[0].list.size(), 25u);
  EXPECT_EQ(main1().pcycle[0].list.front(), "24/00");
  EXPECT_EQ(main1().pcycle[0].list[23], "01/23");
  EXPECT_EQ(main1().pcycle[0].list.back(), "OFF");
  EXPECT_EQ(main1().pcycle[0].enabled, cyclesEnabled);
}

// With no lamp owned the lists are not even cleared: the old entry survives and the lamp box stays
// closed.
TEST_F(GerminateTest, WithoutALampTheListsStayAsTheEmptySlotHadThem) {
  main1().psource[0].list = {"kept"};
  main1().psource[0].enabled = false;
  t.desktop.random.Push({kMale, kSetOne, kPlainFolder, kDelay36});
  GerminateIntoFreeSlot(t.game, "Haze", std::nullopt);
  EXPECT_EQ(main1().psource[0].list, std::vector<std::string>{"kept"});
  EXPECT_FALSE(main1().psource[0].enabled);
  EXPECT_TRUE(main1().pcycle[0].list.empty());
}

// The long advice needs both the Novice level and a stock row; if either is missing, the short
// text appears.
TEST_F(GerminateTest, OnlyANoviceStockSeedGetsTheLongAdvice) {
  const struct {
    Difficulty difficulty;
    bool fromStock;
    bool longAdvice;
  } cases[] = {{Difficulty::Novice, true, true},
               {Difficulty::Intermediate, true, false},
               {Difficulty::Expert, true, false},
               {Difficulty::Novice, false, false}};
  for (const auto& c : cases) {
    testing::TestGame fresh;
    fresh.game.windows.Get<Level>().Select(c.difficulty);
    fresh.desktop.random.Push({kMale, kSetOne, kPlainFolder, kDelay36});
    // The optional is spelled out because a plain 0 and nullopt have no common type for the
    // conditional.
    GerminateIntoFreeSlot(fresh.game, "Haze", c.fromStock ? std::optional<int>(0) : std::nullopt);
    EXPECT_EQ(fresh.game.windows.Get<Main1>().info.caption.get(),
              c.longAdvice ? "Your Haze is now germinating. Keep pressing the '+ 12:00' button "
                             "to add 12 hours until it germinates."
                           : "Your Haze is now germinating.");
  }
}

// Without a stock row there is no female gift, strain picture, message box or seed used, even
// though a row is chosen in the window. The plant still takes a slot, so the free count is 2.
TEST_F(GerminateTest, ABredSeedSkipsTheStocksStepsButTakesAPlantSpace) {
  Stock(0, "Haze", "5");
  stock().check_Click(0);
  t.desktop.random.Push({kMale, kSetOne, kPlainFolder, kDelay36});
  GerminateIntoFreeSlot(t.game, "Haze x Kaya", std::nullopt);

  EXPECT_EQ(main1().pname[0].caption.get(), "Haze x Kaya");
  EXPECT_EQ(data().psex[0].get(), "m");  // no first-female gift
  EXPECT_EQ(data().femalefirst.get(), 0);
  EXPECT_EQ(main1().plight[0].toolTip, "");
  EXPECT_EQ(main1().strainload.file, "");
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
  EXPECT_EQ(stock().quantity[0].get(), "5");
  EXPECT_EQ(stock().available.get(), "2");
  EXPECT_EQ(data().pgerm[0].get(), "36");
}

TEST_F(GerminateTest, AFullRoomTakesNothingAndDrawsNothing) {
  for (int slot = 0; slot < 3; ++slot) Occupy(slot, "Kaya", "");
  GerminateIntoFreeSlot(t.game, "Haze", 0);
  EXPECT_EQ(main1().pname[0].caption.get(), "Kaya");
  EXPECT_EQ(stock().available.get(), "0");
}

}  // namespace
}  // namespace tamsel
