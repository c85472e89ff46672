/*
 * Fills the windows of a game with fixed values, so that a save made from it has known content in
 * many different fields. SetUpFixedGame writes straight into the windows and runs no time step, so
 * nothing here depends on chance. The golden file was written from these values, so a change to
 * any saved one makes the two disagree.
 */
#pragma once
// A game some weeks in, the one the golden saved game was written from.
#include "economy/objectives.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/strainsgrown.h"
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "shell/blank.h"
#include "store/data.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"

namespace tamsel::testing {

// A game some weeks in: three plants, stash rows, a loan and the equipment.
inline void SetUpFixedGame(Game& game) {
  auto& data = game.windows.Get<Data>();
  auto& main1 = game.windows.Get<Main1>();
  game.windows.Get<Level>().Select(Difficulty::Intermediate);
  data.username = "Grower";
  data.time = "480";
  data.AMPM = "Night";
  data.paybacktime = "14";
  const char* strains[] = {"Haze", "Kaya", "Master Kush"};
  const char* stages[] = {"Vegetating", "Flowering", "Seedling"};
  const double health[] = {90, 85, 100};
  for (int slot = 0; slot < 3; ++slot) {
    main1.pname[slot].caption = strains[slot];
    main1.status[slot].caption = stages[slot];
    // Values derived from the slot number differ between plants, so a mix-up of slots would show:
    // the heights are 10, 15 and 20.
    main1.pheight[slot].caption = std::to_string(10 + slot * 5);
    main1.ppot[slot].caption = "1GAL";
    main1.phealth[slot].value = health[slot];
    main1.item[slot] = "1";
    main1.item2[slot] = "3";
    // Start times of 240, 252 and 264 lie one 12-hour step apart, all before the clock's 480.
    data.pstart[slot] = std::to_string(240 + slot * 12);
    data.veg[slot] = "10";
    data.ph[slot] = "6.5";
    data.psex[slot] = slot == 1 ? "XX" : "XY";
    data.imageletter[slot] = "a";
    data.imgnum[slot] = std::to_string(slot + 1);
  }
  main1.plight[0].value = 4;
  main1.temp.value = 7;
  main1.humidity.value = 55;
  auto& stash = game.windows.Get<Stashharvest>();
  stash.strain[0] = "Haze";
  stash.sweight[0].caption = "12.5";
  stash.pricepaid[0].caption = "3.25";
  stash.strain[1] = "Afghan";
  // Text with a thousands comma, beside the decimal point of the first row, so both forms of a
  // weight are present.
  stash.sweight[1].caption = "1,234";
  auto& loan = game.windows.Get<Payback>();
  loan.loan = "500.00";
  loan.payment.caption = "50.00";
  auto& blank = game.windows.Get<Blank>();
  blank.fanEnabled = blank.heaterEnabled = blank.humidifierEnabled = true;
  // The comma joins two assignments in one statement: the third fan setting is off while the
  // switch-off choice is available. The heater line follows the same pattern.
  blank.fan3Enabled = false, blank.fanoffEnabled = true;
  blank.heater2Enabled = false, blank.heateroffEnabled = true;
  game.windows.Get<Lightstock>().light[0] = "600w HPS";
  auto& seeds = game.windows.Get<Seedstock>();
  seeds.strain[0] = "Northern Lights";
  seeds.quantity[0] = "2";
  seeds.check[0].enabled = true;
  auto& objectives = game.windows.Get<Objectives>();
  objectives.objBold[0] = true;
  objectives.titleColour[1] = TitleColour::White;
  objectives.calc = "1";
  game.windows.Get<Strainsgrown>().bold[5] = true;
  game.windows.Get<Scientist>().inprogress = 1;
  game.windows.Get<Breedinglab>().pname[0].caption = "Haze";
}

}  // namespace tamsel::testing
