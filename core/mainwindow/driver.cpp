/*
 * Moves the game on by twelve hours. RunTwelveHourUpdate does the work due on every step, then
 * runs the table of rules in order if a plant is growing, or tells the player there is none. The
 * rules share no arguments but the game: they pass results on through the windows' fields and
 * captions, so their order matters. The advice caption is shared state too, as the closing part
 * reads it to learn whether a rule had something to say. A game over by the loan cuts the step
 * short.
 */
#include "mainwindow/driver.h"

#include <array>
#include <string>

#include "economy/payback.h"
#include "economy/scientist.h"
#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/plant_readouts.h"
#include "mainwindow/plant_tabs.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

constexpr const char* kNoPlants =
    "You currently have no plants growing. Click the first seed button to germinate some seeds.";

// The name serves only the rule trace; the flag keeps a rule out of games whose type is not
// "full".
struct Position {
  const char* name;
  void (*rule)(Game&);
  bool fullGamesOnly;
};

// The order is the game's: many rules read what the ones before them wrote.
constexpr std::array<Position, 55> kPositions{{
    {"CountVegetativeDays", CountVegetativeDays, false},                // 1
    {"AdvanceClock", AdvanceClock, false},                              // 2
    {"RefreshPlantTabCaptions", RefreshPlantTabCaptions, false},        // 3
    {"HintTwelveHoursGerminating", HintTwelveHoursGerminating, false},  // 4
    {"CompleteGermination", CompleteGermination, false},                // 5
    {"AgeWaterClock", AgeWaterClock, false},                            // 6
    {"GrowVegetativeAndPotLimits", GrowVegetativeAndPotLimits, false},  // 7
    {"GrowFlowering", GrowFlowering, false},                            // 8
    {"KillUnplantedGerminated", KillUnplantedGerminated, false},        // 9
    {"ApplyLightDistances", ApplyLightDistances, false},                // 10
    {"UpdateGrowthBlockers", UpdateGrowthBlockers, false},              // 11
    {"ForceFlowering", ForceFlowering, false},                          // 12
    {"UpdateNutrientDeficiencies", UpdateNutrientDeficiencies, false},  // 13
    {"UpdateHeatStress", UpdateHeatStress, false},                      // 14
    {"ShowPlantProblems", ShowPlantProblems, false},                    // 15
    {"DecayNutrientAdditions", DecayNutrientAdditions, false},          // 16
    {"AnimateHealthBars", AnimateHealthBars, false},                    // 17
    {"ApplyLightCycleToHealth", ApplyLightCycleToHealth, false},        // 18
    {"CheckPlantDeath", CheckPlantDeath, false},                        // 19
    {"ApplyLampPowerEffect", ApplyLampPowerEffect, false},              // 20
    {"StartFloweringOnShortLight", StartFloweringOnShortLight, false},  // 21
    {"CheckWateringNeed", CheckWateringNeed, false},                    // 22
    {"DrainWater", DrainWater, false},                                  // 23
    {"AgeNutrientTimers", AgeNutrientTimers, false},                    // 24
    {"ApplyNutrientNeglect", ApplyNutrientNeglect, false},              // 25
    {"ApplyPotSizeEffect", ApplyPotSizeEffect, false},                  // 26
    {"RevealPlantSex", RevealPlantSex, false},                          // 27
    {"UpdatePhReadings", UpdatePhReadings, false},                      // 28
    {"GrowPotency", GrowPotency, false},                                // 29
    {"CountFloweringDays", CountFloweringDays, false},                  // 30
    {"GrowHarvestWeight", GrowHarvestWeight, false},                    // 31
    {"CompleteHarvests", CompleteHarvests, false},                      // 32
    {"MoveMarketPrices", MoveMarketPrices, true},                       // 33
    {"MarkFeminizedStrains", MarkFeminizedStrains, false},              // 34
    {"EnableEarlyHarvest", EnableEarlyHarvest, false},                  // 35
    {"ApplyTemperatureEffects", ApplyTemperatureEffects, false},        // 36
    {"ClampPlantHeights", ClampPlantHeights, false},                    // 37
    {"ComputeRoomTemperature", ComputeRoomTemperature, false},          // 38
    {"ApplyFanAndHeaterSettings", ApplyFanAndHeaterSettings, false},    // 39
    {"ApplyLampPowerByStage", ApplyLampPowerByStage, false},            // 40
    {"AdvancePollinationCounters", AdvancePollinationCounters, false},  // 41
    {"ApplyLightEffects", ApplyLightEffects, false},                    // 42
    {"AdvanceLoanSchedule", AdvanceLoanSchedule, true},                 // 43
    {"ShowSexPictures", ShowSexPictures, false},                        // 44
    {"EvaluateObjectives", EvaluateObjectives, true},                   // 45
    {"ResetEmptyPlantSlots", ResetEmptyPlantSlots, false},              // 46
    {"RecoverFloweringHealth", RecoverFloweringHealth, false},          // 47
    {"ShowPhReadings", ShowPhReadings, false},                          // 48
    {"ApplyHumidity", ApplyHumidity, false},                            // 49
    {"ApplyMarketTrend", ApplyMarketTrend, true},                       // 50
    {"WarnTransplant", WarnTransplant, false},                          // 51
    {"OfferSuperstrain", OfferSuperstrain, true},                       // 52
    {"RollTraderEvent", RollTraderEvent, true},                         // 53
    {"RemoveDudSeeds", RemoveDudSeeds, false},                          // 54
    {"ExtendOverdueGermination", ExtendOverdueGermination, false},      // 55
}};
// Counted from 1, like the numbers beside the table, so it names AdvanceLoanSchedule at index 42.
// A rule added or removed before that entry must move this number with it.
constexpr std::size_t kLoanPosition = 43;

