/*
 * Runs the seed stock window: it counts the free plant slots, keeps one row at most chosen, and
 * shows the pressed pictures while a button is held. The count is taken when the form loads and
 * again on each call of CountFreePlantSpaces, so it can lag behind the slots in between.
 */
#include "supplies/seedstock.h"

#include "game/game.h"
#include "kernel/input_range.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "store/plant_slot.h"
#include "supplies/shopseeds.h"

namespace tamsel {

void Seedstock::Form_Load() { CountFreePlantSpaces(); }

void Seedstock::CountFreePlantSpaces() {
  // The loop adds onto this text, so it must start from "0"; without the reset, two free slots
  // counted twice would read 4.
  available = "0";
  const Main1& main1 = game_.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot)
    if (!IsOccupied(main1, slot)) AddToNumberText(available, 1);
}

int Seedstock::ChosenRow() const {
  for (int row = 0; row < kSeedRows; ++row)
    if (check[row].value.get() != 0) return row;
  return -1;
}

void Seedstock::check_Click(int row) {
  // A click on a disabled row leaves the present choice alone, so an empty row cannot be chosen.
  if (!InRange(row, check) || !check[row].enabled) return;
  for (int other = 0; other < kSeedRows; ++other) check[other].value = other == row ? 1 : 0;
}

void Seedstock::buyclick_MouseDown() { buy.visible = true; }

void Seedstock::buyclick_MouseUp() {
  buy.visible = false;
  game_.windows.Show<Shopseeds>();
}

void Seedstock::buyclick_Click() { game_.windows.Show<Shopseeds>(); }

void Seedstock::germclick_MouseDown() { germover.visible = true; }

void Seedstock::close_MouseDown() { closeb.visible = true; }

void Seedstock::close_MouseUp() {
  closeb.visible = false;
  Hide();
}

void Seedstock::close_Click() { Hide(); }

void Seedstock::crossoff_Click() { Hide(); }

void EmptySeedRow(Seedstock& stock, int row) {
  stock.strain[row] = "";
  stock.quantity[row] = "0";
  stock.check[row].enabled = false;
  // Disabling is not enough: ChosenRow looks only at the value and would still return a disabled
  // row that is on.
  stock.check[row].value = 0;
}

}  // namespace tamsel
