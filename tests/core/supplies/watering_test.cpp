/*
 * Checks the watering dialog: what it tells about each plant, how its tick boxes stay in step with
 * the main window's, and when its sliders are reset. Plants are set up through the main window's
 * captions and the data window's timers and moisture, which the dialog reads as it loads. A test
 * of the readouts therefore prepares the plant first and loads the dialog afterwards. Time moves
 * only when a test advances the fake clock, so the slider's pause can be checked to the
 * millisecond.
 */
#include "supplies/watering.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// A plant is spread over two windows: name, stage and tick box in the main window, moisture in the
// data window. All four are written here so that the slot is consistent when the dialog loads.
void PlacePlant(Game& game, int slot, const char* strain, const char* stage,
                const char* moisture = "0") {
  Main1& main1 = game.windows.Get<Main1>();
  main1.pname[slot].caption = strain;
  main1.status[slot].caption = stage;
  main1.pselect[slot].enabled = true;
  game.windows.Get<Data>().waterlevel[slot] = moisture;
}

// The main window loads the dialog; a test reads one loaded after its set-up.
Watering& Reloaded(Game& game) {
  // The main window is asked for first so that its own loading of the dialog is over before the
  // discard. The Get after it then builds a dialog that reads the values set so far.
  game.windows.Get<Main1>();
  game.windows.Discard<Watering>();
  return game.windows.Get<Watering>();
}

// The array's order is calcium, phosphorus, nitrogen, potassium, the same as in the cases below.
void SetTimers(Game& game, int slot, std::array<const char*, 4> calPhoNitPot) {
  Data& data = game.windows.Get<Data>();
  data.cal[slot] = calPhoNitPot[0];
  data.pho[slot] = calPhoNitPot[1];
  data.nit[slot] = calPhoNitPot[2];
  data.pot[slot] = calPhoNitPot[3];
}

struct ReadoutCase {
  const char* strain;
  const char* stage;
  std::array<const char*, 4> timers;  // calcium, phosphorus, nitrogen, potassium
  std::string line;
};

TEST(WateringReadout, EachSlotTellsOfItsLastFeedOrWhyThereIsNone) {
  // A timer of na means that the nutrient was never fed, while 0 is a real feed made just now. The
  // smallest number wins: 48 and 12 give 12 hours, 0 and 96 give 0. The stage comes before the
  // timers, so a germinating plant with four timers at 12 still gets the germinating line.
  const std::vector<ReadoutCase> cases = {
      {"Haze",
       PlantStage::Vegetating,
       {"na", "na", "na", "na"},
       "No nutrients have been added to your Haze plant."},
      {"Haze",
       PlantStage::Vegetating,
       {"36", "36", "36", "36"},
       "Nutrients last added to your Haze 36 hours ago."},
      // Different feeds: the most recent one counts.
      {"Haze",
       PlantStage::Flowering,
       {"na", "48", "12", "na"},
       "Nutrients last added to your Haze 12 hours ago."},
      {"Haze",
       PlantStage::Vegetating,
       {"0", "na", "na", "96"},
       "Nutrients last added to your Haze 0 hours ago."},
      {"Haze",
       PlantStage::Germinating,
       {"12", "12", "12", "12"},
       "Your Haze is still germinating."},
      {"Haze", PlantStage::Germinated, {"na", "na", "na", "na"}, "Your Haze needs to be planted."},
      {kNoStrainLoaded, PlantStage::Unplanted, {"na", "na", "na", "na"}, kNoStrainLoaded},
  };
  for (const ReadoutCase& c : cases) {
    SCOPED_TRACE(c.line);
    testing::TestGame t;
    // Slot 1 is used rather than the first, so a readout that looked only at slot 0 would fail.
    PlacePlant(t.game, 1, c.strain, c.stage);
    SetTimers(t.game, 1, c.timers);
    const Watering& watering = Reloaded(t.game);
    EXPECT_EQ(watering.plantname[1].caption.get(), c.strain);
    EXPECT_EQ(watering.nutesadd[1].get(), c.line);
  }
}

TEST(WateringReadout, BarsShowTheStoredMoistureInTheirOwnColours) {
  testing::TestGame t;
  PlacePlant(t.game, 0, "Haze", PlantStage::Vegetating, "1000");
  PlacePlant(t.game, 1, "Kush", PlantStage::Vegetating, "412.5");
  const Watering& watering = Reloaded(t.game);
  EXPECT_EQ(watering.waterlevel[0].value, 1000);
  // The half must survive, so the stored text may not be cut to a whole number on its way to the
  // bar.
  EXPECT_EQ(watering.waterlevel[1].value, 412.5);
  EXPECT_EQ(watering.waterlevel[2].value, 0);
  EXPECT_EQ(watering.plantname[2].caption.get(), kNoStrainLoaded);
  // The fourth caption is no plant name but the label for the watering amount.
  EXPECT_EQ(watering.plantname[3].caption.get(), "Watering Amount");
  for (const ProgressBar& bar : watering.waterlevel) {
    EXPECT_EQ(bar.bar, (Rgb{0, 30, 30}));
    EXPECT_EQ(bar.background, (Rgb{0, 20, 0}));
  }
}

