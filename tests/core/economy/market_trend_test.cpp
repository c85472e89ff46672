/*
 * Checks the life of a market trend: StartMarketTrend draws a strain and a kind, stores both with
 * a countdown in Data and opens a notice, and ApplyMarketTrend then moves that strain's price one
 * step per call until the countdown ends. The trend and its notice are separate, so closing the
 * notice leaves the trend running. The random source is scripted, so the draws must be pushed in
 * the order in which the code takes them.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/market.h"
#include "fake_ports.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

class MarketTrendTest : public ::testing::Test {
 protected:
  Data& data() { return t.game.windows.Get<Data>(); }
  // The strain is drawn before the kind, so swapping the two would start another trend.
  void Start(double strainDraw, double kindDraw) {
    t.desktop.random.Push({strainDraw, kindDraw});
    StartMarketTrend(t.game);
  }
  // The hour is set directly, so the rest of a twelve-hour update does not run and only the trend
  // can move the price.
  void ApplyAt(int hours) {
    data().time = std::to_string(hours);
    ApplyMarketTrend(t.game);
  }
  // Joins the kind, strain and steps left, so one comparison covers the whole stored trend; a
  // finished one reads "||0".
  std::string Trend() {
    return data().marketchange.get() + "|" + data().marketstrain.get() + "|" +
           data().marketcountdown.get();
  }

  testing::TestGame t;
};

TEST_F(MarketTrendTest, EachKindIsAnnouncedInTheNoticeAndRecorded) {
  const struct {
    double strainDraw, kindDraw;
    const char* trend;
    const char* announcement;
  } cases[] = {
      {0.0, 0.0, "averagemediumrise|0|16",
       "Word is that Afghan supplies are running low, market prices are set to rise over the "
       "next week."},
      {5 / 14.0, 0.2, "fasthighrise|5|6",
       "Supplies of Haze have been cut off, market prices are set to rise sharply over the next "
       "few days."},
      {0.999, 0.4, "slowlowrise|14|28",
       "Snow White is currently popular on the street, market prices are set for a slow rise "
       "over the next couple of weeks."},
      {1 / 14.0, 0.6, "averagemediumfall|1|16",
       "Word is that Big Bud supplies are increasing, market prices are set to fall over the "
       "next week."},
      {0.03, 0.8, "fasthighfall|0|6",  // 0.42 rounds to Afghan
       "Supplies of Afghan have rocketed, market prices are set to fall sharply over the next "
       "few days."},
      {8 / 14.0, 0.95, "slowlowfall|8|28",
       "Top44 is getting less popular on the street, market prices are set for a slow decline "
       "over the next couple of weeks."},
  };
  // Each case needs its own game, because a running trend keeps a second one from starting. The
  // strain is the draw times 14, rounded: 0.999 gives 13.99 and so 14, Snow White.
  for (const auto& c : cases) {
    testing::TestGame fresh;
    fresh.desktop.random.Push({c.strainDraw, c.kindDraw});
    StartMarketTrend(fresh.game);
    const Data& store = fresh.game.windows.Get<Data>();
    EXPECT_EQ(store.marketchange.get() + "|" + store.marketstrain.get() + "|" +
                  store.marketcountdown.get(),
              c.trend);
    // Stops the test here if there is no notice, since the next line dereferences the result of
    // Find.
    ASSERT_TRUE(fresh.game.windows.IsShowing<Market>()) << c.trend;
    const Market& notice = *fresh.game.windows.Find<Market>();
    EXPECT_EQ(notice.Label2.caption.get(), "Market Tips");
    EXPECT_EQ(notice.otext.caption.get(), c.announcement);
  }
}

// No draw is pushed: a draw would throw.
TEST_F(MarketTrendTest, ARollDuringARunningTrendChangesNothing) {
  Start(0.0, 0.0);
  // Closes the first notice, so that finding none at the end proves the second call opened none.
  t.game.windows.Get<Market>().Form_Click();
  StartMarketTrend(t.game);
  EXPECT_EQ(Trend(), "averagemediumrise|0|16");
  EXPECT_EQ(t.game.windows.Find<Market>(), nullptr);
}

// Each step adds 0.90, so six steps from 5.70 end at 11.10. The seventh call, at hour 288, finds
// the trend cleared and leaves the price there.
TEST_F(MarketTrendTest, ASixStepTrendStartedAtHour204MovesThePriceFrom216To276AndClears) {
  data().time = "204";
  Start(0.0, 0.2);  // fasthighrise on Afghan, at 5.70
  std::string prices;
  for (int hours = 216; hours <= 288; hours += 12) {
    ApplyAt(hours);
    prices += data().strain[0].get() + " ";
  }
  EXPECT_EQ(prices, "6.60 7.50 8.40 9.30 10.20 11.10 11.10 ");
  EXPECT_EQ(Trend(), "||0");
}

// The first week is 168 hours. Hour 156 must leave the countdown at 6 too, or the trend would lose
// a step without moving the price.
TEST_F(MarketTrendTest, NoStepBeforeTheFirstWeekIsOver) {
  Start(0.0, 0.2);
  ApplyAt(156);
  EXPECT_EQ(data().strain[0].get(), "5.70");
  EXPECT_EQ(Trend(), "fasthighrise|0|6");
  ApplyAt(168);
  EXPECT_EQ(data().strain[0].get(), "6.60");
  EXPECT_EQ(Trend(), "fasthighrise|0|5");
}

// Each step takes off 0.70: 2.00 becomes 1.30, then 0.60, which is raised to 1.10. The next step
// starts from that raised price, giving 0.40 and then 1.15. The raise takes a draw of its own,
// pushed just before the step that needs it.
TEST_F(MarketTrendTest, AFallBelowOneIsRaisedByThePriceRuleAndTheTrendGoesOnFromThere) {
  Start(0.0, 0.8);  // fasthighfall on Afghan
  data().strain[0] = "2.00";
  ApplyAt(216);
  EXPECT_EQ(data().strain[0].get(), "1.30");
  t.desktop.random.Push(0.5);  // 0.60 is raised by 0.50
  ApplyAt(228);
  EXPECT_EQ(data().strain[0].get(), "1.10");
  t.desktop.random.Push(0.75);  // 0.40 is raised by 0.75
  ApplyAt(240);
  EXPECT_EQ(data().strain[0].get(), "1.15");
  EXPECT_EQ(Trend(), "fasthighfall|0|3");
}

// Find returning null shows that the notice is gone and not merely hidden.
TEST_F(MarketTrendTest, TheNoticeGoesWithAClickAStepOrTheImportantBoxButTheTrendStays) {
  const struct {
    const char* how;
    void (*discard)(Game&);
  } cases[] = {
      {"click", [](Game& g) { g.windows.Get<Market>().Form_Click(); }},
      {"+ 12:00", [](Game& g) { g.windows.Get<Main1>().add12time_Click(); }},
      {"important box", [](Game& g) { ShowImportantMessage(g, "Promoted."); }},
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    fresh.desktop.random.Push({0.0, 0.0});
    StartMarketTrend(fresh.game);
    fresh.game.windows.BeginEvent();  // the player has seen it
    c.discard(fresh.game);
    EXPECT_EQ(fresh.game.windows.Find<Market>(), nullptr) << c.how;
    EXPECT_EQ(fresh.game.windows.Get<Data>().marketchange.get(), "averagemediumrise") << c.how;
  }
}

}  // namespace
}  // namespace tamsel
