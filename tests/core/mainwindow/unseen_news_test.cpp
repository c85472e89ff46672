// An offer or notice the player has not seen is never written over: what comes
// next for the same window waits its turn and shows after it, in the order
// raised, on every route that raises it. The player then dismisses what stands in
// front, one event at a time, and is told every text.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../savegames/fixed_game.h"
#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "fake_ports.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/newgame.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "shell/advert.h"
#include "shell/file_menu.h"
#include "store/data.h"

namespace tamsel::testing {
namespace {

// Scripted draws for the offers a case raises; repeatable ones for whole steps.
class ScriptedThenSeeded final : public RandomSource {
 public:
  void Push(std::initializer_list<double> draws) { script_.insert(script_.end(), draws); }
  double Next() override {
    if (script_.empty()) return seeded_.Next();
    const double draw = script_.front();
    script_.pop_front();
    return draw;
  }

 private:
  std::deque<double> script_;
  SeededRandom seeded_{20261214};
};

constexpr const char* kSaleNotice =
    "You do not have any more space to store your Haze harvest. A friend had bought it for "
    "the total value of 40.";
constexpr const char* kFriendOffer = "A friend has heard that your stash of Haze";
constexpr const char* kDealerOffer = "Your dealer has 10 grams of Durban Poison";
constexpr const char* kMarketNotice = "Word is that Afghan supplies are running low";
constexpr const char* kImportant = "A payment is due TODAY.";
constexpr const char* kThanks = "Thank you for growing our superstrain.";
constexpr const char* kScientistOffer = "Hi Grower, we've had samples";

// The routes the cases name are public: a case table points at them.
class UnseenNewsTest : public ::testing::Test {
 public:
  UnseenNewsTest() {
    SetUpFixedGame(game);
    Data& data = game.windows.Get<Data>();
    data.gametype = "full";
    data.strain[3] = "5.70";
    data.growcomp = 1;
    game.windows.Get<Main1>().cash.caption = "5,000.00";
    game.windows.Get<Objectives>().calc = "3";
    game.windows.Get<Scientist>().inprogress = 0;
  }

  void Event(const std::function<void()>& act) {
    game.windows.BeginEvent();
    act();
    game.windows.CollectDiscarded();
  }

  // Each one draws what makes its offer or notice.
  void SaleNotice() { ShowFriendHarvestNotice(game, kSaleNotice); }
  void FriendOffer() {
    random.Push({0.0, 0.3});  // the Haze row, at half as much again
    OfferFriendPurchase(game);
  }
  void DealerOffer() {
    game.windows.Get<Data>().dealer = 0;
    random.Push({3 / 9.0});  // Durban Poison, not in the stash
    OfferDealerDeal(game);
  }
  void MarketNotice() {
    game.windows.Get<Data>().marketchange = "";
    random.Push({0.0, 0.0});  // Afghan, a rise over a week
    StartMarketTrend(game);
  }
  void ScientistThanks() { ShowScientistNotice(game, kThanks); }
  void ScientistOffer() {
    Scientist& scientist = game.windows.Get<Scientist>();
    scientist.countbuffer = "0";
    scientist.inprogress = 0;
    game.windows.Get<Data>().growcomp = 1;
    game.windows.Get<Objectives>().calc = "3";
    random.Push({0.1});  // one step in ten
    OfferSuperstrain(game);
  }
  void Important() { ShowImportantMessage(game, kImportant); }
  // "+ 12:00" as the player presses it, whatever is on show.
  void Step() { game.windows.Get<Main1>().add12time_Click(); }

  // The player dismisses what stands in front, one event each, and reads it.
  std::vector<std::string> Told() {
    std::vector<std::string> told;
    for (int round = 0; round < 40; ++round) {
      game.windows.BeginEvent();
      Window* front = MessageInFront(game.windows);
      if (!front) break;
      told.push_back(Dismiss(*front));
      game.windows.CollectDiscarded();
    }
    return told;
  }
  std::string Dismiss(Window& front) {
    WindowRegistry& w = game.windows;
    std::string text;
    if (&front == w.Find<Imsgbox>()) {
      text = w.Get<Imsgbox>().otext.caption.get();
      w.Get<Imsgbox>().Form_Click();
    } else if (&front == w.Find<Omsgbox>()) {
      text = w.Get<Omsgbox>().otext.caption.get();
      w.Get<Omsgbox>().Form_Click();
    } else if (&front == w.Find<Payback>()) {
      text = w.Get<Payback>().otext.caption.get();
      w.Get<Payback>().close_Click();
    } else if (&front == w.Find<Dealer>()) {
      text = w.Get<Dealer>().otext.caption.get();
      w.Get<Dealer>().option_Click(1);
    } else if (&front == w.Find<Market>()) {
      text = w.Get<Market>().otext.caption.get();
      w.Get<Market>().Form_Click();
    } else if (&front == w.Find<Sellfriend>()) {
      text = w.Get<Sellfriend>().otext.caption.get();
      w.Get<Sellfriend>().optionclose_Click();
    } else {
      text = w.Get<Scientist>().otext.caption.get();
      w.Get<Scientist>().optionclose_Click();
    }
    return text;
  }

