/*
 * Keeps the stash rows in order and the main window's total in step with them. A row is free while
 * its strain is empty, and filled rows stand together from row 0. StashRowFor leans on that order,
 * and CompactStashSlots restores it after a row has been emptied.
 */
#include "harvest/stash.h"

#include "game/game.h"
#include "harvest/stashharvest.h"
#include "kernel/currency.h"
#include "kernel/input_range.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "store/data.h"

namespace tamsel {
namespace {

// The strain goes first: its rule recomputes the total as each row moves.
void CopyStashRow(Stashharvest& stash, int from, int to) {
  stash.strain[to] = stash.strain[from].get();
  stash.sweight[to].caption = stash.sweight[from].caption.get();
  stash.pricepaid[to].caption = stash.pricepaid[from].caption.get();
}

}  // namespace

void EmptyStashRow(Stashharvest& stash, int row) {
  stash.strain[row] = "";
  stash.sweight[row].caption = "0";
  stash.pricepaid[row].caption = "0.00";
}

std::optional<int> StashRowFor(const Stashharvest& stash, const std::string& name) {
  for (int row = 0; row < kStashRows; ++row) {
    // The first free row ends the search, so a gap ahead of a strain's own row would start a
    // second row for it.
    const std::string& held = stash.strain[row].get();
    if (held.empty() || held == name) return row;
  }
  return std::nullopt;
}

std::string SaleMessage(const std::string& what, Currency profit) {
  const std::string sold = "Your " + what + " has been sold";
  if (profit < Currency()) return sold + " for a loss of " + profit.GroupedTwoDecimals() + ".";
  if (profit > Currency()) return sold + " for a profit of " + profit.GroupedTwoDecimals() + ".";
  return sold + ", no profit or loss was made.";
}

void UpdateStashTotal(Game& game) {
  // In a "sim" game HarvestInSimulation keeps its running total in the same caption, and a sum of
  // the rows would overwrite it.
  if (game.windows.Get<Data>().gametype.get() == "sim") return;
  std::vector<std::string> rowGrams;
  for (const Label& grams : game.windows.Get<Stashharvest>().sweight)
    rowGrams.push_back(grams.caption.get());
  Main1& main1 = game.windows.Get<Main1>();
  main1.stash.caption = StashTotalOf(rowGrams);
  main1.stashshow.caption = main1.stash.caption.get() + "g";
}

std::string StashTotalOf(const std::vector<std::string>& rowGrams) {
  Currency total;
  for (const std::string& grams : rowGrams) total = total + Currency::ParseOrZero(grams);
  return ShortestDecimal(total.ToDouble());
}

// The first move always runs, even when the next row is already free.
void CompactStashSlots(Game& game, int emptiedRow) {
  Stashharvest& stash = game.windows.Get<Stashharvest>();
  if (!InRange(emptiedRow, stash.strain) || emptiedRow == kStashRows - 1) return;
  // With row 1 emptied, rows 2 and 3 filled and row 4 free, 2 moves to 1 and 3 to 2, row 3 is left
  // empty and the loop stops at 4. The row limit is tested first, so strain is not indexed past
  // its end.
  int row = emptiedRow + 1;
  do {
    CopyStashRow(stash, row, row - 1);
    EmptyStashRow(stash, row);
    ++row;
  } while (row < kStashRows && !stash.strain[row].get().empty());
}

}  // namespace tamsel
