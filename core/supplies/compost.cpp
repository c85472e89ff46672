#include "supplies/compost.h"

#include "game/game.h"
#include "kernel/input_range.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "supplies/shopcompost.h"

namespace tamsel {
namespace {

// The contents indicator from the fill marker: every rule that holds writes, so the
// last one wins, and a marker from 31 to 39 leaves the indicator as it was.
void WriteContentsLabel(Label& contents, double marker) {
  if (marker >= 40) contents.caption = "Full";
  if (marker <= 30) contents.caption = "Plenty Left";
  if (marker <= 16) contents.caption = "Nearly Empty";
  if (marker >= 1 && marker <= 9) contents.caption = "Nearly Empty";
  if (marker == 0) contents.caption = "N/A";
}

// Choosing one option of a group clears the others.
template <std::size_t N>
void ClearOtherOptions(std::array<CheckBox, N>& options, int chosen) {
  for (int other = 0; other < static_cast<int>(N); ++other)
    if (other != chosen) options[other].value = 0;
}

template <std::size_t N>
int ChosenOption(const std::array<CheckBox, N>& options) {
  for (int index = 0; index < static_cast<int>(N); ++index)
    if (options[index].value.get() == 1) return index;
  return -1;
}

}  // namespace

Compost::Compost(Game& game) : Window(game) {
  for (int place = 0; place < kCompostBagPlaces; ++place) {
    stype[place].OnChange([this, place] { stype_Change(place); });
    typeselect[place].value.OnChange([this, place] { typeselect_Click(place); });
  }
  for (int size = 0; size < kPotSizeCount; ++size)
    potsizes[size].value.OnChange([this, size] { potsizes_Select(size); });
}

void Compost::Form_Load() { RefreshCompostBagLabels(); }

void Compost::RefreshCompostBagLabels() {
  for (int place = 0; place < kCompostBagPlaces; ++place)
    WriteContentsLabel(contents[place], LeadingNumber(typen[place].get()));
}

void Compost::DiscardMarkedCompostBags() {
  for (int place = 0; place < kCompostBagPlaces; ++place) {
    if (dislect[place].get() != 1) continue;
    ShowAdvice(game_,
               "The remainder of your compost has been discarded to make space for a new bag.",
               AdviceIcon::Information);
    stype[place] = "";
    typeselect[place].value = 0;
    contents[place].caption = "N/A";
    typen[place] = "0";
    soilleft[place] = "0";
    dislect[place] = 0;
  }
}

// Only the clicked place is ever marked, so a click discards that bag or nothing.
void Compost::dis_Click(int index) {
  if (!InRange(index, dis)) return;
  if (!stype[index].get().empty()) dislect[index] = 1;
  DiscardMarkedCompostBags();
  dislect[index] = 0;
}

// An emptied place keeps its option enabled: potting from it is refused for want of compost.
void Compost::stype_Change(int index) {
  if (InRange(index, stype) && !stype[index].get().empty()) typeselect[index].enabled = true;
}

void Compost::typeselect_Click(int index) {
  if (typeselect[index].value.get() == 1) ClearOtherOptions(typeselect, index);
}

void Compost::potsizes_Select(int index) {
  if (potsizes[index].value.get() != 1) return;  // a cleared option fires nothing
  ClearOtherOptions(potsizes, index);
  potsizes_Click();
}

void Compost::potsizes_Click() {
  const int chosen = ChosenPotSize();
  if (chosen < 0) return;
  thepotsize = kPotSizes[chosen].code;
  minussoil = ShortestDecimal(kPotSizes[chosen].compostPerPot);
}

void Compost::buycompost_Click() {
  game_.windows.Show<Shopcompost>();
  game_.windows.Focus<Shopcompost>();
}

int Compost::ChosenBag() const { return ChosenOption(typeselect); }
int Compost::ChosenPotSize() const { return ChosenOption(potsizes); }

}  // namespace tamsel
