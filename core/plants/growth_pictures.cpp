// Each plant's picture follows its growth; the blocker holds back a plant whose
// pot is too small or whose picture runs ahead of its flowering.
#include <array>
#include <string>

#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// Decides whether each of the three plants may grow and moves its picture number and bitmap on.
// UpdateGrowthBlockers turns pot, age, flowering percentage, weight and picture number into a flag
// per slot, and AdvanceGrowthPictures reads those flags, so it works on old ones unless the update
// ran first. The stored picture number links the two: advancing raises it, and the next update
// holds it against the cap. ShowSexPictures and WarnTransplant change neither the flags nor the
// number.
constexpr int kLastPicture = 151;

// A flowering plant may grow while its picture is no further than the cap or its
// weight has caught up; no cap means only the weight counts.
struct FloweringWindow {
  double percentFrom;
  double percentTo;
  double pictureCap;
  double minimumWeight;
};
constexpr double kNoCap = -1;
// Both ends belong to a row and no two rows overlap, so at most one row fits a percentage. At 45
// percent a plant on picture 88 may grow at any weight, but on picture 92 it needs a weight of 2.
constexpr std::array<FloweringWindow, 9> kFloweringWindows{{
    {10, 25, kNoCap, 0.5},
    {26, 30, 80, 1},
    {31, 40, 85, 1.5},
    {41, 50, 90, 2},
    {51, 60, 95, 2.5},
    {61, 70, 100, 3},
    {71, 80, 110, 3.5},
    {81, 90, 120, 4},
    {91, 100, 130, 4.5},
}};

bool Blocked(const Main1& main1, const Data& data, int slot) {
  const bool vegetating = main1.status[slot].caption.get() == PlantStage::Vegetating;
  const double vegDays = LeadingNumber(data.veg[slot].get());
  const std::string& pot = main1.ppot[slot].caption.get();
  // A plant outside the vegetative stage starts out blocked, and only a flowering window below can
  // free it. A vegetating one starts free and is blocked by its pot.
  bool blocked = !vegetating;
  if (vegetating && vegDays >= 20 && pot == PotSize::Small) blocked = true;
  if (vegetating && vegDays >= 50 && pot == PotSize::Medium) blocked = true;
  const double percent = LeadingNumber(data.ppercent[slot].get());
  const double weight = LeadingNumber(main1.pweight[slot].caption.get());
  const double picture = LeadingNumber(data.previousnum[slot].get());
  for (const FloweringWindow& w : kFloweringWindows) {
    if (percent < w.percentFrom || percent > w.percentTo) continue;
    if ((w.pictureCap != kNoCap && picture <= w.pictureCap) || weight >= w.minimumWeight)
      blocked = false;
  }
  return blocked;
}

void LoadGrowthPicture(Game& game, int slot, double picture) {
  const std::string& folder = game.windows.Get<Data>().imageletter[slot].get();
  game.windows.Get<Main1>().pplant[slot].file =
      "\\images\\growth\\" + folder + "\\" + ShortestDecimal(picture) + ".bmp";
}

// The age in the day label: "Day 23" is 23, an empty label 0.
double AgeInDays(const std::string& dayLabel) {
  const std::string prefix = "Day ";
  if (dayLabel.rfind(prefix, 0) != 0) return 0;
  return WholeNumber(dayLabel.substr(prefix.size())).value_or(0);
}

bool StrongLamp(const std::string& lamp) {
  return lamp == "1000w HPS" || lamp == "600w HPS" || lamp == "1000w MH" || lamp == "600w MH";
}

void AdvancePicture(Game& game, int slot) {
  const Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  Text& number = data.previousnum[slot];
  // The number is read from the store each time, so every test below sees the steps already taken
  // above it.
  auto n = [&] { return LeadingNumber(number.get()); };
  auto setN = [&](double value) { number = ShortestDecimal(value); };
  const std::string& stage = main1.status[slot].caption.get();
  const bool evenStep = data.oddeven == 0;
  const bool free = data.blocker[slot] == 0;

  if (stage == PlantStage::Flowering && evenStep && free) {
    // At the last picture nothing more is loaded, yet the number still rises: 150 loads and stores
    // 151, while 151 only stores 152.
    if (n() < kLastPicture) LoadGrowthPicture(game, slot, n() + 1);
    setN(n() + 1);
  }
  // A plant that starts flowering small catches up with the flowering pictures.
  if (stage == PlantStage::Flowering && n() < 70) {
    // Neither the blocker nor an odd step holds this back. From 50, a free even step gives 51 and
    // then 53; any other step gives 52.
    LoadGrowthPicture(game, slot, n() + 2);
    setN(n() + 2);
  }
  const double vegDays = LeadingNumber(data.veg[slot].get());
  // Both 74 and 75 end vegetative growth, because a strong lamp can take the number from 73 to 75
  // in one step.
  if (stage == PlantStage::Vegetating && free && evenStep && n() != 74 && n() != 75 &&
      vegDays < 60) {
    LoadGrowthPicture(game, slot, n() + 1);
    setN(n() + 1);
    // The extra steps raise the number without loading a picture. With a strong lamp, health 98
    // and an age of 20 days, a plant at 10 shows picture 11 but stores 13, so its next vegetative
    // advance shows 14.
    if (StrongLamp(main1.coverme[slot].get()) && LeadingNumber(data.phealth[slot].get()) >= 98)
      setN(n() + 1);
    if (AgeInDays(main1.pdays[slot].caption.get()) >= 20 && n() <= 18) setN(n() + 1);
  }
}

}  // namespace

void UpdateGrowthBlockers(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  for (auto& blocker : data.blocker) blocker = 1;
  for (int slot = 0; slot < 3; ++slot) data.blocker[slot] = Blocked(main1, data, slot) ? 1 : 0;
}

void ShowSexPictures(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) {
    const std::string& sex = main1.psex[slot].caption.get();
    if (sex == "n/a") main1.seximg[slot].file = "\\images\\malefemale.bmp";
    if (sex == "Male") main1.seximg[slot].file = "\\images\\male.bmp";
    if (sex == "Female") main1.seximg[slot].file = "\\images\\female.bmp";
  }
}

void WarnTransplant(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  const Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    // The line is read again for each slot, so text that changes while one plant is warned about
    // decides whether the next one is.
    const std::string& message = main1.info.caption.get();
    // Blocked stops a vegetating plant in a small pot from the same 20 days on.
    if (LeadingNumber(data.veg[slot].get()) < 20) continue;
    if (message != "Update Complete" && message != "Updating...") continue;
    if (main1.ppot[slot].caption.get() != PotSize::Small) continue;
    const std::string warning =
        "You need to transplant your " + main1.pname[slot].caption.get() + " to a bigger pot.";
    ShowAdvice(game, warning);
    if (CurrentDifficulty(game) == Difficulty::Novice)
      ShowAdvice(game, warning + " Do this from the compost and pots section.");
  }
}

void AdvanceGrowthPictures(Game& game) {
  for (int slot = 0; slot < 3; ++slot) AdvancePicture(game, slot);
}

}  // namespace tamsel
