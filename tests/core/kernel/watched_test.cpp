#include "kernel/watched.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamsel {
namespace {

TEST(Watched, RunsItsRuleOnlyOnARealChange) {
  Watched<std::string> caption{"0.00"};
  int runs = 0;
  caption.OnChange([&] { ++runs; });
  caption = "0.00";
  EXPECT_EQ(runs, 0);
  caption = "12.00";
  caption = "12.00";
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(caption.get(), "12.00");
}

// A rule runs inside the write: a nested rule sees every write made before it,
// and the outer writer's next statement sees what the nested rules did.
TEST(Watched, NestedRulesRunInsideTheWriteInOrder) {
  Watched<int> health{50};
  Watched<int> rating{50};
  std::vector<std::string> log;
  rating.OnChange([&] { log.push_back("rating sees health " + std::to_string(health.get())); });
  health.OnChange([&] {
    if (health.get() > 99) health = 99;  // a clamp re-enters its own rule
    log.push_back("health " + std::to_string(health.get()));
    rating = health.get() / 2;
  });
  health = 120;
  log.push_back("after write: rating " + std::to_string(rating.get()));
  const std::vector<std::string> expected = {
      "health 99", "rating sees health 99",  // the clamp's nested write and its rules
      "health 99",                           // the outer rule goes on; rating already 49
      "after write: rating 49"};
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace tamsel
