/*
 * Tests the dialog that starts a new game, from the options and texts typed into it to the state
 * the started game is left in. A start checks the budget first; a refused one leaves a warning in
 * the dialog and the running game untouched, while an accepted one sets the cash, loan, store and
 * prices and discards the dialog. Random numbers are scripted, so they must be pushed before the
 * click that draws them, in the order they are drawn. Asking for the dialog when there is none
 * creates it, which also drops the current store.
 */
#include "mainwindow/newgame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/payback.h"
#include "fake_ports.h"
#include "harvest/stashharvest.h"
#include "kernel/numbers.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "savegames/savingloading.h"
#include "shell/advert.h"
#include "shell/blank.h"
#include "shell/frmplayer.h"
#include "shell/loading.h"
#include "store/data.h"
#include "store/strain_catalogue.h"
#include "supplies/seedstock.h"
#include "supplies/shopseeds.h"

namespace tamsel {
namespace {

// The name goes in exactly as given, so an empty one leaves two words of the text with just a
// space before the full stop.
std::string Welcome(const std::string& name) {
  return "Welcome to Tamsel " + name +
         ". This is a simulation game for organically growing cannabis. Start by clicking on the "
         "seed button to purchase some seeds for germination. See help topics for more "
         "information.";
}

class NewgameTest : public ::testing::Test {
 protected:
  // After a successful start the old dialog is gone, so the next call here creates a new one.
  Newgame& dialog() { return t.game.windows.Get<Newgame>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  // Two draws per strain price; 0.5 twice leaves a price at 5.70.
  void Start(std::vector<double> draws = {}) {
    t.PushSteadyDrift();
    // Missing draws are filled with 0.5, and a list longer than two per strain would be cut. A
    // test therefore scripts just the leading prices it cares about.
    draws.resize(2 * kStockStrainCount, 0.5);
    for (double draw : draws) t.desktop.random.Push(draw);
    dialog().newgameb_Click();
  }

  testing::TestGame t;
};

TEST_F(NewgameTest, TheDesignedDialogStartsAFullNoviceGameWithALoan) {
  dialog().Show();
  // A draw is doubled and rounded to two decimals, halves to even: 0.0025 -> 0.00.
  Start({0.5, 0.25, 0.0, 0.999999, 0.999999, 0.0, 0.0025, 0.0075});
  EXPECT_EQ(t.game.windows.Find<Newgame>(), nullptr);
  EXPECT_TRUE(main1().Visible());
  EXPECT_TRUE(t.game.windows.IsShowing<Blank>());
  EXPECT_TRUE(t.game.windows.Get<Blank>().payoffloanEnabled);
  EXPECT_EQ(main1().cash.caption.get(), "400.00");
  EXPECT_EQ(data().gametype.get(), "full");
  EXPECT_EQ(data().username.get(), "New User");
  EXPECT_EQ(CurrentDifficulty(t.game), Difficulty::Novice);
  EXPECT_EQ(main1().info.caption.get(), Welcome("New User"));
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo.bmp");

  const Payback& payback = t.game.windows.Get<Payback>();
  EXPECT_TRUE(payback.Visible());
  EXPECT_EQ(payback.otext.caption.get(),
            "You have borrowed 400.00, keep up your payments or your growing days are over.");
  EXPECT_EQ(payback.loan.get(), "400.00");

  // Each price is 5.70 plus the first doubled draw minus the second. Draws 0.5 and 0.25 give 5.70
  // + 1.00 - 0.50 = 6.20, and 0.0 and 0.999999 give 5.70 - 2.00 = 3.70. The fourth pair becomes
  // 0.00 and 0.02, hence 5.68.
  const std::vector<std::string> expected = {"6.20", "3.70", "7.70", "5.68"};
  const Stashharvest& stash = t.game.windows.Get<Stashharvest>();
  // The loop below indexes into the lists, so a wrong size has to end the test here.
  ASSERT_EQ(stash.List1.items.size(), 15u);
  ASSERT_EQ(stash.List2.items.size(), 15u);
  EXPECT_EQ(stash.List1.items.front(), "Afghan");
  EXPECT_EQ(stash.List1.items.back(), "Snow White");
  for (int index = 0; index < kStockStrainCount; ++index) {
    const std::string& price = data().strain[index].get();
    const std::string want = index < 4 ? expected[index] : "5.70";
    EXPECT_EQ(price, want) << index;
    EXPECT_EQ(stash.List2.items[index], price) << index;
  }
  // Index 15 lies past the fifteen rows on the board, but it has a starting price as well.
  EXPECT_EQ(data().strain[15].get(), "5.70");

  EXPECT_EQ(t.game.windows.Find<Loading>(), nullptr) << "the game starts with no loading window";
}

TEST_F(NewgameTest, StartingPricesStayWithinTwoOfTheBasePrice) {
  // Keeping the fraction of i * 0.37 spreads the draws over 0 to 1 without real randomness: 0,
  // 0.37, 0.74, 0.11 and so on. The first pair gives 5.70 + 0 - 0.74 = 4.96.
  std::vector<double> draws;
  for (int i = 0; i < 2 * kStockStrainCount; ++i)
    draws.push_back((i * 0.37) - static_cast<int>(i * 0.37));
  Start(draws);
  for (int index = 0; index < kStockStrainCount; ++index) {
    const std::string& price = data().strain[index].get();
    // Reading the number and formatting it again must give the same text, which proves the price
    // is stored with exactly two decimals.
    EXPECT_EQ(price, FixedDecimals(LeadingNumber(price), 2)) << index;
    EXPECT_GE(LeadingNumber(price), 3.70) << index;
    EXPECT_LE(LeadingNumber(price), 7.70) << index;
  }
}

TEST_F(NewgameTest, ASimulationGameTakesNoLoan) {
  dialog().sim_Click();
  dialog().expert_Click();
  // The budget has to follow the difficulty click, since choosing expert presets it to 200.00 and
  // would overwrite the 50.
  dialog().growbudget = "50";
  dialog().username = "Ann";
  Start();
  EXPECT_EQ(main1().cash.caption.get(), "50.00");
  EXPECT_EQ(data().gametype.get(), "sim");
  EXPECT_EQ(CurrentDifficulty(t.game), Difficulty::Expert);
  EXPECT_FALSE(t.game.windows.IsShowing<Payback>());
  EXPECT_FALSE(t.game.windows.Get<Blank>().payoffloanEnabled);
  EXPECT_EQ(main1().info.caption.get(), Welcome("Ann"));
}

TEST_F(NewgameTest, AnAcceptedBudgetIsTheCashAndTheLoanWithTwoDecimals) {
  // Thousands commas are optional, and a missing part on either side of the point counts as zero.
  // Here 0.005 rounds up to 0.01, unlike the price draws, whose halves go to even. With a zero
  // budget the loan window still names 0.00, but the loan entry on the backdrop stays disabled.
  const struct {
    const char* budget;
    const char* amount;
    bool loanDetails;
  } cases[] = {
      {"400", "400.00", true},
      {"400.5", "400.50", true},
      {"1,000.50", "1,000.50", true},
      {"1250.5", "1,250.50", true},
      {"12,345", "12,345.00", true},
      {"9,999,998.99", "9,999,998.99", true},
      {"9999998.99", "9,999,998.99", true},
      {"400.", "400.00", true},
      {".5", "0.50", true},
      {"007", "7.00", true},
      {"0.005", "0.01", true},
      {"0.00", "0.00", false},
      {"0", "0.00", false},
  };
  for (const auto& c : cases) {
    testing::TestGame game;
    game.game.windows.Get<Newgame>().growbudget = c.budget;
    game.PushSteadyDrift();
    for (int draw = 0; draw < 2 * kStockStrainCount; ++draw) game.desktop.random.Push(0.5);
    game.game.windows.Get<Newgame>().newgameb_Click();
    // A refused budget would leave the dialog in place and make the remaining checks meaningless,
    // so the test stops here.
    ASSERT_EQ(game.game.windows.Find<Newgame>(), nullptr) << c.budget << " is refused";
    const Payback& payback = game.game.windows.Get<Payback>();
    EXPECT_EQ(game.game.windows.Get<Main1>().cash.caption.get(), c.amount) << c.budget;
    EXPECT_EQ(payback.loan.get(), c.amount) << c.budget;
    EXPECT_EQ(payback.otext.caption.get(), std::string("You have borrowed ") + c.amount +
                                               ", keep up your payments or your growing days "
                                               "are over.")
        << c.budget;
    EXPECT_EQ(game.game.windows.Get<Blank>().payoffloanEnabled, c.loanDetails) << c.budget;
    EXPECT_TRUE(game.desktop.systemMessage.shown.empty()) << c.budget;
  }
}

// A player who spends the whole budget before the first step still has a game:
// the main window's focus must not throw it away for a new one.
TEST_F(NewgameTest, AGameWithNoMoneyLeftBeforeItsFirstStepGoesOn) {
  // The budget exactly covers the purchase below, which brings the cash to 0.00 while the clock is
  // still at 0.
  dialog().growbudget = "9.99";
  Start();
  Shopseeds& shop = t.game.windows.Get<Shopseeds>();
  shop.list_ItemClick("Afghan", 2);
  shop.buy_MouseUp();
  ASSERT_EQ(main1().cash.caption.get(), "0.00");
  Seedstock& stock = t.game.windows.Get<Seedstock>();
  stock.check_Click(0);
  // The draws are pushed after the start has used up its own, so planting takes precisely these
  // four.
  t.desktop.random.Push({0.7, 0.1, 0.2, 0.45});  // sex, picture set, folder, delay
  stock.germclick_MouseUp();
  ASSERT_EQ(main1().pname[0].caption.get(), "Afghan");

  main1().Form_GotFocus();
  EXPECT_FALSE(t.game.windows.IsShowing<Newgame>());
  EXPECT_TRUE(main1().Visible());
  EXPECT_EQ(main1().pname[0].caption.get(), "Afghan");
  EXPECT_EQ(data().time.get(), "0");
}

TEST_F(NewgameTest, ARefusedBudgetSaysWhyAndStartsNothing) {
  Start();
  // An unusual amount marks the running game, and the window's serial shows whether it was created
  // anew; both must outlast every refusal.
  main1().cash.caption = "123.45";
  const auto mainSerial = main1().Serial();
  const std::string notAnAmount = "Enter the grow budget as an amount of money, such as 400.00.";
  const std::string outOfRange = "Enter a grow budget from 0.00 to 9,999,998.99.";
  // Commas must split off full groups of three, so 1,00 and 1000,000 fail, as do signs, spaces and
  // exponents. A lone point fails although 400. and .5 pass, because it has no digit. A
  // well-formed number over 9,999,998.99 gets the range warning instead, even with twenty digits.
  const struct {
    const char* budget;
    const std::string& warning;
  } cases[] = {
      {"400,50", notAnAmount},   {"12,50", notAnAmount},      {" 5 ", notAnAmount},
      {"5 ", notAnAmount},       {"1e3", notAnAmount},        {"1,00", notAnAmount},
      {",100", notAnAmount},     {"100,", notAnAmount},       {"1000,000", notAnAmount},
      {"1,000,0", notAnAmount},  {"1,000.5,0", notAnAmount},  {"1.2.3", notAnAmount},
      {"", notAnAmount},         {".", notAnAmount},          {"-5", notAnAmount},
      {"+5", notAnAmount},       {"abc", notAnAmount},        {"12 pounds", notAnAmount},
      {"9,999,999", outOfRange}, {"9999998.995", outOfRange}, {"99999999999999999999", outOfRange},
  };
  for (const auto& c : cases) {
    // The first pass creates this dialog, and later passes get the same one back because a refusal
    // keeps it.
    Newgame& refused = t.game.windows.Get<Newgame>();
    refused.growbudget = c.budget;
    refused.newgameb_Click();  // no draws are scripted: none may be taken
    EXPECT_TRUE(refused.budgetwarning.visible) << c.budget;
    EXPECT_EQ(refused.budgetwarning.caption.get(), c.warning) << c.budget;
    EXPECT_EQ(t.game.windows.Find<Newgame>(), &refused) << c.budget;
    EXPECT_EQ(main1().Serial(), mainSerial) << c.budget;
    EXPECT_EQ(main1().cash.caption.get(), "123.45") << c.budget;
    EXPECT_FALSE(t.game.windows.IsShowing<Loading>()) << c.budget;
  }
  EXPECT_TRUE(t.desktop.systemMessage.shown.empty());
}

TEST_F(NewgameTest, TheUserNameKeepsTwelvePrintableAsciiCharacters) {
  // Unwanted characters are dropped before the cut to twelve. "Line\nbreak\tand tab" first becomes
  // "Linebreakand tab" and then "Linebreakand"; cutting first would have left "Linebreaka". The
  // last entry passes its length of 6 because the zero byte would otherwise end the string early.
  const struct {
    std::string typed;
    std::string kept;
  } cases[] = {
      {"Ann", "Ann"},
      {"", ""},
      {" ", " "},
      {"A very long player name", "A very long "},
      {"Zo\xC3\xAB", "Zo"},
      {"Line\nbreak\tand tab", "Linebreakand"},
      {std::string("\x7F\x01\0Bob", 6), "Bob"},
  };
  for (const auto& c : cases) {
    testing::TestGame game;
    Newgame& dialog = game.game.windows.Get<Newgame>();
    dialog.username = c.typed;
    // The filter works on assignment, so the dialog already holds the shortened name before the
    // game starts.
    EXPECT_EQ(dialog.username.get(), c.kept) << c.typed;
    game.PushSteadyDrift();
    for (int draw = 0; draw < 2 * kStockStrainCount; ++draw) game.desktop.random.Push(0.5);
    dialog.newgameb_Click();
    EXPECT_EQ(game.game.windows.Get<Data>().username.get(), c.kept) << c.typed;
    EXPECT_EQ(game.game.windows.Get<Main1>().info.caption.get(), Welcome(c.kept)) << c.typed;
  }
}

TEST_F(NewgameTest, TheOptionsPresetTheBudgetAndDefaultRestoresTheDesign) {
  Newgame& d = dialog();
  d.intermediate_Click();
  EXPECT_EQ(d.growbudget.get(), "300.00");
  d.expert_Click();
  EXPECT_EQ(d.growbudget.get(), "200.00");
  EXPECT_TRUE(d.expert && !d.novice && !d.intermediate);
  d.growbudget = "50";
  d.sim_Click();
  d.username = "Ann";
  EXPECT_TRUE(d.sim && !d.full);
  // Default puts back the game type, the difficulty and the 400.00 budget but leaves the user name
  // as typed.
  d.defaultb_Click();
  EXPECT_TRUE(d.full && !d.sim && d.novice && !d.expert);
  EXPECT_EQ(d.growbudget.get(), "400.00");
  EXPECT_EQ(d.username.get(), "Ann");
  d.username_Click();
  EXPECT_EQ(d.username.get(), "");
}

TEST_F(NewgameTest, CreatingTheDialogDropsTheStoreAndLoadOpensTheSavedGames) {
  // The dialog must be absent first, because it is its creation that drops the store. The name
  // "Old" is lost with it, and the store read afterwards has the default name.
  t.game.windows.Discard<Newgame>();
  data().username = "Old";
  dialog().loadgameb_Click();
  EXPECT_EQ(data().username.get(), "New User");
  EXPECT_TRUE(t.game.windows.IsShowing<Savingloading>());
  EXPECT_FALSE(t.game.windows.Get<Savingloading>().save.enabled);
  EXPECT_NE(t.game.windows.Find<Newgame>(), nullptr);
}

TEST_F(NewgameTest, ANewGameAfterALostOneStartsWithAFreshLoanWindow) {
  Payback& lost = t.game.windows.Get<Payback>();
  // These lines leave the loan window as a lost game would, with its payment controls showing, so
  // anything carried over into the new game is noticed.
  lost.otext.caption = kLoanGameOver;
  lost.payment.visible = true;
  lost.payimage.visible = true;
  lost.Show();
  t.game.loanGameOver = true;
  Start();
  EXPECT_FALSE(t.game.loanGameOver);  // the menus are back
  const Payback& payback = t.game.windows.Get<Payback>();
  EXPECT_FALSE(payback.payment.visible);
  EXPECT_FALSE(payback.payimage.visible);
  EXPECT_EQ(payback.otext.caption.get(),
            "You have borrowed 400.00, keep up your payments or your growing days are over.");
}

TEST_F(NewgameTest, ExitStopsTheMusicShowsTheAdvertAndDropsTheGame) {
  Start();
  // The start discarded its dialog, so this creates another one over the running game.
  Newgame& d = dialog();
  // Leaving draws a number for the advert, so it must be scripted before the click.
  t.desktop.random.Push(0.25);  // the advert's picture
  d.exit_Click();
  EXPECT_EQ(t.game.windows.Get<FrmPlayer>().command.get(), "off");
  EXPECT_TRUE(t.game.windows.IsShowing<Advert>());
  EXPECT_EQ(t.game.windows.Find<Newgame>(), nullptr);
  EXPECT_EQ(t.game.windows.Find<Main1>(), nullptr);
  EXPECT_EQ(t.game.windows.Find<Data>(), nullptr);
  EXPECT_EQ(t.game.windows.Find<Payback>(), nullptr);
  EXPECT_NE(t.game.windows.Find<Blank>(), nullptr);  // the dialog's exit leaves the backdrop
}

}  // namespace
}  // namespace tamsel
