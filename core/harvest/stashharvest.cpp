#include "harvest/stashharvest.h"

#include <algorithm>
#include <string_view>

#include "game/game.h"
#include "harvest/stash.h"
#include "kernel/ascii_case.h"
#include "kernel/input_range.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

constexpr std::size_t kLongestAmount = 5;

// Whole grams as the player types them. A sign, a point, blanks or an exponent
// ("1e2") would read as more than the digits the player sees, or overflow.
bool IsWholeGrams(std::string_view text) {
  return !text.empty() && text.size() <= kLongestAmount && std::ranges::all_of(text, IsAsciiDigit);
}

}  // namespace

Stashharvest::Stashharvest(Game& game) : Window(game) {
  for (int row = 0; row < kStashRows; ++row)
    strain[row].OnChange([this, row] { strain_Change(row); });
  selectme[0].value = 1;
  amount.OnChange([this] { amount_Change(); });
}

void Stashharvest::strain_Change(int) { UpdateStashTotal(game_); }

void Stashharvest::selectme_Click(int index) {
  if (!InRange(index, selectme)) return;
  for (int row = 0; row < kStashRows; ++row) selectme[row].value = row == index ? 1 : 0;
}

// Emptying is a change too, and the empty text stays empty.
void Stashharvest::amount_Change() {
  if (!IsWholeGrams(amount.get())) amount = "";
}

// Closing hands the board back on the first strain; the cross keeps the choice.
void Stashharvest::close_Click() {
  Hide();
  ChooseOnBoard(std::string(kStrainNames[0]));
}

}  // namespace tamsel
