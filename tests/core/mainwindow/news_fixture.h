#pragma once
// A game some weeks in whose traders raise their offers and notices on cue, and a
// player who dismisses what stands in front, one event at a time, and reads it.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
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
#include "store/data.h"

namespace tamsel::testing {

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
constexpr const char* kScientistFurtherOffer = "Hi Grower, we've been developing the STR";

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
    ReadyScientist();
    random.Push({0.1});  // one step in ten
    OfferSuperstrain(game);
  }
  // An offer after his first, of a strain half a point stronger.
  void ScientistFurtherOffer() {
    ReadyScientist();
    game.windows.Get<Scientist>().STRVALUE = "8.1";
    random.Push({0.1, 0.5});
    OfferSuperstrain(game);
  }
  void ReadyScientist() {
    Scientist& scientist = game.windows.Get<Scientist>();
    scientist.countbuffer = "0";
    scientist.inprogress = 0;
    game.windows.Get<Data>().growcomp = 1;
    game.windows.Get<Objectives>().calc = "3";
  }
  void Important() { ShowImportantMessage(game, kImportant); }
  // The four windows of offers and notices, null where one does not exist.
  std::vector<const Window*> OfferWindows() const {
    const WindowRegistry& w = game.windows;
    return {w.Find<Dealer>(), w.Find<Market>(), w.Find<Sellfriend>(), w.Find<Scientist>()};
  }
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
inline ::testing::AssertionResult ToldInOrder(const std::vector<std::string>& told,
                                              const std::vector<std::string>& expected) {
  std::size_t next = 0;
  for (const std::string& text : told)
    if (next < expected.size() && text.rfind(expected[next], 0) == 0) ++next;
  if (next == expected.size()) return ::testing::AssertionSuccess();
  std::string all;
  for (const std::string& text : told) all += "\n  " + text;
  return ::testing::AssertionFailure() << "never told: " << expected[next] << "\ntold:" << all;
}

}  // namespace tamsel::testing
