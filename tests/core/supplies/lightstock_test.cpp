/*
 * Covers the owned lamps: five places, each with a name and a flag, and the lamp lists of the
 * three plant slots that are filled from them. A purchase writes the first empty place, sets its
 * flag and updates the lists. A load brings back only the names, after which
 * RefillLightSourceLists has to rebuild the lists.
 */
#include "supplies/lightstock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"

namespace tamsel {
namespace {

using Names = std::vector<std::string>;

class OwnedLamps : public ::testing::Test {
 protected:
  // As a load leaves them: the names back, every place flag false.
  void Restore(const Names& names) {
    // Writes straight into the places, past AddOwnedLamp, so neither flags nor lists change. At
    // most five names fit.
    for (size_t place = 0; place < names.size(); ++place) stock.light[place] = names[place];
  }
  Names Places() {
    Names places;
    for (const Text& place : stock.light) places.push_back(place.get());
    return places;
  }

  testing::TestGame t;
  // Has to be declared after t: members are initialised in declaration order, and both references
  // are bound from t.
  Lightstock& stock = t.game.windows.Get<Lightstock>();
  Main1& main1 = t.game.windows.Get<Main1>();
};

TEST_F(OwnedLamps, ANewGameOwnsNone) {
  EXPECT_FALSE(OwnsLamp(t.game));
  EXPECT_TRUE(OwnedLampNames(t.game).empty());
  for (const Button& used : stock.lselect) EXPECT_FALSE(used.enabled);
}

// All three slots receive the names, but only the slot whose pselect is enabled gets its list
// opened.
TEST_F(OwnedLamps, PurchasesFillPlacesInOrderAndReachEveryLampList) {
  main1.pselect[1].enabled = true;  // only slot 1 holds a plant
  EXPECT_EQ(AddOwnedLamp(t.game, "250w MH"), LampPurchase::Added);
  EXPECT_EQ(AddOwnedLamp(t.game, "70w HPS"), LampPurchase::Added);
  EXPECT_EQ(Places(), (Names{"250w MH", "70w HPS", "", "", ""}));
  EXPECT_TRUE(stock.lselect[0].enabled);
  EXPECT_TRUE(stock.lselect[1].enabled);
  EXPECT_FALSE(stock.lselect[2].enabled);
  EXPECT_TRUE(OwnsLamp(t.game));
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(main1.psource[slot].list, (Names{"250w MH", "70w HPS"}));
    EXPECT_EQ(main1.psource[slot].text, "");
    EXPECT_EQ(main1.psource[slot].enabled, slot == 1);
  }
}

// Two of the cases are accepted, to mark where a duplicate ends: names are compared with their
// case, and the same wattage in another family is a different lamp.
TEST_F(OwnedLamps, RefusedPurchasesChangeNothing) {
  struct Case {
    const char* name;
    Names owned;
    bool flagged;  // bought in this game rather than loaded
    std::string lamp;
    LampPurchase result;
  };
  const Names five = {"70w HPS", "150w HPS", "250w HPS", "400w HPS", "600w HPS"};
  const std::vector<Case> cases = {
      {"owned", {"70w HPS"}, true, "70w HPS", LampPurchase::AlreadyOwned},
      {"owned, other case", {"70w HPS"}, true, "70W HPS", LampPurchase::Added},
      {"other family", {"70w HPS"}, true, "70w MH", LampPurchase::Added},
      {"sixth", five, true, "1000w MH", LampPurchase::NoSpace},
      {"sixth after a load", five, false, "1000w MH", LampPurchase::NoSpace},
  };
  for (const Case& c : cases) {
    testing::TestGame game;
    for (size_t place = 0; place < c.owned.size(); ++place) {
      // Loaded names leave the flags false, yet a sixth lamp is still refused, so a place counts
      // as taken by its name.
      if (c.flagged)
        AddOwnedLamp(game.game, c.owned[place]);
      else
        game.game.windows.Get<Lightstock>().light[place] = c.owned[place];
    }
    const Names listBefore = game.game.windows.Get<Main1>().psource[0].list;
    EXPECT_EQ(AddOwnedLamp(game.game, c.lamp), c.result) << c.name;
    if (c.result == LampPurchase::Added) continue;
    EXPECT_EQ(OwnedLampNames(game.game), c.owned) << c.name;
    EXPECT_EQ(game.game.windows.Get<Main1>().psource[0].list, listBefore) << c.name;
  }
}

TEST_F(OwnedLamps, AfterALoadTheNextPurchaseTakesTheFirstEmptyPlace) {
  Restore({"400w HPS", "1000w MH"});
  EXPECT_TRUE(OwnsLamp(t.game));
  EXPECT_EQ(AddOwnedLamp(t.game, "600w MH"), LampPurchase::Added);
  EXPECT_EQ(Places(), (Names{"400w HPS", "1000w MH", "600w MH", "", ""}));
  EXPECT_FALSE(stock.lselect[0].enabled);
  EXPECT_TRUE(stock.lselect[2].enabled);
}

// Here the strain caption alone marks slot 2 as occupied, whereas the purchase test goes by
// pselect. Comparing whole lists also catches names added twice.
TEST_F(OwnedLamps, ALoadFillsTheLampListsOnceAndOpensOccupiedSlots) {
  Restore({"400w HPS", "1000w MH"});
  main1.pname[2].caption = "Haze";
  RefillLightSourceLists(t.game);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(main1.psource[slot].list, (Names{"400w HPS", "1000w MH"}));
    EXPECT_EQ(main1.psource[slot].text, "");
    EXPECT_EQ(main1.psource[slot].enabled, slot == 2);
  }
}

// An occupied slot is not enough: with no lamp owned, its list stays closed.
TEST_F(OwnedLamps, WithoutALampALoadOpensNoList) {
  main1.pname[2].caption = "Haze";
  RefillLightSourceLists(t.game);
  for (const ComboBox& list : main1.psource) {
    EXPECT_TRUE(list.list.empty());
    EXPECT_FALSE(list.enabled);
  }
}

}  // namespace
}  // namespace tamsel
