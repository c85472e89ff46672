// Lamp distances: slots on one lamp share a distance, and a lamp hung too close
// for the plant's height is moved up, burning the leaves of the first such plant.
#include <algorithm>
#include <string>

#include "game/game.h"
#include "kernel/input_range.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "plants/health.h"

namespace tamsel {
namespace {

int Distance(const Text& copy) { return static_cast<int>(LeadingNumber(copy.get())); }

bool SameLamp(const Main1& main1, int slot, int other) {
  return main1.coverme[slot].get() == main1.coverme[other].get();
}

// Slots sharing the released slider's lamp take its distance.
void FollowReleasedSlider(Main1& main1) {
  const int released = Distance(main1.pchanged);
  for (int k = 0; k < 3; ++k)
    if (k != released && SameLamp(main1, k, released)) main1.ld[k] = main1.ld[released].get();
}

void BurnLeaves(Game& game, int slot) {
  AddToHealth(game, slot, -1);
  const std::string message = "Your " + game.windows.Get<Main1>().psource[slot].text +
                              " light was too close to the plant causing burn marks on the "
                              "leaves. The light has been moved.";
  ShowOrdinaryMessage(game, message);
  ShowAdvice(game, message, AdviceIcon::Alarm);
}

// Ten centimetres of plant need one step of distance; only one burn a run.
void KeepMinimumDistances(Game& game) {
  bool burnt = false;
  Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) {
    const double height = RoundHalfEven(LeadingNumber(main1.pheight[slot].caption.get()));
    for (int k = 1; k <= 10; ++k) {
      if (Distance(main1.ld[slot]) >= k || main1.coverme[slot].get() == "None" || height < 10 * k)
        continue;
      main1.ld[slot] = std::to_string(k);
      if (!burnt) BurnLeaves(game, slot);
      burnt = true;
    }
  }
}

// Every group of slots on one lamp ends at the group's largest distance.
void EqualiseSharedLamps(Main1& main1) {
  constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& [a, b] : kPairs) {
    if (main1.ld[a].get() == main1.ld[b].get() || !SameLamp(main1, a, b)) continue;
    const std::string larger =
        std::to_string(std::max(Distance(main1.ld[a]), Distance(main1.ld[b])));
    main1.ld[a] = larger;
    main1.ld[b] = larger;
  }
}

}  // namespace

void ApplyLightDistances(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot)
    main1.ld[slot] = std::to_string(main1.plight[slot].value.get());
  if (main1.changeinprogress == 1) return;
  main1.changeinprogress = 1;
  FollowReleasedSlider(main1);
  KeepMinimumDistances(game);
  EqualiseSharedLamps(main1);
  // The sliders show the results a moment later.
  main1.pchange.SetEnabled(true);
  main1.changeinprogress = 0;
}

void Main1::plight_MouseUp(int index, int) {
  if (!InRange(index, plight)) return;
  pchanged = std::to_string(index);
  ApplyLightDistances(game_);
}

void Main1::pchange_Timer() {
  for (int slot = 0; slot < 3; ++slot) plight[slot].value = Distance(ld[slot]);
  pchange.SetEnabled(false);
}

}  // namespace tamsel
