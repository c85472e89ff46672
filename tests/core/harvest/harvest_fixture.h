#pragma once
// Plants ready for harvest and a stash to take them, for the harvest tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/objectives.h"
#include "fake_ports.h"
#include "harvest/stashharvest.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel::testing {

class HarvestTest : public ::testing::Test {
 protected:
  Game& game() { return t->game; }
  Main1& main1() { return game().windows.Get<Main1>(); }
  Data& data() { return game().windows.Get<Data>(); }
  Stashharvest& stash() { return game().windows.Get<Stashharvest>(); }
  Objectives& objectives() { return game().windows.Get<Objectives>(); }
  bool Achieved(ObjectiveId id) { return objectives().objBold[static_cast<int>(id)]; }
  std::string Box() { return game().windows.Get<Omsgbox>().otext.caption.get(); }
  std::string Cash() { return main1().cash.caption.get(); }

  // A revealed female at the given flowering, as the step and the sex reveal leave her.
  void Female(int slot, const std::string& name, const std::string& grams,
              const std::string& percent = "100") {
    main1().pname[slot].caption = name;
    main1().status[slot].caption = PlantStage::Flowering;
    main1().psex[slot].caption = "Female";
    main1().pselect[slot].enabled = true;
    main1().pweight[slot].caption = grams;
    main1().ppotency[slot].caption = "8.1";
    main1().pcycle[slot].list = {"12/12", "OFF"};
    main1().pcycle[slot].text = "12/12";
    data().ppercent[slot] = percent;
    data().psex[slot] = "f";
    stash().femname[slot].caption = name;
    stash().pweight[slot].caption = grams;
  }
  void Hold(int row, const std::string& name, const std::string& grams) {
    stash().strain[row] = name;
    stash().sweight[row].caption = grams;
  }
  // Ten rows of other strains than the one harvested.
  void FillStash() {
    for (int row = 0; row < kStashRows; ++row) Hold(row, "Bred " + std::to_string(row), "10");
  }
  std::string Row(int row) {
    return stash().strain[row].get() + " " + stash().sweight[row].caption.get();
  }

  // A fresh game, for each case of a table.
  void Restart() { t = std::make_unique<TestGame>(); }

  std::unique_ptr<TestGame> t = std::make_unique<TestGame>();
};

}  // namespace tamsel::testing
