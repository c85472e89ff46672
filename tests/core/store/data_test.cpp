/*
 * Checks the rules that run when a text in the `Data` store is assigned: the limits on health and
 * rating, the deficiency and burn counters that reset one another, the flowering tip and the price
 * floor. The tests assign a value and look at the result at once, so a rule has to finish inside
 * the assignment. Tests whose rows would disturb each other build a new game per row, while the
 * others share the fixture's game. The last test discards the store and checks the values a new
 * one starts with.
 */
#include "store/data.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <string>

#include "fake_ports.h"
#include "mainwindow/main1.h"

namespace tamsel {
namespace {

class DataTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so `t` must stay first: `data` is fetched
  // from its game.
  testing::TestGame t;
  Data& data = t.game.windows.Get<Data>();
  Main1& main1() { return t.game.windows.Get<Main1>(); }
};

// Health is held between 0 and 99, while rating has a floor of 5 and no cap at 99: "99.5" becomes
// 99 as health but stays 99.5 as a rating. Text that is not a number differs too: "abc" is kept as
// health and becomes "5" as a rating.
TEST_F(DataTest, HealthIsClampedAndRatingFloored) {
  const struct {
    const char* written;
    const char* health;
    const char* rating;
  } cases[] = {
      {"100", "99", "100"},  {"-3", "0", "5"}, {"98.8", "98.8", "98.8"}, {"0", "0", "5"},
      {"5.5", "5.5", "5.5"}, {"5", "5", "5"},  {"abc", "abc", "5"},      {"99.5", "99", "99.5"},
  };
  for (const auto& c : cases) {
    data.phealth[1] = c.written;
    data.rating[2] = c.written;
    EXPECT_EQ(data.phealth[1].get(), c.health) << c.written;
    EXPECT_EQ(data.rating[2].get(), c.rating) << c.written;
  }
  EXPECT_EQ(data.phealth[0].get(), "0");
  EXPECT_EQ(data.rating[0].get(), "0");  // other slots are left alone
}

// The rows below rely on this field order: the flags for nitrogen, phosphorus, potassium and burn,
// then the three counts. The counts are borrowed C strings, not copies.
struct Deficiencies {
  int nitrogen, phosphorus, potassium, burn;
  const char *nitrogenCount, *phosphorusCount, *potassiumCount;
  bool operator==(const Deficiencies&) const = default;
};

Deficiencies Read(const Data& d, int s) {
  return {d.nitrogendef[s],
          d.phosdef[s],
          d.potadef[s],
          d.nutrientburn[s],
          d.nitrogendefcount[s].get().c_str(),
          d.phosdefcount[s].get().c_str(),
          d.potadefcount[s].get().c_str()};
}

// The burn counter has no field in `Deficiencies`, so this leaves it as it was.
void Set(Data& d, int s, const Deficiencies& v) {
  d.nitrogendef[s] = 0;  // flags first, so setting the counters runs no rule
  d.phosdef[s] = 0;
  d.potadef[s] = 0;
  d.nitrogendefcount[s] = v.nitrogenCount;
  d.phosdefcount[s] = v.phosphorusCount;
  d.potadefcount[s] = v.potassiumCount;
  d.nitrogendef[s] = v.nitrogen;
  d.phosdef[s] = v.phosphorus;
  d.potadef[s] = v.potassium;
  d.nutrientburn[s] = v.burn;
}

// Puts the whole state into one string, such as "N1 P0 K0 burn1 counts 0/3/4", so a failed row
// prints every value.
std::string Show(const Deficiencies& v) {
  return "N" + std::to_string(v.nitrogen) + " P" + std::to_string(v.phosphorus) + " K" +
         std::to_string(v.potassium) + " burn" + std::to_string(v.burn) + " counts " +
         v.nitrogenCount + "/" + v.phosphorusCount + "/" + v.potassiumCount;
}

// A counter's rule needs its flag at 1 and a real change of text. With phosphorus active at 2, a
// nitrogen write resets that counter to 0, which runs the phosphorus rule in turn and wipes
// nitrogen, so both end at 0. If the other counter is already 0, nothing changes and the written
// deficiency survives. Potassium resets an active nitrogen from 5 without setting off such a
// chain.
TEST_F(DataTest, OnlyOneDeficiencyAtATimeAndABurnEndsThem) {
  // The values index `counters` in the loop, so both must keep the same order.
  enum Write { NitrogenCount, PhosphorusCount, PotassiumCount, BurnCount };
  // Burn reacts to the exact text "1", so "1.0" and "2" do nothing. It leaves its own flag set,
  // but resetting an active potassium counter from 2 runs the potassium rule, which clears the
  // burn flag as well.
  const struct {
    const char* name;
    Deficiencies before;
    Write write;
    const char* text;
    Deficiencies after;
  } cases[] = {
      {"nitrogen alone clears the others",
       {1, 0, 0, 1, "0", "3", "4"},
       NitrogenCount,
       "1",
       {1, 0, 0, 0, "1", "0", "0"}},
      {"nitrogen with an active phosphorus cascades",
       {1, 1, 0, 1, "0", "2", "0"},
       NitrogenCount,
       "1",
       {0, 0, 0, 0, "0", "0", "0"}},
      {"phosphorus with a counter already 0 does not cascade",
       {1, 1, 0, 0, "0", "0", "0"},
       PhosphorusCount,
       "3",
       {0, 1, 0, 0, "0", "3", "0"}},
      {"potassium clears nitrogen and phosphorus",
       {1, 0, 1, 1, "5", "0", "0"},
       PotassiumCount,
       "2",
       {0, 0, 1, 0, "0", "0", "2"}},
      {"an inactive deficiency's counter does nothing",
       {0, 1, 0, 1, "0", "2", "0"},
       NitrogenCount,
       "4",
       {0, 1, 0, 1, "4", "2", "0"}},
      {"burn at exactly 1 clears every deficiency",
       {1, 0, 0, 1, "3", "0", "0"},
       BurnCount,
       "1",
       {0, 0, 0, 1, "0", "0", "0"}},
      {"burn at 1 with an active potassium also ends the burn",
       {0, 0, 1, 1, "0", "0", "2"},
       BurnCount,
       "1",
       {0, 0, 0, 0, "0", "0", "0"}},
      {"burn at 1.0 is not 1",
       {1, 0, 0, 1, "3", "0", "0"},
       BurnCount,
       "1.0",
       {1, 0, 0, 1, "3", "0", "0"}},
      {"burn at 2 does nothing",
       {1, 0, 0, 1, "3", "0", "0"},
       BurnCount,
       "2",
       {1, 0, 0, 1, "3", "0", "0"}},
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    Data& d = fresh.game.windows.Get<Data>();
    Set(d, 1, c.before);
    Text* counters[] = {&d.nitrogendefcount[1], &d.phosdefcount[1], &d.potadefcount[1],
                        &d.nutrientburncount[1]};
    *counters[c.write] = c.text;
    // Comparing the strings compares the counts by content; `==` on the structs would compare
    // pointers.
    EXPECT_EQ(Show(Read(d, 1)), Show(c.after)) << c.name;
    // The neighbours on both sides must stay at zero, so a rule may touch only the slot that was
    // written.
    EXPECT_EQ(Show(Read(d, 0)), Show({0, 0, 0, 0, "0", "0", "0"})) << c.name;
    EXPECT_EQ(Show(Read(d, 2)), Show({0, 0, 0, 0, "0", "0", "0"})) << c.name;
  }
}

// Both ends are excluded: 0.01 and 1.4 bring the tip, 0 and 2 do not, and neither does text
// without a number.
TEST_F(DataTest, TheFloweringTipShowsForAPercentageBetweenZeroAndTwo) {
  main1().pname[1].caption = "Haze";
  const struct {
    const char* percent;
    bool shown;
  } cases[] = {{"1.4", true}, {"0", false}, {"2", false},   {"2.5", false},
               {"na", false}, {"", false},  {"0.01", true}, {"-1", false}};
  for (const auto& c : cases) {
    main1().info.caption = "before";
    data.ppercent[1] = c.percent;
    EXPECT_EQ(main1().info.caption.get() != "before", c.shown) << c.percent;
  }
  // The loop left "-1" in the slot, so this "1.4" is a change and brings the tip again.
  data.ppercent[1] = "1.4";
  EXPECT_EQ(main1().info.caption.get(),
            "You can now see the percentage of flowering completed for your Haze under the tick "
            "box used to select the plant.");
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
  main1().info.caption = "later advice";
  data.ppercent[1] = "1.4";  // the same text again is no change: no tip
  EXPECT_EQ(main1().info.caption.get(), "later advice");
}

// A price of 1.00 or less gets random draws, each rounded to two decimals, until it is above 1. If
// a draw leaves the text as it was, 1.2 is added instead, so a run of tiny draws cannot hold the
// price down.
TEST_F(DataTest, PricesKeepTwoDecimalsAndStayAboveOne) {
  const struct {
    const char* written;
    std::initializer_list<double> draws;
    const char* stored;
  } cases[] = {
      {"7.1", {}, "7.10"},
      {"1234.5", {}, "1,234.50"},
      {"0.5", {0.3, 0.1, 0.5}, "1.40"},     // 0.8, 0.9, then 1.4
      {"1", {0.25}, "1.25"},                // 1.00 itself is raised
      {"0.95", {0.001}, "2.15"},            // a draw of 0.00 changes nothing: +1.2
      {"0.994", {0.0049, 0.0049}, "2.19"},  // "0.99" is a change, then draw 0.00: +1.2
      {"bad", {0.7, 0.6}, "1.30"},          // damaged text is priced afresh
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    // The raises happen inside the assignment below, so the draws must be queued first.
    fresh.desktop.random.Push(c.draws);
    Data& d = fresh.game.windows.Get<Data>();
    d.strain[3] = c.written;
    EXPECT_EQ(d.strain[3].get(), c.stored) << c.written;
    EXPECT_EQ(fresh.desktop.random.Remaining(), 0u) << c.written;
  }
}

// Each raise is one turn of a loop, not one level deeper on the stack: the 30,002
// raises run on a thread with a stack of 1 MB, which one level per raise would overflow.
TEST_F(DataTest, APriceFarBelowTheFloorIsRaisedWithoutRecursion) {
  testing::TestGame fresh;
  constexpr int kRaises = 30'002;  // a whole 1.00 each, from -30,000 to 2
  // Each 0.999 rounds to 1.00. After 30,001 raises the price is 1.00, which is still not above the
  // floor, so one more takes it to 2.00.
  for (int draw = 0; draw < kRaises; ++draw) fresh.desktop.random.Push(0.999);
  Data& d = fresh.game.windows.Get<Data>();
  const auto write = [](void* price) -> void* {
    *static_cast<Text*>(price) = "-30000";
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // The stack size is fixed when the thread is created, so it must be set before that call.
  pthread_attr_setstacksize(&attributes, 1 << 20);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, write, &d.strain[3]), 0);
  // The join makes sure the write is over before the price is read and before `fresh` goes away.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  EXPECT_EQ(d.strain[3].get(), "2.00");
  EXPECT_EQ(fresh.desktop.random.Remaining(), 0u);
}

