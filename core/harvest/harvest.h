#pragma once
// What the harvest at full flowering and the harvest by hand share: the marks a
// grow earns, the scientist's payment for his superstrains and filing grams in
// a stash row.
#include <string>

#include "kernel/currency.h"

namespace tamsel {

class Game;
class Stashharvest;

// A harvest of this many grams or more earns its objective.
inline constexpr double kBigHarvestGrams = 125;

// A grow without any nutrient deficiency.
bool GrewClean(Game& game, int slot);

// Marks a stock strain as grown; with all fifteen grown the objective is earned.
void MarkStrainGrown(Game& game, const std::string& name);

// Has the objectives counted again, as the main window's command channel does.
void CheckObjectives(Game& game);

enum class HarvestedBy { Step, Hand };

// The scientist pays for a superstrain and the slot is emptied. He thanks the hand
// harvest, and the step's harvest of his latest strain, at length.
void PaySuperstrainHarvest(Game& game, int slot, Currency payout, HarvestedBy by);

// The row takes the strain, and its grams become the whole-number sum of what it
// held and the harvest. What was paid for the row stays.
void AddHarvestToRow(Stashharvest& stash, int row, const std::string& name, Currency grams);

}  // namespace tamsel