bool AnyPlant(const Main1& main1) {
  for (int slot = 0; slot < 3; ++slot)
    if (IsOccupied(main1, slot)) return true;
  return false;
}

// Returns false when the loan ended the game on the way.
bool RunPositions(Game& game) {
  // Read once before the loop, so one pass keeps to one game type even if a rule were to change
  // it.
  const bool fullGame = game.windows.Get<Data>().gametype.get() == "full";
  for (std::size_t i = 0; i < kPositions.size(); ++i) {
    const Position& position = kPositions[i];
    if (fullGame || !position.fullGamesOnly) RunStepRule(game, position.name, position.rule);
    // The loan's end is recognised by the text on its window, compared right after the loan's
    // position. Stopping here leaves positions 44 to 55 unrun, so nothing more happens to the game
    // that ended.
    if (i + 1 == kLoanPosition && game.windows.Get<Payback>().otext.caption.get() == kLoanGameOver)
      return false;
  }
  return true;
}

// A novice whose seeds are still germinating is told to keep going.
void ShowGerminationTip(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  auto stage = [&](int slot) { return main1.status[slot].caption.get(); };
  const std::string germinating = PlantStage::Germinating;
  const std::string unplanted = PlantStage::Unplanted;
  // The three cases exclude each other and cover seeds filling the slots from the first: all
  // three, the first alone, or the first two. Other mixes keep the advice already shown. The
  // text-only form leaves the icon as it is.
  if (stage(0) == germinating && stage(1) == germinating && stage(2) == germinating)
    ShowAdvice(game, "Keep clicking '+ 12:00' to germinate your seeds.");
  if (stage(0) == germinating && stage(1) == unplanted && stage(2) == unplanted)
    ShowAdvice(game, "Keep clicking '+ 12:00' to germinate your seed.");
  if (stage(0) == germinating && stage(1) == germinating && stage(2) == unplanted)
    ShowAdvice(game, "Keep clicking '+ 12:00' to germinate your seeds.");
}

void EndPart(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  // The caption still reads as it did at the start only if no rule replaced it, so a rule's advice
  // is never overwritten by "Update Complete". Without plants the caption holds the no-plants text
  // and this is skipped too.
  if (main1.info.caption.get() == "Updating...") {
    ShowAdvice(game, "Update Complete", AdviceIcon::Updating);
    if (CurrentDifficulty(game) == Difficulty::Novice) ShowGerminationTip(game);
  }
  // Empty slots are set to zero before the bars are coloured, so the colouring works from the
  // final values.
  for (int slot = 0; slot < 3; ++slot)
    if (!IsOccupied(main1, slot)) main1.phealth[slot].value = 0;
  ColorHealthBars(game);
}

}  // namespace

// Tells the trace, if one is set, the rule's name before the rule runs; a rule skipped for the
// game type is not traced.
void RunStepRule(Game& game, const char* name, void (*rule)(Game&)) {
  if (game.ruleTrace) game.ruleTrace(name);
  rule(game);
}

void RunTwelveHourUpdate(Game& game) {
  Text& cooldown = game.windows.Get<Scientist>().countbuffer;
  // Counts down one per step and rests at "0". It stands before the plant check, so the count goes
  // on even while nothing grows.
  if (cooldown.get() != "0") AddToNumberText(cooldown, -1);
  // If the watering dialog was on show, its going lets messages that waited behind it come back,
  // before the rules run.
  game.windows.Discard<Watering>();
  RefreshWaterInfoLines(game, WaterLinesForm::MoistureLabel);
  // This exact text is the mark EndPart looks for; change both together.
  ShowAdvice(game, "Updating...", AdviceIcon::Updating);

  // With no plant the rules are skipped altogether, AdvanceClock among them, so the game's time
  // stands still.
  if (!AnyPlant(game.windows.Get<Main1>())) {
    ShowOrdinaryMessage(game, kNoPlants);
    ShowAdvice(game, kNoPlants);
  } else {
    // Alternates between 0 and 1 on each step that has a plant, before the rules run, so they see
    // the new value.
    Check& parity = game.windows.Get<Data>().oddeven;
    parity = parity == 0 ? 1 : 0;
    // After a loan game over the step ends at once: the headers are not copied and the closing
    // part does not run.
    if (!RunPositions(game)) return;
    CopyTabCaptionsToHeaders(game.windows.Get<Main1>());
  }
  EndPart(game);
}

// One step is half a day, so two steps add 1. As the first rule, it goes by the stage the plant
// had when the step began.
void CountVegetativeDays(Game& game) {
  Data& data = game.windows.Get<Data>();
  const Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot)
    if (main1.status[slot].caption.get() == PlantStage::Vegetating)
      AddToNumberText(data.veg[slot], 0.5);
}

void AdvanceClock(Game& game) {
  Data& data = game.windows.Get<Data>();
  // The clock moves before the day captions are worked out, so they already count this step's
  // twelve hours.
  AddToNumberText(data.time, 12);
  Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) {
    if (!IsGrowing(main1.status[slot].caption.get())) continue;
    // Hours since the plant's start become days, less 0.2, which keeps half days off the .5
    // boundary: 12 hours give 0.3, 24 give 0.8 and 36 give 1.3 before the decimals are dropped
    // from the text.
    const double days =
        (LeadingNumber(data.time.get()) - LeadingNumber(data.pstart[slot].get())) / 24 - 0.2;
    main1.pdays[slot].caption = "Day " + GroupThousands(FixedDecimals(days, 0));
  }
}

}  // namespace tamsel