TEST_F(DataTest, AFreshStoreHoldsItsDesignValues) {
  data.time = "120";
  data.AMPM = "Night";
  data.strain[15] = "9";
  // From here on the fixture's `data` refers to the discarded store, so the checks read through
  // `fresh`.
  t.game.windows.Discard<Data>();
  const Data& fresh = t.game.windows.Get<Data>();
  EXPECT_EQ(fresh.time.get(), "0");
  EXPECT_EQ(fresh.AMPM.get(), "Day");
  EXPECT_EQ(fresh.gametype.get(), "full");
  EXPECT_EQ(fresh.username.get(), "New User");
  EXPECT_EQ(fresh.standardvalue.get(), "5.70");
  // A price of 0.00 and a rating of 0 lie below the floors that a write enforces, so the starting
  // values must be set without running those rules.
  EXPECT_EQ(fresh.strain[0].get(), "0.00");
  EXPECT_EQ(fresh.strain[15].get(), "5.70");
  EXPECT_EQ(fresh.phtest.get(), "no");
  EXPECT_EQ(fresh.ph[2].get(), "na");
  EXPECT_EQ(fresh.nit[0].get(), "na");
  EXPECT_EQ(fresh.nitadd[0].get(), "0");
  EXPECT_EQ(fresh.psex[1].get(), "");
  EXPECT_EQ(fresh.rating[1].get(), "0");
}

}  // namespace
}  // namespace tamsel
