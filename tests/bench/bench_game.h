/*
 * Sets up the ready-made game whose running the benchmarks measure. The constructor writes
 * straight into the fields of the windows, so a benchmark has only to create the object and work
 * through its game member.
 */
#pragma once
// A "full" game a few weeks in, with a growing plant in every slot.
#include "fake_ports.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {

struct BenchGame : testing::SeededTestGame {
  BenchGame() {
    game.windows.Get<Level>().intermediate = true;
    Data& data = game.windows.Get<Data>();
    Main1& main1 = game.windows.Get<Main1>();
    data.time = "480";
    const char* strains[] = {"Haze", "Skunk", "Afghan"};
    for (int slot = 0; slot < 3; ++slot) {
      main1.pname[slot].caption = strains[slot];
      main1.status[slot].caption = PlantStage::Vegetating;
      main1.coverme[slot] = "600w HPS";
      main1.ppot[slot].caption = PotSize::OneGallon;
      main1.pheight[slot].caption = "20";
      // The clock stands at 480 and the start at 240, so 240 hours or ten days have passed, which
      // agrees with the 10 in veg.
      data.pstart[slot] = "240";
      data.veg[slot] = "10";
      data.phealth[slot] = "90";
      data.rating[slot] = "90";
      data.waterlevel[slot] = "600";
      data.ph[slot] = "6.5";
    }
  }
};

}  // namespace tamsel
