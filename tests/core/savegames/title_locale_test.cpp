// A title is checked alike whatever the player's locale: the names of the game's own
// files and titles taken in another case are refused under Turkish case rules too.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "player_locale.h"
#include "save_fixture.h"

namespace tamsel::testing {
namespace {

class TitleLocaleTest : public SaveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TitleLocaleTest, RefusesTheSameTitlesInEveryLocale) {
  const PlayerLocale locale(GetParam());
  if (!locale.Taken())
    GTEST_SKIP() << "The locale " << GetParam()
                 << " is not generated on this machine (scripts/test generates it).";
  if (std::string(GetParam()) == "tr_TR.UTF-8") {
    ASSERT_NE(std::tolower('I'), 'i')
        << "the C library folds 'I' as ASCII does here: this run cannot show the fault";
  }
  const char* const kNoName = "You cannot use this name for a saved game.";
  struct Case {
    std::vector<std::string> list;  // tg.txt
    std::string typed;
  };
  for (const Case& c :
       {Case{{}, "UNTITLED"}, Case{{}, "LIVEUPDATE"}, Case{{}, "Liveupdate"}, Case{{}, "GDATA"},
        Case{{"Indica"}, "INDICA"}, Case{{"INDICA"}, "indica"}}) {
    WriteList(c.list);
    SaveAs(c.typed);
    EXPECT_EQ(message(), kNoName) << c.typed;
    EXPECT_FALSE(std::filesystem::exists(file(c.typed + ".txt"))) << c.typed;
  }
  // Near the refused names but none of them.
  SaveAs("UNTITLEDI");
  EXPECT_EQ(message(), "Game saved as 'UNTITLEDI'.");
}

INSTANTIATE_TEST_SUITE_P(Locales, TitleLocaleTest, ::testing::ValuesIn(kPlayerLocales),
                         LocaleTestName);

}  // namespace
}  // namespace tamsel::testing
