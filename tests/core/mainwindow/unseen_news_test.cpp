// An offer or notice the player has not seen is never written over: what comes
// next for the same window waits its turn and shows after it, in the order
// raised, on every route that raises it. The player then dismisses what stands in
// front, one event at a time, and is told every text.
#include <gtest/gtest.h>

#include "news_fixture.h"
#include "shell/advert.h"
#include "shell/file_menu.h"

namespace tamsel::testing {
namespace {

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
    for (const Window* w : OfferWindows()) EXPECT_FALSE(w && w->Unseen());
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
