#pragma once
// The stash as a whole: its total on the main window and keeping its rows
// contiguous. Every writer of the rows uses these two.
#include <optional>
#include <string>
#include <vector>

#include "kernel/currency.h"

namespace tamsel {

class Game;
class Stashharvest;

// Adds up the grams of the ten rows into the main window's total. A "sim" game
// keeps a running total of its own harvests there, which this leaves alone.
void UpdateStashTotal(Game& game);
// The total as the main window shows it, of the rows' grams as they read.
std::string StashTotalOf(const std::vector<std::string>& rowGrams);

// Moves the rows below an emptied row up by one, so no free row stands before a
// held one. Each move rewrites a row's strain, so the total follows as rows move.
void CompactStashSlots(Game& game, int emptiedRow);

// Frees a row: no strain, "0" grams, "0.00" paid. The total is left to the caller.
void EmptyStashRow(Stashharvest& stash, int row);

// The row that takes product of a strain: the first that is free or already
// holds it; none when all ten hold other strains.
std::optional<int> StashRowFor(const Stashharvest& stash, const std::string& name);

// "Your Haze" or "Your stash", and how the sale went: the profit or loss with two
// decimals, or neither.
std::string SaleMessage(const std::string& what, Currency profit);

}  // namespace tamsel