TEST(WateringTicks, TicksFollowEachOtherButAnEmptySlotCannotBeTicked) {
  testing::TestGame t;
  PlacePlant(t.game, 1, "Haze", PlantStage::Vegetating);
  Main1& main1 = t.game.windows.Get<Main1>();
  Watering& watering = t.game.windows.Get<Watering>();

  // Slot 0 has no plant, so the tick is taken back at once and does not reach the main window.
  watering.pselect[0].value = 1;
  EXPECT_EQ(watering.pselect[0].value.get(), 0);
  EXPECT_EQ(main1.pselect[0].value.get(), 0);

  watering.pselect[1].value = 1;
  EXPECT_EQ(main1.pselect[1].value.get(), 1);
  // Now the change starts in the main window, which shows that the link works in both directions.
  main1.pselect[1].value = 0;
  EXPECT_EQ(watering.pselect[1].value.get(), 0);
  main1.pselect[1].value = 1;
  watering.pselect[1].value = 0;
  EXPECT_EQ(main1.pselect[1].value.get(), 0);
}

TEST(WateringLifecycle, TheCrossKeepsTheSlidersCancelAndTheStepResetThem) {
  testing::TestGame t;
  Watering* watering = &Reloaded(t.game);
  t.game.windows.Show<Watering>();
  watering->wateramount.value = 600;
  watering->nitrogen.value = 15;
  // The cross only hides the dialog, so the same sliders are there at the next showing.
  watering->crossoff_Click();
  EXPECT_FALSE(t.game.windows.IsShowing<Watering>());
  t.game.windows.Show<Watering>();
  EXPECT_EQ(t.game.windows.Get<Watering>().wateramount.value.get(), 600);
  EXPECT_EQ(t.game.windows.Get<Watering>().nitrogen.value.get(), 15);

  watering->cancelbutton_Click();
  EXPECT_EQ(t.game.windows.Find<Watering>(), nullptr);
  // Cancel discarded the dialog and the old pointer with it, so it has to be fetched again before
  // use.
  watering = &t.game.windows.Get<Watering>();
  EXPECT_EQ(watering->wateramount.value.get(), 0);
  EXPECT_EQ(watering->nitrogen.value.get(), 0);

  watering->potassium.value = 20;
  // The twelve-hour step replaces the dialog without showing it. The slider at 0 is the proof that
  // this is a new one, since Find alone could not tell it from the old.
  t.game.windows.Get<Main1>().add12time_Click();
  ASSERT_NE(t.game.windows.Find<Watering>(), nullptr);  // the water lines load it again
  EXPECT_EQ(t.game.windows.Get<Watering>().potassium.value.get(), 0);
  EXPECT_FALSE(t.game.windows.IsShowing<Watering>());
}

TEST(WateringLifecycle, CancelShowsItsPressedLookOnlyWhileHeld) {
  testing::TestGame t;
  Watering& watering = t.game.windows.Get<Watering>();
  watering.cancelbutton_MouseDown();
  EXPECT_TRUE(watering.closeimage.visible);
  watering.cancelbutton_MouseUp();
  EXPECT_FALSE(watering.closeimage.visible);
}

TEST(WateringFocus, ThePhosphorusSliderRestsForHalfASecond) {
  testing::TestGame t;
  Watering& watering = Reloaded(t.game);
  // Lets the timer that runs from loading finish, so that the pause measured below starts from a
  // known state with the slider enabled.
  t.desktop.clock.Advance(500);  // the timer's first tick after the load
  ASSERT_TRUE(watering.phosphours.enabled);
  watering.Form_GotFocus();
  EXPECT_FALSE(watering.phosphours.enabled);
  t.desktop.clock.Advance(300);
  // The second focus falls 300 ms into the pause. The slider comes back at 300 + 199 + 1 = 500 ms
  // after the first focus; had the timer started over, it would stay disabled until 800.
  watering.Form_GotFocus();  // a second focus before the tick: the pending tick still ends it
  t.desktop.clock.Advance(199);
  EXPECT_FALSE(watering.phosphours.enabled);
  t.desktop.clock.Advance(1);
  EXPECT_TRUE(watering.phosphours.enabled);
  // The timer stops after its tick, and the other three sliders are left enabled.
  EXPECT_FALSE(watering.phostimer.Enabled());
  EXPECT_TRUE(watering.calcium.enabled && watering.nitrogen.enabled && watering.potassium.enabled);
}

}  // namespace
}  // namespace tamsel
