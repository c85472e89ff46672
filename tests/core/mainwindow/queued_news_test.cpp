// What waits its turn is true when it comes up: an offer its maker would no
// longer make stays untold, and one made anew takes the terms of its turn. A
// game that ends takes everything it still had to tell along, however it ends.
// What waits stays a handful however long the player steps without clicking.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harvest/stashharvest.h"
#include "news_fixture.h"
#include "shell/blank.h"
#include "store/plant_slot.h"
#include "supplies/seedstock.h"

namespace tamsel::testing {
namespace {

constexpr const char* kNoPlants =
    "You currently have no plants growing. Click the first seed button to germinate some seeds.";

void FillSeedStock(Game& game) {
  for (Text& strain : game.windows.Get<Seedstock>().strain) strain = "Haze";
}

int SuperstrainRows(const Seedstock& stock) {
  int rows = 0;
  for (const Text& strain : stock.strain) rows += strain.get().starts_with("STR");
  return rows;
}

// Two offers of the scientist rolled while the important box stands unclicked:
// the first shows behind the box, the second waits. Once the first is taken he
// makes no offer, so the second never comes up and cannot be taken.
TEST_F(UnseenNewsTest, AScientistsOfferThatWaitedPastAnAcceptedOneNeverComesUp) {
  Event([this] {
    Important();
    ScientistOffer();
  });
  Event([this] { ScientistOffer(); });
  ASSERT_TRUE(game.windows.HasNews<Scientist>());
  Event([this] { game.windows.Get<Imsgbox>().Form_Click(); });
  ASSERT_TRUE(game.windows.IsShowing<Scientist>());
  Event([this] { game.windows.Get<Scientist>().accept_Click(); });
  const std::vector<std::string> told = Told();
  EXPECT_EQ(told, std::vector<std::string>{"Three STR8 seeds have been added to your seed stock."});
  EXPECT_FALSE(game.windows.HasNews<Scientist>());
  EXPECT_FALSE(game.windows.IsShowing<Scientist>());
  EXPECT_EQ(SuperstrainRows(game.windows.Get<Seedstock>()), 1);
  EXPECT_EQ(game.windows.Get<Scientist>().STRVALUE.get(), "8");
}

// Each kind of offer waits behind one of its own the player has not seen; by its
// turn what it offers has gone, and it is not told.
TEST_F(UnseenNewsTest, AnOfferThatNoLongerHoldsIsNotToldWhenItsTurnComes) {
  using T = UnseenNewsTest;
  struct Case {
    const char* route;
    void (T::*raise)();
    std::function<void(Game&)> meanwhile;
    const char* text;
  };
  const Case cases[] = {
      {"the dealer's Durban Poison, the cash spent meanwhile", &T::DealerOffer,
       [](Game& g) { g.windows.Get<Main1>().cash.caption = "10.00"; }, kDealerOffer},
      {"the dealer's Durban Poison, stashed meanwhile", &T::DealerOffer,
       [](Game& g) { g.windows.Get<Stashharvest>().strain[2] = "Durban Poison"; }, kDealerOffer},
      {"the friend's Haze, sold meanwhile", &T::FriendOffer,
       [](Game& g) { g.windows.Get<Stashharvest>().strain[0] = "Kaya"; }, kFriendOffer},
      {"a market tip whose trend has ended", &T::MarketNotice,
       [](Game& g) { g.windows.Get<Data>().marketchange = ""; }, kMarketNotice},
      {"the scientist's further offer, the seed stock filled meanwhile", &T::ScientistFurtherOffer,
       FillSeedStock, kScientistFurtherOffer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    SetUpFixedGame(game);
    game.windows.Get<Main1>().cash.caption = "5,000.00";
    Event([&] {
      Important();
      (this->*c.raise)();
    });
    Event([&] { (this->*c.raise)(); });
    c.meanwhile(game);
    std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), 2u);  // the box and the offer that showed behind it
    EXPECT_TRUE(told[1].starts_with(c.text)) << told[1];
    for (const Window* w : OfferWindows()) EXPECT_FALSE(w && w->Visible());
  }
}

// An offer that still holds is made again from the prices of its turn: its text
// and its price are true when it comes up.
TEST_F(UnseenNewsTest, AnOfferThatWaitedIsMadeFromThePricesOfItsTurn) {
  Event([this] {
    Important();
    DealerOffer();
  });
  Event([this] { DealerOffer(); });
  game.windows.Get<Data>().strain[3] = "7.70";
  Event([this] { game.windows.Get<Imsgbox>().Form_Click(); });
  Event([this] { game.windows.Get<Dealer>().option_Click(1); });
  ASSERT_TRUE(game.windows.IsShowing<Dealer>());
  const Dealer& offer = game.windows.Get<Dealer>();
  EXPECT_EQ(offer.price.get(), "72.00");
  EXPECT_EQ(offer.otext.caption.get(),
            "Your dealer has 10 grams of Durban Poison for 72.00. The market price for 10 grams "
            "is 77.00.");
}

// The lender ends the game while a market tip waits behind his reminder and
// another waits its turn, with an ordinary text behind the box: once the game-over
// notice is closed nothing of the lost game comes up, over the new-game dialog or
// anywhere.
TEST_F(UnseenNewsTest, AMissedPaymentEndsEverythingTheGameHadToTell) {
  Event([this] {
    Important();
    MarketNotice();
    ShowOrdinaryMessage(game, "You need to buy a light for your Haze.");
  });
  Event([this] {
    MarketNotice();
    ScientistOffer();
  });
  game.windows.Get<Data>().paybacktime = "1";
  Event([this] { Step(); });
  ASSERT_TRUE(game.loanGameOver);
  EXPECT_EQ(Told(), std::vector<std::string>{kLoanGameOver});
  EXPECT_TRUE(game.windows.IsShowing<Newgame>());
  EXPECT_FALSE(game.windows.HasNews<Market>());
  EXPECT_FALSE(game.windows.HasNews<Scientist>());
  EXPECT_TRUE(game.windows.Get<Omsgbox>().waitingTexts.empty());
  EXPECT_FALSE(game.windows.IsShowing<Omsgbox>());
}

// Five hundred steps under an important box the player never clicks, each
// bringing every trader's offer, and a sale notice now and then (a harvest the
// stash had no room for): each trader's latest offer waits and every notice, and
// the player then faces a few clicks, not hundreds.
TEST_F(UnseenNewsTest, FiveHundredStepsUnderAnUnclickedBoxLeaveAHandfulWaiting) {
  game.windows.Get<Blank>().payoffloanEnabled = false;
  for (int slot = 0; slot < 3; ++slot) ClearPlantSlot(game, slot);  // each step says so
  Event([this] { Important(); });
  std::size_t sales = 0;
  for (int step = 0; step < 500; ++step) {
    Event([&, step] {
      Step();
      DealerOffer();
      MarketNotice();
      FriendOffer();
      ScientistOffer();
      if (step % 200 == 0) {
        ShowFriendHarvestNotice(game, "A friend had bought harvest " + std::to_string(step) + ".");
        ++sales;
      }
    });
    for (std::size_t waiting :
         {game.windows.NewsWaiting<Dealer>(), game.windows.NewsWaiting<Market>(),
          game.windows.NewsWaiting<Scientist>()})
      ASSERT_LE(waiting, 1u) << "step " << step;
    ASSERT_LE(game.windows.NewsWaiting<Sellfriend>(), 1 + sales) << "step " << step;
    const Omsgbox* ordinary = game.windows.Find<Omsgbox>();
    ASSERT_LE(ordinary ? ordinary->waitingTexts.size() : 0, 1u) << "step " << step;
  }
  const std::vector<std::string> told = Told();
  EXPECT_TRUE(ToldInOrder(
      told, {kImportant, kNoPlants, kDealerOffer, kMarketNotice, "A friend had bought harvest 0.",
             "A friend had bought harvest 200.", "A friend had bought harvest 400."}));
  // The box, the step's text, two of the dealer's and two market tips, the
  // friend's offer on show, the three sales and his latest offer, and two of the
  // scientist's.
  EXPECT_EQ(told.size(), 13u);
}

// The ordinary box tells every different text once, in the order raised: a text
// raised again takes its latest place, and however many wait, none is dropped.
TEST_F(UnseenNewsTest, TheOrdinaryBoxTellsEachDifferentTextOnce) {
  const struct {
    const char* what;
    std::vector<std::string> raised;
    std::vector<std::string> told;
  } cases[] = {
      {"the same text three times", {"A", "A", "A"}, {"A"}},
      {"two texts", {"A", "B"}, {"A", "B"}},
      {"the first again", {"A", "B", "A"}, {"A", "B"}},
      {"a waiting one again", {"A", "B", "C", "B"}, {"A", "C", "B"}},
      {"many texts", {"A", "B", "C", "D", "E", "F"}, {"A", "B", "C", "D", "E", "F"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Event([&] {
      for (const std::string& text : c.raised) ShowOrdinaryMessage(game, text);
    });
    EXPECT_EQ(Told(), c.told);
  }
}

// One step raises the burn notice and then the reminder to water: the lamp has
// moved and the plant lost health, and the player is told so before the reminder.
TEST_F(UnseenNewsTest, TheBurnNoticeAndTheWateringReminderOfOneStepAreBothTold) {
  game.windows.Get<Level>().Select(Difficulty::Novice);
  Main1& main1 = game.windows.Get<Main1>();
  main1.pheight[0].caption = "50";
  main1.coverme[0] = "600w HPS";
  main1.psource[0].text = "600w HPS";
  main1.pwater[0].caption = "72";
  game.windows.Get<Data>().waterlevel[0] = "0";
  Event([this] { Step(); });
  EXPECT_TRUE(ToldInOrder(Told(), {"Your 600w HPS light was too close to the plant causing burn "
                                   "marks on the leaves. The light has been moved.",
                                   "Your Haze needs watering."}));
}

}  // namespace
}  // namespace tamsel::testing
