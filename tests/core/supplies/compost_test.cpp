/*
 * Checks the compost dialog: its bag places, the pot size options, the labels that say how full a
 * bag is, and the buttons. Most tests fill a place through `AddBag`, tick an option or call a
 * click handler, then read the dialog's own fields and the advice text in the main window. Choices
 * and stock live in the dialog object, so they survive hiding it and are lost only when it is
 * discarded.
 */
#include "supplies/compost.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "supplies/shopcompost.h"

namespace tamsel {
namespace {

constexpr const char* kDiscarded =
    "The remainder of your compost has been discarded to make space for a new bag.";

class CompostTest : public ::testing::Test {
 protected:
  // Fetches the window on each call, so a test that discards the dialog gets the new one and not a
  // stale reference.
  Compost& compost() { return t.game.windows.Get<Compost>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  // A bag as the shop leaves it.
  void AddBag(int place, const char* name, const char* ph = "5.6") {
    // Writing a name is also what enables the option of this place.
    compost().stype[place] = name;
    compost().typen[place] = "50";
    compost().sph[place] = ph;
    compost().soilleft[place] = "20";
    // Set by hand, because the label follows the fill marker only when `RefreshCompostBagLabels`
    // runs.
    compost().contents[place].caption = "Full";
  }

  testing::TestGame t;
};

// The options of the bag places start disabled as there is nothing to choose, yet their discard
// buttons are enabled, so a click on an empty place has to be handled.
TEST_F(CompostTest, AFreshDialogHoldsNothing) {
  const Compost& c = compost();
  for (int place = 0; place < kCompostBagPlaces; ++place) {
    EXPECT_EQ(c.stype[place].get(), "");
    EXPECT_FALSE(c.typeselect[place].enabled);
    EXPECT_EQ(c.typeselect[place].value.get(), 0);
    EXPECT_TRUE(c.dis[place].enabled);
    EXPECT_EQ(c.contents[place].caption.get(), "N/A");
    EXPECT_FALSE(c.contents[place].visible);
    EXPECT_EQ(c.soilleft[place].get(), "0");
    EXPECT_EQ(c.typen[place].get(), "0");
  }
  for (int size = 0; size < kPotSizeCount; ++size) {
    EXPECT_EQ(c.numpots[size].get(), "0");
    EXPECT_TRUE(c.potsizes[size].enabled);
    EXPECT_EQ(c.potsizes[size].value.get(), 0);
  }
  EXPECT_FALSE(c.addverm.enabled);
  EXPECT_FALSE(c.addperl.enabled);
  EXPECT_EQ(c.thepotsize.get(), "");
  EXPECT_EQ(c.minussoil.get(), "0");
  EXPECT_FALSE(c.Visible());
}

// Enabling works one way: a name switches the option on, and clearing the name leaves it on. An
// enabled option is therefore no proof that the place holds a bag.
TEST_F(CompostTest, ANameEnablesItsPlaceAndAnEmptyNameDoesNotGreyIt) {
  compost().stype[3] = "Organic Compost";
  EXPECT_TRUE(compost().typeselect[3].enabled);
  EXPECT_FALSE(compost().typeselect[2].enabled);
  compost().stype[3] = "";
  EXPECT_TRUE(compost().typeselect[3].enabled);
}

// Markers from 40 up read "Full", 17 to 30 "Plenty Left", and above 0 up to 16 "Nearly Empty". The
// marker is compared as a number with its fraction: "0.5" is still "Nearly Empty", and only 0
// gives "N/A".
TEST_F(CompostTest, ContentsFollowTheFillMarker) {
  struct Case {
    const char* marker;
    const char* contents;
  };
  // The last rule that holds wins; 31 to 39 leave the indicator as it was ("before").
  const Case cases[] = {{"50", "Full"},         {"40", "Full"},         {"39", "before"},
                        {"31", "before"},       {"30", "Plenty Left"},  {"17", "Plenty Left"},
                        {"16", "Nearly Empty"}, {"10", "Nearly Empty"}, {"9", "Nearly Empty"},
                        {"1", "Nearly Empty"},  {"0", "N/A"},           {"0.5", "Nearly Empty"}};
  for (const Case& c : cases) {
    compost().typen[1] = c.marker;
    // Resets the label for each row; without it, the rows that change nothing would show the text
    // of the row before.
    compost().contents[1].caption = "before";
    compost().RefreshCompostBagLabels();
    EXPECT_EQ(compost().contents[1].caption.get(), c.contents) << c.marker;
  }
}

TEST_F(CompostTest, LoadingTheDialogWritesTheLabels) {
  EXPECT_EQ(compost().contents[0].caption.get(), "N/A");
  compost().contents[0].caption = "stale";
  // The next call to `compost()` builds a new dialog, which has to write the label itself, as
  // "stale" went with the old one.
  t.game.windows.Discard<Compost>();
  EXPECT_EQ(compost().contents[0].caption.get(), "N/A");
}

// Every place is filled, so a discard that hits a wrong place shows up in the loop at the end.
TEST_F(CompostTest, DiscardingTheChosenBagEmptiesOnlyItsPlace) {
  for (int place = 0; place < kCompostBagPlaces; ++place) AddBag(place, "Container Compost", "5.7");
  compost().typeselect[2].value = 1;
  // A part-used bag, so the reset to "0" starts from a value other than the 20 of a new bag.
  compost().soilleft[2] = "11";

  compost().dis_Click(2);

  const Compost& c = compost();
  EXPECT_EQ(c.stype[2].get(), "");
  EXPECT_EQ(c.typeselect[2].value.get(), 0);
  // Still enabled, because clearing the name does not grey the option. The tick is gone, though,
  // so `ChosenBag` returns -1.
  EXPECT_TRUE(c.typeselect[2].enabled);
  EXPECT_EQ(c.ChosenBag(), -1);
  EXPECT_EQ(c.contents[2].caption.get(), "N/A");
  EXPECT_EQ(c.typen[2].get(), "0");
  EXPECT_EQ(c.soilleft[2].get(), "0");
  // The mark for the discarded place is back at 0 once the click is handled, so it cannot affect a
  // later click.
  EXPECT_EQ(c.dislect[2].get(), 0);
  EXPECT_EQ(c.sph[2].get(), "5.7");  // kept; nothing reads it until a new bag
  EXPECT_TRUE(c.dis[2].enabled);
  for (int place : {0, 1, 3, 4}) {
    EXPECT_EQ(c.stype[place].get(), "Container Compost") << place;
    EXPECT_EQ(c.soilleft[place].get(), "20") << place;
    EXPECT_EQ(c.contents[place].caption.get(), "Full") << place;
  }
  EXPECT_EQ(main1().info.caption.get(), kDiscarded);
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
}

// Place 0 holds a bag and place 1 does not. The click must leave the advice text alone, since
// claiming that compost was thrown away would be untrue.
TEST_F(CompostTest, DiscardingAnEmptyPlaceDoesNothing) {
  AddBag(0, "Multipurpose compost");
  const std::string advice = main1().info.caption.get();
  compost().dis_Click(1);
  EXPECT_EQ(main1().info.caption.get(), advice);
  EXPECT_EQ(compost().stype[0].get(), "Multipurpose compost");
  EXPECT_EQ(compost().dislect[1].get(), 0);
}

TEST_F(CompostTest, ChoosingAPotSizeSetsItsCodeAndCompost) {
  struct Case {
    int option;
    const char* code;
    const char* compostPerPot;
  };
  // The sizes are taken out of order so that each row moves the choice to another option. Option
  // 2, for example, must give the code "1GAL" and 3 units of compost per pot.
  const Case cases[] = {{2, "1GAL", "3"}, {0, "3.5", "1"}, {3, "3GAL", "4"}, {1, "5.0", "2"}};
  for (const Case& c : cases) {
    compost().potsizes[c.option].value = 1;
    EXPECT_EQ(compost().ChosenPotSize(), c.option);
    EXPECT_EQ(compost().thepotsize.get(), c.code);
    EXPECT_EQ(compost().minussoil.get(), c.compostPerPot);
  }
  // A cleared option fires nothing: the last size's values stay.
  compost().potsizes[1].value = 0;
  // No option is chosen now, but the code and amount still describe the last size. Code that needs
  // a valid choice must ask `ChosenPotSize` and not look at `thepotsize`.
  EXPECT_EQ(compost().ChosenPotSize(), -1);
  EXPECT_EQ(compost().thepotsize.get(), "5.0");
  EXPECT_EQ(compost().minussoil.get(), "2");
}

// Ticking place 4 unticks place 0, so at most one bag is chosen and `ChosenBag` can return a
// single index.
TEST_F(CompostTest, BagOptionsAreExclusive) {
  AddBag(0, "Organic Compost");
  AddBag(4, "Container Compost");
  compost().typeselect[0].value = 1;
  compost().typeselect[4].value = 1;
  EXPECT_EQ(compost().typeselect[0].value.get(), 0);
  EXPECT_EQ(compost().ChosenBag(), 4);
}

TEST_F(CompostTest, CancelAndTheCrossHideAndKeepEverything) {
  // Both handlers go through the same steps by way of a pointer to member function. The dialog is
  // shown again in each round because the round before hid it.
  for (void (Compost::*close)() : {&Compost::cancelbutton_Click, &Compost::crossoff_Click}) {
    t.game.windows.Show<Compost>();
    AddBag(1, "Organic Compost");
    compost().typeselect[1].value = 1;
    compost().potsizes[2].value = 1;
    (compost().*close)();
    EXPECT_FALSE(t.game.windows.IsShowing<Compost>());
    EXPECT_EQ(compost().ChosenBag(), 1);
    EXPECT_EQ(compost().ChosenPotSize(), 2);
    EXPECT_EQ(compost().stype[1].get(), "Organic Compost");
  }
}

// The shop opens on top of the dialog's state and does not replace it, so both windows are showing
// afterwards.
TEST_F(CompostTest, BuyShowsTheShopAndKeepsTheDialog) {
  t.game.windows.Show<Compost>();
  compost().buycompost_Click();
  EXPECT_TRUE(t.game.windows.IsShowing<Shopcompost>());
  EXPECT_TRUE(t.game.windows.IsShowing<Compost>());
}

// One pair of handlers serves all the buttons and is told which picture to show or hide, so a
// sample of pictures is enough, including one from the `disimage` array.
TEST_F(CompostTest, AHotSpotShowsItsPressedPictureWhileHeld) {
  Compost& c = compost();
  for (Picture* image : {&c.okimage, &c.cancelimage, &c.buyimage, &c.disimage[3]}) {
    c.hotspot_MouseDown(*image);
    EXPECT_TRUE(image->visible);
    c.hotspot_MouseUp(*image);
    EXPECT_FALSE(image->visible);
  }
}

}  // namespace
}  // namespace tamsel
