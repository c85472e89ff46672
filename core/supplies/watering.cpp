#include "supplies/watering.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/game.h"
#include "kernel/input_range.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/plant_readouts.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

constexpr Rgb kMoistureBar{0, 30, 30};
constexpr Rgb kMoistureBackground{0, 20, 0};

// The hours since the most recent feed: the smallest timer that has ever been
// set, or nothing while every timer reads "na".
std::optional<long long> HoursSinceLastFeed(const Data& data, int slot) {
  std::optional<long long> hours;
  for (const Text* timer : {&data.cal[slot], &data.pho[slot], &data.nit[slot], &data.pot[slot]}) {
    if (timer->get() == "na") continue;
    const auto value = static_cast<long long>(RoundHalfEven(LeadingNumber(timer->get())));
    hours = hours ? std::min(*hours, value) : value;
  }
  return hours;
}

}  // namespace

Watering::Watering(Game& game) : Window(game) {
  for (int slot = 0; slot < 3; ++slot)
    pselect[slot].value.OnChange([this, slot] { pselect_Click(slot); });
  Own(phostimer);
  phostimer.OnTimer([this] { phostimer_Timer(); });
}

void Watering::Form_Load() {
  CopyMainTicks();
  for (ProgressBar& bar : waterlevel) ColorProgressBar(bar, kMoistureBar, kMoistureBackground);
  const Main1& main1 = game_.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) plantname[slot].caption = main1.pname[slot].caption.get();
  ShowMoistureOnBars();
  for (int slot = 0; slot < 3; ++slot) ShowLastFeed(slot);
}

void Watering::ShowMoistureOnBars() {
  const Data& data = game_.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot)
    waterlevel[slot].value = LeadingNumber(data.waterlevel[slot].get());
}

// The stage lines stand over the feed line whatever the timers hold.
void Watering::ShowLastFeed(int slot) {
  const Main1& main1 = game_.windows.Get<Main1>();
  const std::string strain = main1.pname[slot].caption.get();
  const std::string& stage = main1.status[slot].caption.get();
  const auto hours = HoursSinceLastFeed(game_.windows.Get<Data>(), slot);
  if (hours) lastFeedHours = *hours;
  std::string line = hours ? "Nutrients last added to your " + strain + " " +
                                 std::to_string(lastFeedHours) + " hours ago."
                           : "No nutrients have been added to your " + strain + " plant.";
  if (strain == kNoStrainLoaded) line = kNoStrainLoaded;
  if (stage == PlantStage::Germinating) line = "Your " + strain + " is still germinating.";
  if (stage == PlantStage::Germinated) line = "Your " + strain + " needs to be planted.";
  nutesadd[slot] = line;
}

void Watering::CopyMainTicks() {
  const Main1& main1 = game_.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) pselect[slot].value = main1.pselect[slot].value.get();
}

// The phosphorus slider rests for a moment whenever the window comes to the front.
void Watering::Form_GotFocus() {
  CopyMainTicks();
  phosphours.enabled = false;
  phostimer.SetEnabled(true);
}

void Watering::phostimer_Timer() {
  phosphours.enabled = true;
  phostimer.SetEnabled(false);
}

// A tick for a slot that cannot be selected does not stay; any other goes back
// to the main window, which stops the exchange once both agree.
void Watering::pselect_Click(int index) {
  if (!InRange(index, pselect)) return;
  CheckBox& own = game_.windows.Get<Main1>().pselect[index];
  if (!own.enabled) {
    pselect[index].value = 0;
    return;
  }
  own.value = pselect[index].value.get();
}

void Watering::cancelbutton_MouseDown() { closeimage.visible = true; }
void Watering::cancelbutton_MouseUp() { closeimage.visible = false; }
void Watering::cancelbutton_Click() { game_.windows.Discard<Watering>(); }
void Watering::crossoff_Click() { Hide(); }
void Watering::okbutton_MouseDown() { waterimage.visible = true; }

}  // namespace tamsel
