// The sex shows during the vegetative stage: a female is offered to the breeding
// lab and the early harvest; a male leaves the grow room before it can pollinate.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/game.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

constexpr std::array<const char*, 5> kFeminizedStrains{"Venus", "Kaya", "Northern Bright", "PPP",
                                                       "Snow White"};

void RevealFemale(Game& game, int slot, const std::string& strain) {
  const std::string text = "Your " + strain + " plant is a female.";
  ShowOrdinaryMessage(game, text);
  game.windows.Get<Stashharvest>().femname[slot].caption = strain;
  Breedinglab& lab = game.windows.Get<Breedinglab>();
  lab.femnem[slot].caption = strain;
  lab.pollinate[slot].enabled = true;
  ShowAdvice(game, text, AdviceIcon::Notice);
  game.windows.Get<Main1>().psex[slot].caption = "Female";
}

// The male goes to the first free male place; with none free it is destroyed,
// and then neither the box nor the advice claims it was moved.
void RevealMale(Game& game, int slot, const std::string& strain) {
  auto& places = game.windows.Get<Breedinglab>().pname;
  const auto free = std::find_if(places.begin(), places.end(),
                                 [](const Label& place) { return place.caption.get() == "Empty"; });
  if (free == places.end()) {
    const std::string text = "Your " + strain +
                             " plant is a male and will now be removed. This plant will not be "
                             "moved to the breeding room as there is no more space.";
    ShowOrdinaryMessage(game, text);
    ShowAdvice(game, text, AdviceIcon::Notice);
  } else {
    ShowOrdinaryMessage(
        game, "Your " + strain +
                  " plant is male, it will now be moved to the breeding lab so it does not "
                  "unintentionally pollinate any females. To access the breeding lab select "
                  "'View' then 'Breeding Lab' from the top menu.");
    ShowAdvice(game,
               "Your " + strain +
                   " plant is male. So that it does not unintentionally pollinate any females it "
                   "will now be moved to breeding room.",
               AdviceIcon::Notice);
    free->caption = strain;
  }
  ClearPlantSlot(game, slot);
}

}  // namespace

// A hidden sex shows with a chance of one in five per step from 27 vegetative
// days, and surely from 35. The draw continues the step's sequence.
void RevealPlantSex(Game& game) {
  for (int slot = 0; slot < 3; ++slot) {
    const int k = static_cast<int>(std::floor(game.random.Next() * 5 + 1));
    Main1& main1 = game.windows.Get<Main1>();
    Data& data = game.windows.Get<Data>();
    const bool hidden = main1.psex[slot].caption.get() == "n/a";
    const double vegDays = LeadingNumber(data.veg[slot].get());
    if (!(hidden && vegDays >= 35) && k != 5) continue;
    if (vegDays < 27 || !hidden) continue;
    const std::string strain = main1.pname[slot].caption.get();
    const std::string genotype = data.psex[slot].get();
    if (genotype == "f")
      RevealFemale(game, slot, strain);
    else if (genotype == "m")
      RevealMale(game, slot, strain);
  }
}

void MarkFeminizedStrains(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    const std::string& strain = main1.pname[slot].caption.get();
    if (IsSuperstrain(strain) || std::find(kFeminizedStrains.begin(), kFeminizedStrains.end(),
                                           strain) != kFeminizedStrains.end())
      data.psex[slot] = "f";
  }
}

}  // namespace tamsel
