#pragma once
// The rules the twelve-hour step runs, by the part of the game they belong to.
// Each takes the game and works on all three plant slots.

namespace tamsel {

class Game;

// The clock.
void CountVegetativeDays(Game& game);
void AdvanceClock(Game& game);

// Plants.
void HintTwelveHoursGerminating(Game& game);
void CompleteGermination(Game& game);
void AgeWaterClock(Game& game);
void GrowVegetativeAndPotLimits(Game& game);
void GrowFlowering(Game& game);
void KillUnplantedGerminated(Game& game);
void UpdateGrowthBlockers(Game& game);
void UpdateNutrientDeficiencies(Game& game);
void ShowPlantProblems(Game& game);
void DecayNutrientAdditions(Game& game);
void AnimateHealthBars(Game& game);
void CheckPlantDeath(Game& game);
void CheckWateringNeed(Game& game);
void DrainWater(Game& game);
void AgeNutrientTimers(Game& game);
void ApplyNutrientNeglect(Game& game);
void ApplyPotSizeEffect(Game& game);
void RevealPlantSex(Game& game);
void UpdatePhReadings(Game& game);
void GrowPotency(Game& game);
void CountFloweringDays(Game& game);
void GrowHarvestWeight(Game& game);
void MarkFeminizedStrains(Game& game);
void ClampPlantHeights(Game& game);
void ShowSexPictures(Game& game);
void ResetEmptyPlantSlots(Game& game);
void RecoverFloweringHealth(Game& game);
void ShowPhReadings(Game& game);
void ApplyHumidity(Game& game);
void WarnTransplant(Game& game);
void RemoveDudSeeds(Game& game);
void ExtendOverdueGermination(Game& game);
void AdvanceGrowthPictures(Game& game);

// Lights and climate.
void ApplyLightDistances(Game& game);
void ForceFlowering(Game& game);
void UpdateHeatStress(Game& game);
void ApplyLightCycleToHealth(Game& game);
void ApplyLampPowerEffect(Game& game);
void StartFloweringOnShortLight(Game& game);
void ApplyTemperatureEffects(Game& game);
void ComputeRoomTemperature(Game& game);
void ApplyFanAndHeaterSettings(Game& game);
void ApplyLampPowerByStage(Game& game);
void ApplyLightEffects(Game& game);

// Harvest and breeding.
void CompleteHarvests(Game& game);
void EnableEarlyHarvest(Game& game);
void AdvancePollinationCounters(Game& game);

// Market, traders, loan and objectives.
void MoveMarketPrices(Game& game);
void AdvanceLoanSchedule(Game& game);
// Counts the achieved objectives (one more from game hour 10000) and promotes to
// the title whose number equals the count, in "full" games only.
void EvaluateObjectives(Game& game);
void ApplyMarketTrend(Game& game);
void OfferSuperstrain(Game& game);
void RollTraderEvent(Game& game);
void ReportMarketPrices(Game& game);
void ShowLoanStatus(Game& game);

}  // namespace tamsel
