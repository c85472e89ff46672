/*
 * Sells compost bags, pots and soil additives, and delivers them into the Compost window. Purchase
 * picks the delivery by the row's number in the list, then tells the player, refreshes the bag
 * labels and may add a novice tip. A bag can be refused for want of space; pots and additives are
 * accepted whenever the shared frame lets the purchase through.
 */
#include "supplies/shopcompost.h"

#include <array>
#include <string>

#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/message_boxes.h"
#include "store/data.h"
#include "supplies/compost.h"

namespace tamsel {
namespace {

// The order is tied to the row constants below, which count from 1 and include the headings:
// Vermiculite stands at index 11 and is therefore row 12. Moving or inserting a row means changing
// those constants and the first product row as well. The compost rows alone carry a soil pH, which
// PlaceBag later copies onto the bag.
constexpr std::array<ShopRow, 13> kRows{{
    {"------Composts------", "", ""},
    {"Multipurpose compost", "2.99",
     "Standard compost with low/moderate nutrient content. pH range 5.5 - 5.8", "5.6"},
    {"Seed / Potting Compost", "3.99",
     "Contains standard base nutrients with peat moss, lime stone and wetting agent - a multi-use "
     "lightweight mix. pH range 5.5 - 6.0.",
     "5.7"},
    {"Organic Compost", "4.49",
     "Peat and compost planting mix enriched with organic compost mixed with limestone. pH range "
     "5.6 - 5.8.",
     "5.7"},
    {"Container Compost", "3.99",
     "A water absorbent mix with peat, limestone and wetting agent. pH range 5.6 - 5.8.", "5.7"},
    {"------Pots & Containers------", "", ""},
    {"3.5 inch pots (Five pack)", "1.99",
     "3.5 inch pots (5 pack). Suitable for early of vegetation."},
    {"5.0 inch pots (Five pack)", "2.99",
     "5 inch pots (5 pack) Suitable up until late vegetation."},
    {"1 gallon container", "2.99", "1 gallon container. Suitable for full lifespan of plant."},
    {"3 gallon container", "3.99",
     "3 gallon container. This larger container will give your plants roots more space to spread "
     "thus increasing the yield of the plant."},
    {"------V & P-------", "", ""},
    {"Vermiculite", "3.99", "Vermiculite. Used to mix with compost."},
    {"Perlite", "3.99", "Perlite. Used to mix with compost."},
}};

constexpr ShopDesign kDesign{ShopKind::Compost,
                             "Compost Shopping",
                             kRows,
                             2,
                             {{{"lights", ShopKind::Lights},
                               {"seeds", ShopKind::Seeds},
                               {"equipment", ShopKind::Equipment}}}};

// The pot rows 7 to 10: the pot size each fills and how many pots come in it.
struct PotPack {
  // An index into the Compost window's numpots and potsizes, not a measurement: the 1 gallon
  // container has size 2.
  int size;
  int pots;
};
constexpr int kFirstPotRow = 7;
constexpr std::array<PotPack, 4> kPotPacks{{{0, 5}, {1, 5}, {2, 1}, {3, 1}}};
constexpr int kVermiculiteRow = 12;
constexpr int kPerliteRow = 13;

// True for a novice while composttip is 0. Purchase sets it to 1 once the reminder about pots has
// been shown, which silences both that reminder and the tip on loading.
bool NoviceWithoutTip(Game& game) {
  return CurrentDifficulty(game) == Difficulty::Novice &&
         game.windows.Get<Data>().composttip.get() == 0;
}

// Compares text, not numbers, so a size with no pots must read exactly "0"; an empty text would
// count as pots owned.
bool NoPotsOwned(const Compost& compost) {
  for (const Text& count : compost.numpots)
    if (count.get() != "0") return false;
  return true;
}

}  // namespace

ShopCatalogue CompostShopCatalogue() { return kRows; }

Shopcompost::Shopcompost(Game& game) : ShopWindow(game, kDesign) {}

void Shopcompost::Form_Load() {
  // Runs first so that the other shops are gone and the list is filled before the tip appears.
  ShopWindow::Form_Load();
  if (NoviceWithoutTip(game_))
    ShowOrdinaryMessage(game_,
                        "TIP: You will need to buy compost from the top half of the menu, and also "
                        "purchase pots or containers from the lower half of the menu.");
}

bool Shopcompost::Purchase() {
  // Rows 7 to 10 are pots, 12 and 13 the additives, and whatever is left is taken as a bag. The
  // headings at 1, 6 and 11 do not get this far because AttemptPurchase turns them away, which
  // leaves rows 2 to 5 for PlaceBag.
  const int row = static_cast<int>(LeadingNumber(item.get()));
  if (row >= kFirstPotRow && row < kFirstPotRow + static_cast<int>(kPotPacks.size()))
    AddPurchasedPots(row);
  else if (row == kVermiculiteRow || row == kPerliteRow)
    EnableSoilAdditive(row);
  else if (!PlaceBag())
    return false;
  ShowOrdinaryMessage(game_, "You have purchased " + coverup.get() +
                                 ". Visit the Compost and Pots section to view or use your "
                                 "purchases.");
  ShowAdvice(game_,
             "You have purchased from the compost shopping section, to use an item or view your "
             "current stock click on the pot button.",
             AdviceIcon::Information);
  Compost& compost = game_.windows.Get<Compost>();
  // Comes after the delivery, so the labels are refreshed with a new bag already in place.
  compost.RefreshCompostBagLabels();
  // Checked after the delivery, so buying pots does not bring up the reminder. A novice whose
  // first purchase is a bag sees it once; one who buys pots first leaves composttip at 0.
  if (NoPotsOwned(compost) && NoviceWithoutTip(game_)) {
    game_.windows.Get<Data>().composttip = 1;
    ShowOrdinaryMessage(game_, coverup.get() +
                                   " has been purchased. You currently have no pots or containers "
                                   "- buy these from the lower half of the pull down menu.");
  }
  return true;
}

// A bag goes into the lowest empty place; with all five taken it is refused.
bool Shopcompost::PlaceBag() {
  Compost& compost = game_.windows.Get<Compost>();
  for (int place = 0; place < kCompostBagPlaces; ++place) {
    // An empty stype marks a free place. The fields set below share one index and together
    // describe one bag, so they have to be filled together.
    if (!compost.stype[place].get().empty()) continue;
    compost.stype[place] = list.text;
    compost.typeselect[place].enabled = true;
    compost.typen[place] = "50";
    compost.dis[place].enabled = true;
    compost.sph[place] = soilph.get();
    compost.contents[place].caption = "Full";
    compost.soilleft[place] = ShortestDecimal(kUnitsInNewBag);
    return true;
  }
  // Returning false after this message keeps AttemptPurchase from taking any money.
  ShowOrdinaryMessage(game_, "You have no more space to buy compost.");
  return false;
}

// The pots are counted in, and their size becomes the dialog's chosen size.
void Shopcompost::AddPurchasedPots(int row) {
  // The row must be a pot row, 7 to 10. Row 8 gives index 1, the pack {1, 5}, so a count of "3"
  // for size 1 becomes "8".
  const PotPack& pack = kPotPacks[row - kFirstPotRow];
  Compost& compost = game_.windows.Get<Compost>();
  Text& count = compost.numpots[pack.size];
  AddToNumberText(count, pack.pots);
  compost.potsizes[pack.size].enabled = true;
  compost.potsizes[pack.size].value = 1;
}

// Purchase passes only row 12 or 13, so exactly one of the two tests holds. No amount is stored,
// only that the additive can now be used.
void Shopcompost::EnableSoilAdditive(int row) {
  Compost& compost = game_.windows.Get<Compost>();
  if (row == kPerliteRow) compost.addperl.enabled = true;
  if (row == kVermiculiteRow) compost.addverm.enabled = true;
}

}  // namespace tamsel
