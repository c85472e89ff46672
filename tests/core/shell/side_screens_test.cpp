/*
 * Checks that the credits, disclaimer and banner windows go away when dismissed and hand the
 * screen back to the main window. Each table row opens one of them and closes it in one particular
 * way, and the shared test then looks at the main window and the focus. A further test makes sure
 * that following a banner does not close its window.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fake_ports.h"
#include "shell/banners.h"
#include "shell/credits.h"
#include "shell/disclaimerform.h"

namespace tamsel {
namespace {

struct Closing {
  const char* name;
  // Does both steps in one call and reports through Find, so a false result means that the window
  // was really discarded and not just hidden.
  std::function<bool(testing::TestGame&)> openAndClose;  // true while the screen still exists
};

class SideScreens : public ::testing::TestWithParam<Closing> {};

template <class W>
bool Exists(testing::TestGame& t) {
  // Find leaves the set of loaded windows alone. Get would load the window again and make the
  // answer true every time.
  return t.game.windows.Find<W>() != nullptr;
}

TEST_P(SideScreens, CloseAndBringTheMainWindowForward) {
  testing::TestGame t;
  // Hidden first, so that the main window can be showing at the end only because the closing
  // brought it back.
  t.game.windows.Hide<Main1>();
  EXPECT_FALSE(GetParam().openAndClose(t));
  EXPECT_TRUE(t.game.windows.IsShowing<Main1>());
  // Showing the main window is not enough: the closing must also have asked for the focus to go to
  // it. Both sides are pointers, so this compares the very window.
  EXPECT_EQ(t.game.windows.TakeFocusRequest(), t.game.windows.Find<Main1>());
}

// The row's name is added to the test's name, so a failure tells which way of closing went wrong.
INSTANTIATE_TEST_SUITE_P(EveryWay, SideScreens,
                         ::testing::Values(Closing{"CreditsPicture",
                                                   [](testing::TestGame& t) {
                                                     // Shows the window before clicking it. The other
                                                     // rows rely on Get, which loads a window that is not
                                                     // there yet, so closing must work for a window that
                                                     // was never shown.
                                                     t.game.windows.Show<Credits>();
                                                     t.game.windows.Get<Credits>().Form_Click();
                                                     return Exists<Credits>(t);
                                                   }},
                                           Closing{"CreditsDoubleClick",
                                                   [](testing::TestGame& t) {
                                                     t.game.windows.Get<Credits>().Form_DblClick();
                                                     return Exists<Credits>(t);
                                                   }},
                                           Closing{
                                               "Disclaimer",
                                               [](testing::TestGame& t) {
                                                 t.game.windows.Get<Disclaimerform>().Form_Click();
                                                 return Exists<Disclaimerform>(t);
                                               }},
                                           Closing{"BannersClosePicture",
                                                   [](testing::TestGame& t) {
                                                     t.game.windows.Get<Banners>().Image1_Click();
                                                     return Exists<Banners>(t);
                                                   }},
                                           Closing{"BannersLoseTheFocus",
                                                   [](testing::TestGame& t) {
                                                     // No click is needed here: the banners close as soon
                                                     // as the focus goes elsewhere.
                                                     t.game.windows.Get<Banners>().Form_LostFocus();
                                                     return Exists<Banners>(t);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BannersTest, EachBannerOpensItsSiteAndTheWindowStays) {
  testing::TestGame t;
  Banners& banners = t.game.windows.Get<Banners>();
  banners.banner1_Click();
  banners.banner2_Click();
  // The list is in the order of the clicks, so this also ties each banner to its own address.
  EXPECT_EQ(t.desktop.browser.opened,
            (std::vector<std::string>{"http://seeds.example.org/", "http://garden.example.org/"}));
  EXPECT_NE(t.game.windows.Find<Banners>(), nullptr);
}

}  // namespace
}  // namespace tamsel
