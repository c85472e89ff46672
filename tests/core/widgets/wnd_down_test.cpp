/*
 * Checks the pop-up list that opens under a combo. PopUp sizes and places the window from the
 * items and the combo's height, then keys, the pointer timer or clicks move through the rows until
 * a choice raises ItemClick, or Escape, Tab or lost focus raises Hide. CurrentItem and
 * HighlightedItem are separate states and can differ.
 */
#include "widgets/wnd_down.h"

#include <gtest/gtest.h>

namespace tamsel {
namespace {

constexpr int kTwips = 15, kScreen = 768 * kTwips;

// A pop-up of that many items, opened at (X, Y) below a 21-pixel combo, logging its events.
struct PopUpOnScreen {
  // PopUp works out the window's size and place from the items and the parent height, so both are
  // set first.
  explicit PopUpOnScreen(int items, std::int16_t selected = 0, int y = 300) {
    for (int n = 0; n < items; ++n) window.m_Items.push_back("row " + std::to_string(n));
    window.SetParentHeight(21);
    window.ItemClick = [this](std::int16_t item, const std::string& text) {
      events.push_back(text + " " + std::to_string(item));
    };
    window.Hide = [this] { events.push_back("hide"); };
    window.PopUp(150, y, 1800, selected, kScreen, kTwips);
  }
  wndDown window;
  std::vector<std::string> events;
};

TEST(wndDown, OpensEightRowsAtMostWithABarForTheRest) {
  struct Opening {
    // A row is 17 pixels and the frame adds 2: 3 rows give 53 and 8 give 138. The scroll maximum
    // is the number of rows out of sight, 12 - 8 = 4.
    int items, height, scrollMax;
    bool bar;
  };
  for (const Opening& o :
       {Opening{3, 53, 0, false}, Opening{8, 138, 0, false}, Opening{12, 138, 4, true}}) {
    PopUpOnScreen s(o.items);
    EXPECT_TRUE(s.window.m_ShowingList);
    EXPECT_EQ(s.window.HeightPixels(), o.height) << o.items;
    EXPECT_EQ(s.window.Place(), (TwipsRect{150, 300, 1800, o.height * kTwips})) << o.items;
    EXPECT_EQ(s.window.ScrollBarShown(), o.bar) << o.items;
    EXPECT_EQ(s.window.ScrollMax(), o.scrollMax) << o.items;
    EXPECT_EQ(s.window.ScrollLargeStep(), o.scrollMax) << o.items;
    EXPECT_EQ(s.window.ScrollSmallStep(), 1);
  }
}

TEST(wndDown, TheChosenRowOpensAsTheLastInSight) {
  PopUpOnScreen s(12, 10);
  // Eight rows are in sight, so row 10 is last when row 3 is first.
  EXPECT_EQ(s.window.ScrollValue(), 3);
  EXPECT_EQ(s.window.RowsTop(), -3 * 17);
  EXPECT_EQ(s.window.HighlightedItem(), 10);
  EXPECT_EQ(s.window.CurrentItem(), 10);
}

TEST(wndDown, OpensAboveTheComboOnlyWhenBelowPassesTheScreen) {
  const int height = 53 * kTwips;
  // The first y ends exactly on the screen's lower edge and stays below; one twip more moves the
  // window above the combo, by its own height and the combo's 21 pixels.
  for (const int y : {kScreen - height, kScreen - height + 1}) {
    PopUpOnScreen s(3, 0, y);
    const bool above = y + height > kScreen;
    EXPECT_EQ(s.window.Place().y, above ? y - height - 21 * kTwips : y) << y;
  }
}

TEST(wndDown, KeysMoveTheRowAndScrollItIntoSight) {
  PopUpOnScreen s(12);
  s.window.KeyUp(wndDown::kUp);
  EXPECT_EQ(s.window.CurrentItem(), 0);
  for (int n = 0; n < 8; ++n) s.window.KeyUp(wndDown::kDown);
  EXPECT_EQ(s.window.HighlightedItem(), 8);
  EXPECT_EQ(s.window.ScrollValue(), 1);
  s.window.KeyUp(wndDown::kEnd);
  EXPECT_EQ(s.window.CurrentItem(), 11);
  EXPECT_EQ(s.window.ScrollValue(), 4);
  // End changes the current item but leaves the highlight on row 8.
  EXPECT_EQ(s.window.HighlightedItem(), 8);
  s.window.KeyUp(wndDown::kDown);
  EXPECT_EQ(s.window.CurrentItem(), 11);
  s.window.KeyUp(wndDown::kHome);
  EXPECT_EQ(s.window.ScrollValue(), 0);
  s.window.KeyUp(wndDown::kEnter);
  EXPECT_EQ(s.events, std::vector<std::string>{"row 0 0"});
  EXPECT_FALSE(s.window.m_ShowingList);
}

TEST(wndDown, EscapeTabAndALostFocusCloseWithoutAChoice) {
  for (const int key : {wndDown::kEscape, wndDown::kTab}) {
    PopUpOnScreen s(3);
    s.window.KeyUp(key);
    EXPECT_FALSE(s.window.m_ShowingList);
    EXPECT_EQ(s.events, std::vector<std::string>{"hide"});
  }
  PopUpOnScreen s(3);
  s.window.m_bPreserve = true;
  s.window.FocusLost(true);
  EXPECT_TRUE(s.window.m_ShowingList);
  s.window.FocusLost(false);
  EXPECT_EQ(s.events, std::vector<std::string>{"hide"});
}

TEST(wndDown, ThePointerLightsARowOnceItMovesOnAndRowZeroOnLeaving) {
  PopUpOnScreen s(5);
  s.window.PointerOverRow(2);
  // The first row the pointer is on, 2, is not lit by these ticks; the pointer has to reach
  // another row first.
  s.window.Tick(true);
  s.window.Tick(true);
  EXPECT_EQ(s.window.HighlightedItem(), 0);
  s.window.PointerOverRow(3);
  s.window.Tick(true);
  EXPECT_EQ(s.window.HighlightedItem(), 3);
  s.window.Tick(false);
  EXPECT_EQ(s.window.HighlightedItem(), 0);
  EXPECT_FALSE(s.window.Tracking());
  s.window.ClickRow(4);
  EXPECT_EQ(s.events, std::vector<std::string>{"row 4 4"});
}

TEST(wndDown, ASelectedItemPastTheScrollRangeIsRefused) {
  PopUpOnScreen s(12);
  // Twelve items have indices 0 to 11, so 12 is one too many.
  EXPECT_FALSE(s.window.SetSelectedItem(12));
  EXPECT_TRUE(s.window.SetSelectedItem(11));
  EXPECT_EQ(s.window.ScrollValue(), 4);
  EXPECT_EQ(s.window.HighlightedItem(), 11);
}

}  // namespace
}  // namespace tamsel
