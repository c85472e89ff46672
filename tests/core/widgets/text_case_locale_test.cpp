// The spare combos find and complete item texts ignoring case alike in every locale.
#include <gtest/gtest.h>

#include "combo_fixture.h"
#include "player_locale.h"
#include "widgets/is_combo.h"

namespace tamsel::testing {
namespace {

class ComboCaseLocaleTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ComboCaseLocaleTest, IgnoresCaseAsAsciiDoes) {
  const PlayerLocale locale(GetParam());
  if (!locale.Taken())
    GTEST_SKIP() << "The locale " << GetParam()
                 << " is not generated on this machine (scripts/test generates it).";
  // Both spellings hold an i, a letter whose upper case differs in Turkish locales, so folding
  // case by the locale could miss the match. The results count from one: INDICA is 2.
  ComboOnWindow list{"Big Bud", "INDICA"};
  EXPECT_EQ(list.combo.FindItemText("indica", 1), 2);
  EXPECT_EQ(list.combo.FindItemText("dic", 0), 2);

  ISCombo image{"ISCombo1"};
  image.AddItem("Big Bud");
  image.AddItem("INDICA");
  // A text that differs only in case counts as a duplicate and is refused, so INDICA stays the
  // single match, at index 1 counted from zero.
  EXPECT_FALSE(image.AddItem("indica"));
  image.SetCaption("");
  image.TextEdited("indi", 4);
  EXPECT_EQ(image.Caption(), "INDICA");
  EXPECT_EQ(image.currentIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Locales, ComboCaseLocaleTest, ::testing::ValuesIn(kPlayerLocales),
                         LocaleTestName);

}  // namespace
}  // namespace tamsel::testing