  FakeDesktop desktop;
  ScriptedThenSeeded random;
  Game game{desktop.ports(), random, Folders(desktop.assets, desktop.data)};
  Newgame& newgame = game.windows.Get<Newgame>();
};

// Whether the texts told hold each expected one (by its start), in that order.
::testing::AssertionResult ToldInOrder(const std::vector<std::string>& told,
                                       const std::vector<std::string>& expected) {
  std::size_t next = 0;
  for (const std::string& text : told)
    if (next < expected.size() && text.rfind(expected[next], 0) == 0) ++next;
  if (next == expected.size()) return ::testing::AssertionSuccess();
  std::string all;
  for (const std::string& text : told) all += "\n  " + text;
  return ::testing::AssertionFailure() << "never told: " << expected[next] << "\ntold:" << all;
}

TEST_F(UnseenNewsTest, EveryTextOfAWindowIsToldInTheOrderRaised) {
  using T = UnseenNewsTest;
  struct Case {
    const char* route;
    std::vector<std::vector<void (T::*)()>> events;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"a sale notice and an offer roll in one step",
       {{&T::SaleNotice, &T::FriendOffer}},
       {kSaleNotice, kFriendOffer}},
      {"two friend's texts, the first under an unclicked important box",
       {{&T::Important, &T::SaleNotice}, {&T::Step, &T::FriendOffer}},
       {kImportant, kSaleNotice, kFriendOffer}},
      {"a friend's offer under the box, then a sale notice with the next step",
       {{&T::Important, &T::FriendOffer}, {&T::Step, &T::SaleNotice}},
       {kImportant, kFriendOffer, kSaleNotice}},
      {"a dealer's offer and then a fresh important box in one event",
       {{&T::DealerOffer, &T::Important}},
       {kImportant, kDealerOffer}},
      {"a market notice and then a fresh important box in one event",
       {{&T::MarketNotice, &T::Important}},
       {kImportant, kMarketNotice}},
      {"two dealer's offers, the first behind an unclicked important box",
       {{&T::Important, &T::DealerOffer}, {&T::Step, &T::DealerOffer}},
       {kImportant, kDealerOffer, kDealerOffer}},
      {"two market notices, the first behind an unclicked important box",
       {{&T::Important, &T::MarketNotice}, {&T::Step, &T::MarketNotice}},
       {kImportant, kMarketNotice, kMarketNotice}},
      {"the scientist's thanks and his offer in one step",
       {{&T::ScientistThanks, &T::ScientistOffer}},
       {kThanks, kScientistOffer}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    for (const auto& event : c.events)
      Event([&] {
        for (const auto raise : event) (this->*raise)();
      });
    EXPECT_TRUE(ToldInOrder(Told(), c.told));
    for (const Window* w : {static_cast<const Window*>(game.windows.Find<Dealer>()),
                            static_cast<const Window*>(game.windows.Find<Market>()),
                            static_cast<const Window*>(game.windows.Find<Sellfriend>()),
                            static_cast<const Window*>(game.windows.Find<Scientist>())})
      EXPECT_FALSE(w && w->Unseen());
  }
}

// Each offer keeps its own terms while it waits: what the player accepts is what
// the window in front says.
TEST_F(UnseenNewsTest, AnOfferThatWaitedIsAcceptedAsItReads) {
  Event([this] {
    Important();
    DealerOffer();
  });
  Event([this] {
    game.windows.Get<Data>().strain[3] = "9.70";
    DealerOffer();
  });
  Event([this] { game.windows.Get<Imsgbox>().Form_Click(); });
  ASSERT_TRUE(game.windows.IsShowing<Dealer>());
  EXPECT_EQ(game.windows.Get<Dealer>().price.get(), "52.00");
  Event([this] { game.windows.Get<Dealer>().option_Click(1); });
  ASSERT_TRUE(game.windows.IsShowing<Dealer>());
  EXPECT_EQ(game.windows.Get<Dealer>().price.get(), "92.00");
  Event([this] { game.windows.Get<Dealer>().theoption_Click(); });
  EXPECT_EQ(game.windows.Get<Main1>().cash.caption.get(), "4,908.00");
}

// A game that ends takes its news with it.
TEST_F(UnseenNewsTest, NewsWaitingForAWindowGoesWithItsGame) {
  Event([this] {
    SaleNotice();
    FriendOffer();
  });
  ASSERT_TRUE(game.windows.HasNews<Sellfriend>());
  Event([this] { DiscardMessages(game); });
  EXPECT_FALSE(game.windows.HasNews<Sellfriend>());
  EXPECT_FALSE(game.windows.IsShowing<Sellfriend>());
}

// File > Exit with the ordinary box on show, read or not: the box makes way for
// the advert, keeps its text, and never takes the keyboard back.
TEST_F(UnseenNewsTest, TheExitAdvertHoldsTheKeyboardOverTheOrdinaryBox) {
  for (const bool read : {false, true}) {
    SCOPED_TRACE(read ? "read" : "not yet read");
    Event([this] { ShowOrdinaryMessage(game, "You need to buy a light."); });
    if (read) game.windows.BeginEvent();
    Event([this] { LeaveThroughAdvert(game); });
    Omsgbox& box = game.windows.Get<Omsgbox>();
    EXPECT_FALSE(box.Visible());
    EXPECT_FALSE(box.Waiting());
    EXPECT_EQ(box.otext.caption.get(), "You need to buy a light.");
    EXPECT_EQ(game.windows.TakeFocusRequest(), game.windows.Find<Advert>());
    Event([&box] { box.Form_LostFocus(); });
    EXPECT_EQ(game.windows.TakeFocusRequest(), nullptr);
    EXPECT_TRUE(game.windows.IsShowing<Advert>());
    game.windows.Discard<Advert>();
  }
}

}  // namespace
}  // namespace tamsel::testing
