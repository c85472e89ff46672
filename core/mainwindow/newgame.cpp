#include "mainwindow/newgame.h"

#include <optional>
#include <string>

#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/strainsgrown.h"
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "harvest/market_board.h"
#include "harvest/stashharvest.h"
#include "kernel/currency.h"
#include "kernel/numbers.h"
#include "kernel/text_limits.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "savegames/savingloading.h"
#include "shell/blank.h"
#include "shell/cheats.h"
#include "shell/file_menu.h"
#include "shell/loading.h"
#include "store/data.h"
#include "store/strain_catalogue.h"
#include "supplies/compost.h"
#include "supplies/seedstock.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

// Above this the lender would take his cut from the very first write of cash.
constexpr Currency kLargestBudget = Currency::FromUnits(9'999'998'9900);

// The budget typed, in whole cents as cash and the loan show it; nothing when the
// text is not an amount the game can hold.
std::optional<Currency> TypedBudget(const std::string& budget) {
  if (!IsTypedAmount(budget)) return std::nullopt;
  const std::optional<Currency> amount = Currency::Parse(budget);
  return amount ? Currency::Parse(amount->TwoDecimals()) : std::nullopt;
}

// Why a budget cannot start a game, if it cannot.
std::optional<std::string> BudgetProblem(const std::string& budget) {
  if (!IsTypedAmount(budget)) return "Enter the grow budget as an amount of money, such as 400.00.";
  const std::optional<Currency> amount = TypedBudget(budget);
  if (!amount || *amount > kLargestBudget) return "Enter a grow budget from 0.00 to 9,999,998.99.";
  return std::nullopt;
}

void SetProgress(Game& game, int percent) {
  game.windows.Get<Loading>().loadstate[1].value = percent;
}

// Two draws per strain, each of 0.00 to 2.00: one added, one taken off.
void RandomizeStartingPrices(Game& game) {
  Data& data = game.windows.Get<Data>();
  for (int index = 0; index < kStockStrainCount; ++index) {
    double price = LeadingNumber(data.standardvalue.get());
    price += RoundHalfEven(game.random.Next() * 2, 2);
    price -= RoundHalfEven(game.random.Next() * 2, 2);
    data.strain[index] = ShortestDecimal(price);
  }
}

// The stash window came back with the prices before the draw; the strain to buy
// takes its price from the board the player now sees.
void ListStartingPrices(Game& game) {
  Stashharvest& stash = game.windows.Get<Stashharvest>();
  FillMarketBoard(stash, game.windows.Get<Data>());
  stash.ChooseOnBoard(std::string(kStrainNames[0]));
}

}  // namespace

Newgame::Newgame(Game& game) : Window(game) {
  username.OnChange([this] { username = PrintableAscii(username.get(), kUsernameLength); });
}

void Newgame::Form_Load() {
  game_.windows.Get<Savingloading>().save.enabled = false;
  game_.windows.Discard<Data>();
}

void Newgame::full_Click() {
  full = true;
  sim = false;
  game_.windows.Get<Data>().gametype = "full";
}

void Newgame::sim_Click() {
  full = false;
  sim = true;
  game_.windows.Get<Data>().gametype = "sim";
}

void Newgame::novice_Click() {
  novice = true;
  intermediate = expert = false;
  growbudget = "400.00";
}

void Newgame::intermediate_Click() {
  intermediate = true;
  novice = expert = false;
  growbudget = "300.00";
}

void Newgame::expert_Click() {
  expert = true;
  novice = intermediate = false;
  growbudget = "200.00";
}

void Newgame::username_Click() { username = ""; }

void Newgame::defaultb_Click() {
  novice_Click();
  growbudget = "400.00";
  full_Click();
}

void Newgame::loadgameb_Click() { game_.windows.Show<Savingloading>(); }

void Newgame::newgameb_Click() {
  // A budget that is not an amount would leave the new game without money.
  if (const auto problem = BudgetProblem(growbudget.get())) {
    budgetwarning.caption = *problem;
    budgetwarning.visible = true;
    return;
  }
  budgetwarning.visible = false;
  const std::string budget = TypedBudget(growbudget.get())->GroupedTwoDecimals();
  WindowRegistry& windows = game_.windows;
  DiscardMessages(game_);
  windows.Get<Loading>().whatdoing[1].caption = "Loading new game...";
  windows.Show<Loading>();

  windows.Discard<Blank, Breedinglab, Cheats, Compost, Level, Main1>();
  SetProgress(game_, 20);
  windows.Discard<Seedstock, Stashharvest, Watering, Data, Compost, Strainsgrown>();
  // Nothing of a lost game's loan may carry over into the next.
  windows.Discard<Payback>();
  SetProgress(game_, 40);

  Data& data = windows.Get<Data>();
  if (sim) data.gametype = "sim";
  for (int index = 0; index < kStockStrainCount; ++index)
    data.strain[index] = data.standardvalue.get();
  SetProgress(game_, 60);
  data.username = username.get();
  windows.Get<Level>().Select(novice         ? Difficulty::Novice
                              : intermediate ? Difficulty::Intermediate
                                             : Difficulty::Expert);
  SetProgress(game_, 80);
  // The first touch loads the main window again before the budget lands in it.
  windows.Get<Main1>().cash.caption = budget;
  SetProgress(game_, 90);

  windows.Show<Blank>();
  game_.gameStarted = true;
  game_.loanGameOver = false;
  windows.Show<Main1>();
  ShowAdvice(game_, "Welcome to Tamsel " + data.username.get() +
                        ". This is a simulation game for organically growing cannabis. Start by "
                        "clicking on the seed button to purchase some seeds for germination. See "
                        "help topics for more information.");
  windows.Get<Main1>().buttons.file = "\\skin\\buttonsinfo.bmp";
  if (sim) windows.Get<Blank>().payoffloanEnabled = false;
  if (data.gametype.get() == "full") {
    Payback& payback = windows.Get<Payback>();
    payback.Show();
    payback.otext.caption =
        "You have borrowed " + budget + ", keep up your payments or your growing days are over.";
    payback.loan = budget;
  }
  RandomizeStartingPrices(game_);
  ListStartingPrices(game_);
  windows.Discard<Loading, Newgame>();
}

// Unlike File > Exit, the dialog keeps no news.
void Newgame::exit_Click() { LeaveThroughAdvert(game_); }

}  // namespace tamsel
