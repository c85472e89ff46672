/*
 * Sells seeds in packs and puts them into the rows of the Seedstock window. The shared frame
 * checks the cash and takes the payment; Purchase here only finds a row for the strain, adds the
 * pack and makes the row selectable. A strain is recognised by its exact row text, which becomes
 * the name held in the stock.
 */
#include "supplies/shopseeds.h"

#include <array>
#include <string>

#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/message_boxes.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

// Kept as text because AttemptPurchase parses the price of the chosen row. Ten rows share the
// regular price and five the female one, so a change here reprices the whole group.
constexpr const char* kRegularPrice = "9.99";
constexpr const char* kFemalePrice = "19.99";

// The empty price is what makes a row a heading, not its dashes or a missing description. Row 12
// has a note, so choosing it shows that note, yet buying it is refused. A strain's text is also
// its name in the stock: after a rewording, packs bought earlier would no longer match and new
// ones would need another row.
constexpr std::array<ShopRow, 17> kSeedShopRows{{
    {"------Regular Indoor Seeds------", "", ""},
    {"Afghan", kRegularPrice,
     "A landrace from Afghanistan, refined for growing indoors. Strong, sharp smell and very "
     "resinous leaves. The effect is heavy and numbing, and the yield is good."},
    {"Big Bud", kRegularPrice,
     "An old commercial strain bred for the largest yield with little loss of quality. The "
     "branches may need tying up under the weight of the flowers. Some skunk traits, and a "
     "long-lasting effect."},
    {"California Orange", kRegularPrice,
     "Easy to clone and happy in many conditions, it gives a heavy crop of good quality. The "
     "buds are covered in orange and pink hairs. Suits beginners and experienced growers alike."},
    {"Durban Poison", kRegularPrice,
     "A first-generation cross of a South African sativa and an early skunk. Tall, with huge "
     "leaves and long, tight buds that taste sweet, earthy and of aniseed. A lively effect."},
    {"Early Bud", kRegularPrice,
     "An improved early-maturing variety with a smoother smoke and a slightly spicy, fresh "
     "taste. It may turn purple late in its maturity."},
    {"Haze", kRegularPrice,
     "A stable Californian mix of several tropical strains from the 1970s. Fluffy buds and a "
     "very long flowering period, an intense effect and an unusual aroma."},
    {"Master Kush", kRegularPrice,
     "A Hindu Kush and skunk hybrid first bred in a tall building in a Dutch city, and "
     "stabilised after popular demand. A classic."},
    {"Northern Lights", kRegularPrice,
     "Highly adapted to growing indoors and a parent of many indoor strains. A high ratio of "
     "flower to leaf, compact buds, a good yield and much resin."},
    {"Top44", kRegularPrice,
     "The fastest-flowering variety, ready in about six weeks. It stays short and branches "
     "little, so it suits small spaces. Easy for first-time growers."},
    {"White Widow", kRegularPrice,
     "A classic of the mid-1990s. Moderately compact, very resinous buds, leaning to the sativa "
     "side, with a powerful effect."},
    {"------Female Indoor seeds------", "",
     "Every seed below is feminized: no need to watch for male plants or for the pollination "
     "of your females."},
    {"Venus", kFemalePrice,
     "A skunk plant with large leaves and an unusual aroma. Good yields and a strong effect."},
    {"Kaya", kFemalePrice,
     "A hardy strain for rough climates or novice indoor growers. Leans to the sativa side and "
     "grows big and tall, yet finishes early. Spicy flavour, moderate potency, and it resists "
     "pests and heat."},
    {"Northern Bright", kFemalePrice,
     "A hybrid of Northern Lights and Haze. Small leaves and long, stretchy buds; a heavy, "
     "slightly sour smoke with an uplifting effect. Finishes a little later."},
    {"PPP", kFemalePrice,
     "A strong, mostly sativa variety bred in the late 1990s from South African strains. High "
     "yields and a powerful effect."},
    {"Snow White", kFemalePrice,
     "A denser, indica-dominated relative of White Widow. Big yields of dense, sticky buds and a "
     "heavy indica effect."},
}};

// The first product row is 2 because row 1 is a heading; the list opens on Afghan, which is the
// strain the opening text describes.
constexpr ShopDesign kSeedsDesign{ShopKind::Seeds,
                                  "Seed Shopping",
                                  kSeedShopRows,
                                  2,
                                  {{{"lights", ShopKind::Lights},
                                    {"seeds", ShopKind::Compost},
                                    {"equipment", ShopKind::Equipment}}}};

// The shop opens on Afghan with a little more to say than the row itself.
constexpr const char* kAfghanOpening =
    "A landrace from Afghanistan, refined for growing indoors. Strong, sharp smell and very "
    "resinous leaves. The effect is heavy and numbing, provided the plant is raised and cured "
    "properly, and the yield is good.";

// The purchase message spells out the 10 itself, so both must change together.
constexpr int kPackSize = 10;

}  // namespace

ShopCatalogue SeedShopCatalogue() { return kSeedShopRows; }

Shopseeds::Shopseeds(Game& game) : ShopWindow(game, kSeedsDesign) {}

void Shopseeds::Form_Load() {
  ShopWindow::Form_Load();
  // Replaces the description that the shared loading has just set for Afghan, so it has to come
  // second. Choosing a row in the list puts the catalogue's description back.
  info = kAfghanOpening;
}

// The pack goes into the first row that holds the strain or is empty, whichever comes first.
bool Shopseeds::Purchase() {
  Seedstock& stock = game_.windows.Get<Seedstock>();
  const std::string& name = coverup.get();
  // A single pass from the top, with no search for a matching row further down. If the rows hold
  // Haze, nothing and Afghan, a pack of Afghan fills the empty second row and the strain then
  // stands in two rows.
  for (int row = 0; row < kSeedRows; ++row) {
    const std::string& held = stock.strain[row].get();
    // Passes over only the rows taken by another strain; an empty row and a matching one are
    // handled alike below.
    if (!held.empty() && held != name) continue;
    stock.strain[row] = name;
    // Adds to what the row already has: "4" becomes "14". A row cleared by EmptySeedRow reads "0",
    // so a new strain starts at "10".
    AddToNumberText(stock.quantity[row], kPackSize);
    // Makes the row selectable without choosing it; the player's present choice stays as it is.
    stock.check[row].enabled = true;
    ShowOrdinaryMessage(game_, "You have purchased 10 " + list.text + " seeds.");
    return true;
  }
  // Reached only when all ten rows hold other strains. Returning false means that no money is
  // taken.
  ShowOrdinaryMessage(game_, "You already have enough different strains stocked.");
  return false;
}

}  // namespace tamsel
