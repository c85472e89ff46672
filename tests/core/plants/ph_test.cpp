/*
 * Checks the rule that lifts low pH readings and copies them to the labels of the main window.
 * Each row sets a reading, the tester and the label in slot 1 of a new game, runs the rule and
 * compares both texts.
 */
#include <gtest/gtest.h>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

// Readings below 4.8 and "na" become 4.9, yet 4.8 itself stays. A label at "n/a" is filled only
// with the tester.
TEST(PhTest, LowReadingsRiseToTheFloorAndLabelsFollowOnceShown) {
  const struct {
    const char* ph;
    const char* tester;
    const char* label;
    const char* phAfter;
    const char* labelAfter;
  } cases[] = {
      {"4.75", "no", "n/a", "4.9", "n/a"}, {"4.8", "no", "n/a", "4.8", "n/a"},
      {"na", "no", "n/a", "4.9", "n/a"},   {"4.75", "yes", "n/a", "4.9", "4.9"},
      {"na", "yes", "n/a", "4.9", "4.9"},  {"6.2", "yes", "5.5", "6.2", "6.2"},
      {"6.2", "no", "5.5", "6.2", "6.2"},  // a label already shown keeps following
  };
  for (const auto& c : cases) {
    testing::TestGame t;
    Data& data = t.game.windows.Get<Data>();
    Main1& main1 = t.game.windows.Get<Main1>();
    data.phtest = c.tester;
    data.ph[1] = c.ph;
    main1.pph[1].caption = c.label;
    UpdatePhReadings(t.game);
    const std::string name = std::string(c.ph) + " tester " + c.tester;
    EXPECT_EQ(data.ph[1].get(), c.phAfter) << name;
    EXPECT_EQ(main1.pph[1].caption.get(), c.labelAfter) << name;
  }
}

}  // namespace
}  // namespace tamsel
