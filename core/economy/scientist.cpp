#include "economy/scientist.h"

#include <optional>
#include <string>

#include "economy/objectives.h"
#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

constexpr int kCooldownSteps = 120;

std::optional<int> FirstFreeSeedRow(const Seedstock& stock, int rows) {
  for (int row = 0; row < rows; ++row)
    if (stock.strain[row].get().empty()) return row;
  return std::nullopt;
}

// He needs a free seed row among the first nine.
bool SeedRoom(Game& game) {
  return FirstFreeSeedRow(game.windows.Get<Seedstock>(), kSeedRows - 1).has_value();
}

// Three objectives, a finished grow and no cooldown: he rolls for an offer.
bool ReadyToOffer(Game& game, const Scientist& scientist) {
  const double achieved = LeadingNumber(game.windows.Get<Objectives>().calc.get());
  return achieved >= 3 && scientist.countbuffer.get() == "0" &&
         game.windows.Get<Data>().growcomp.get() == 1;
}

bool FirstValue(const Scientist& scientist) { return WholeNumber(scientist.STRVALUE.get()) == 8.0; }

// Whether he would make this offer now, the roll aside: none while an offer taken
// is grown, and the first only while the value is still the first.
bool WouldOffer(Game& game, const Scientist& scientist, bool first) {
  return SeedRoom(game) && ReadyToOffer(game, scientist) && scientist.inprogress.get() == 0 &&
         FirstValue(scientist) == first;
}

// A notice of his always comes up.
void ShowScientist(Game& game, std::string text) {
  game.windows.Announce<Scientist>(NewsSort::Notice,
                                   [text = std::move(text)](Scientist& scientist) {
                                     scientist.accept.visible = false;
                                     scientist.otext.caption = text;
                                     return true;
                                   });
}

}  // namespace

void ShowScientistNotice(Game& game, std::string text) { ShowScientist(game, std::move(text)); }

namespace {

void Introduce(Game& game, Scientist& scientist) {
  const std::string& user = game.windows.Get<Data>().username.get();
  scientist.toldme = 1;
  ShowScientist(game,
                "Hi " + user +
                    ", we're developing high-potency superstrains which we'd like you to grow. "
                    "Demonstrate your growing skills by completing three of the objectives first.");
}

// An offer that waited comes up only if he would still make it when its turn comes.
void OfferFirst(Game& game, const Scientist& scientist) {
  const std::string& user = game.windows.Get<Data>().username.get();
  const std::string& value = scientist.STRVALUE.get();
  const std::string text =
      "Hi " + user +
      ", we've had samples of strains you've grown and we'd like you to test growing our new "
      "superstrain that is being developed, the " +
      SuperstrainName(value) + ". The '" + value +
      "' value represents the potential potency of the strain, although its strength will "
      "depend upon your growing abilities. When you complete the grow we'll pay you the value "
      "of the potency per gram.";
  game.windows.Announce<Scientist>(NewsSort::Offer, [&game, text](Scientist& offer) {
    if (!WouldOffer(game, offer, true)) return false;
    offer.accept.visible = true;
    offer.otext.caption = text;
    return true;
  });
}

// Each further strain is 0.20 to 1.00 stronger than the last; the value rises
// with the offer, taken or not, once the player reads it: an accept names the
// seeds by the offer on show.
void OfferFurther(Game& game) {
  float increment = static_cast<float>(game.random.Next());
  if (increment < 0.2F) increment = 0.2F;
  const double rise = RoundHalfAway(increment, 2);
  const std::string user = game.windows.Get<Data>().username.get();
  game.windows.Announce<Scientist>(NewsSort::Offer, [&game, rise, user](Scientist& offer) {
    if (!WouldOffer(game, offer, false)) return false;
    const std::string value = ShortestDecimal(rise + LeadingNumber(offer.STRVALUE.get()));
    offer.accept.visible = true;
    offer.otext.caption =
        "Hi " + user + ", we've been developing the STR strain range. The new '" +
        SuperstrainName(value) + "' will reach its potential potency of " + value +
        " depending upon your growing abilities. Once you have completed the grow "
        "we'll pay you the value of the potency per gram harvested.";
    offer.STRVALUE = value;
    return true;
  });
}

// One step in ten: the draw times ten, in single precision, must round to 1.
bool RollsAnOffer(Game& game) {
  const float roll = static_cast<float>(game.random.Next()) * 10.0F;
  return RoundHalfAway(roll) == 1;
}

}  // namespace

// The introduction waits for a finished grow, the offers for three objectives as well.
void OfferSuperstrain(Game& game) {
  if (!SeedRoom(game)) return;
  Scientist& scientist = game.windows.Get<Scientist>();
  const Data& data = game.windows.Get<Data>();
  const double achieved = LeadingNumber(game.windows.Get<Objectives>().calc.get());
  const bool grown = data.growcomp.get() == 1;
  if (LeadingNumber(data.time.get()) > 3320 && grown && scientist.toldme.get() == 0 && achieved < 2)
    Introduce(game, scientist);
  if (!ReadyToOffer(game, scientist)) return;
  if (!RollsAnOffer(game) || scientist.inprogress.get() != 0) return;
  if (FirstValue(scientist))
    OfferFirst(game, scientist);
  else
    OfferFurther(game);
}

// With every seed row taken the offer stays open, so the player can make room.
void Scientist::accept_Click() {
  Seedstock& stock = game_.windows.Get<Seedstock>();
  const std::optional<int> row = FirstFreeSeedRow(stock, kSeedRows);
  if (!row) {
    ShowOrdinaryMessage(game_, "You do not have any space left in your seed stock.");
    return;
  }
  stock.strain[*row] = SuperstrainName(STRVALUE.get());
  stock.quantity[*row] = "3";
  stock.check[*row].enabled = true;
  ShowOrdinaryMessage(game_, "Three " + SuperstrainName(STRVALUE.get()) +
                                 " seeds have been added to your seed stock.");
  inprogress = 1;
  Hide();
}

void Scientist::optionclose_Click() {
  Hide();
  countbuffer = std::to_string(kCooldownSteps);
}

void Scientist::Form_LostFocus() { KeepDialogFocus(game_); }

}  // namespace tamsel
