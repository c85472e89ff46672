// The potting dialog's OK: plants the ticked seedlings and moves the ticked plants
// into larger pots, with the bag, pot size and additives chosen in the dialog.
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/compost.h"
#include "supplies/lightstock.h"

namespace tamsel {
namespace {

// The choices for one press of OK, read once before the first plant. Potting can clear the size
// option (last pot used) or the bag option (bag emptied), so later plants in the run rely on these
// kept indexes and not on the dialog's options.
struct Potting {
  Game& game;
  Compost& compost;
  Main1& main1;
  Data& data;
  int bag;
  int size;
  bool several;  // two or more plants ticked
};

// The order is the index in kPotSizes, so 5.0 gives 1 and 3GAL gives 3. An unknown code gives -1,
// below every real size.
int PotSizeOrder(const std::string& code) {
  for (int size = 0; size < kPotSizeCount; ++size)
    if (code == kPotSizes[size].code) return size;
  return -1;
}

// A plant only moves into a larger pot; one without a pot takes any.
std::optional<std::string> SizeRefusal(const std::string& current, const std::string& wanted,
                                       const std::string& strain) {
  if (current == PotSize::Small && wanted == PotSize::Small)
    return "You can't transplant your " + strain + " plant to a same-sized medium.";
  const bool potted = current == PotSize::Medium || current == PotSize::OneGallon ||
                      current == PotSize::ThreeGallon;
  // From 1GAL (2), a wanted 5.0 (1) or 1GAL (2) is refused and 3GAL (3) passes; a plant already in
  // 3GAL can never move.
  if (potted && PotSizeOrder(wanted) <= PotSizeOrder(current))
    return "You can't transplant your " + strain + " plant to a smaller or same-sized medium.";
  return std::nullopt;
}

// The refusals that come before anything is touched.
std::optional<std::string> ChoiceRefusal(Compost& compost, Main1& main1,
                                         const std::vector<int>& ticked) {
  if (compost.ChosenBag() < 0) return "You have not selected any compost.";
  if (compost.ChosenPotSize() < 0)
    return "You have not selected a pot or container size to plant or transplant to.";
  // Every ticked plant needs a pot, also one that is refused later.
  const double wanted = static_cast<double>(ticked.size());
  for (int size = 0; size < kPotSizeCount; ++size)
    if (compost.potsizes[size].value.get() == 1 &&
        LeadingNumber(compost.numpots[size].get()) < wanted)
      return "You don't have enough pots for the number of plants you have selected.";
  // With nothing ticked the wanted count is 0, so the pot check above lets the press through to
  // this message.
  if (ticked.empty()) return "You have not selected any plants to pot in soil from the main screen";
  // One plant that can't take the size refuses the whole press, before any pot or compost is used.
  for (int slot : ticked)
    if (auto refusal = SizeRefusal(main1.ppot[slot].caption.get(), compost.thepotsize.get(),
                                   main1.pname[slot].caption.get()))
      return refusal;
  return std::nullopt;
}

// A size whose last pot is used is no longer chosen; the size's values stay for the next choice.
void UsePot(Compost& compost, int size) {
  AddToNumberText(compost.numpots[size], -1);
  // Clearing an option makes potsizes_Select return early, so thepotsize and minussoil still hold
  // for the plants left in this run.
  for (int other = 0; other < kPotSizeCount; ++other)
    if (LeadingNumber(compost.numpots[other].get()) == 0) compost.potsizes[other].value = 0;
}

void UseCompost(Compost& compost, int bag) {
  const double left =
      LeadingNumber(compost.soilleft[bag].get()) - LeadingNumber(compost.minussoil.get());
  compost.soilleft[bag] = ShortestDecimal(left);
  Text& contents = compost.contents[bag].caption;
  // Later rules overwrite earlier ones: 16 units left read Full, 15 down to 6 Half Full, 5 or
  // fewer Nearly Empty.
  contents = "Half Full";
  if (left <= 5) contents = "Nearly Empty";
  if (left > 15) contents = "Full";
  // An emptied bag goes through the same discard as the dialog's button, which clears its name,
  // option and amount and sets the label to N/A.
  if (compost.typeselect[bag].enabled && left <= 0) {
    compost.dislect[bag] = 1;
    compost.DiscardMarkedCompostBags();
    compost.dislect[bag] = 0;
  }
}

void Planted(const Potting& p, int slot, const std::string& strain) {
  p.main1.phealth[slot].value = 100;
  p.data.rating[slot] = "100";
  p.data.phealth[slot] = "100";  // the store keeps 99
  p.main1.status[slot].caption = PlantStage::Vegetating;
  // This replaces the start hour that a bred seed got at its sowing.
  p.data.pstart[slot] = p.data.time.get();
  std::string message = p.several ? "Your seedlings have been planted in the mediums."
                                  : "Your " + strain + " seedling has been planted in the medium.";
  // Without a lamp this message replaces either of the two above, even when several plants are
  // ticked.
  if (!OwnsLamp(p.game))
    message = "Your " + strain +
              " has been planted in the medium. You will now need to buy a light for your plant.";
  ShowAdvice(p.game, message, AdviceIcon::Information);
}

// Pots one ticked plant; false when the bag has too little compost, which ends the run.
bool PotPlant(const Potting& p, int slot) {
  const std::string strain = p.main1.pname[slot].caption.get();
  const std::string stage = p.main1.status[slot].caption.get();
  // A seed is skipped without using a pot or compost, and true lets the run go on to the next
  // plant.
  if (stage == PlantStage::Germinating) {
    ShowOrdinaryMessage(p.game,
                        "You cannot plant your " + strain + " seed until it has germinated.");
    return true;
  }
  Compost& compost = p.compost;
  // A 3 gallon container takes 4 units, so a bag with 3 left is refused. Plants potted earlier in
  // the run stay potted.
  if (LeadingNumber(compost.minussoil.get()) > LeadingNumber(compost.soilleft[p.bag].get())) {
    ShowOrdinaryMessage(p.game, "You do not have enough compost left in this bag to fill your pot");
    return false;
  }
  p.main1.ppot[slot].caption = compost.thepotsize.get();
  p.data.ph[slot] = compost.sph[p.bag].get();
  UsePot(compost, p.size);
  if (p.data.phtest.get() == "yes") p.main1.pph[slot].caption = p.data.ph[slot].get();
  // A plant at any other stage still gets its pot and compost, but no message.
  if (stage == PlantStage::Vegetating) {
    ShowAdvice(p.game, p.several ? "Your plants have been transplanted."
                                 : "Your " + strain + " has been transplanted.");
    p.data.blocker[slot] = 0;
    SetAdviceIcon(p.game, AdviceIcon::Information);
    ShowOrdinaryMessage(p.game, "Your " + strain + " has been transplanted.");
  } else if (stage == PlantStage::Germinated) {
    Planted(p, slot, strain);
  }
  // Additives are only ever set here, so a later transplant without them keeps the earlier mark.
  if (compost.addverm.value.get() == 1) p.data.verm[slot] = 1;
  if (compost.addperl.value.get() == 1) p.data.perl[slot] = 1;
  UseCompost(compost, p.bag);
  // The dialog closes with the first plant potted, while the loop in okbutton_Click carries on
  // with the rest.
  compost.Hide();
  return true;
}

}  // namespace

void Compost::okbutton_Click() {
  Main1& main1 = game_.windows.Get<Main1>();
  std::vector<int> ticked;
  for (int slot = 0; slot < 3; ++slot)
    if (main1.pselect[slot].value.get() == 1) ticked.push_back(slot);
  if (auto refusal = ChoiceRefusal(*this, main1, ticked)) {
    ShowOrdinaryMessage(game_, *refusal);
    return;
  }
  const Potting potting{game_,
                        *this,
                        main1,
                        game_.windows.Get<Data>(),
                        ChosenBag(),
                        ChosenPotSize(),
                        ticked.size() >= 2};
  for (int slot : ticked)
    if (!PotPlant(potting, slot)) return;
}

}  // namespace tamsel
