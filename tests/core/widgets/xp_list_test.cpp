/*
 * Checks a drop-down list that keeps an empty row before its items. Reset must come before Add or
 * ExpandList, which fail without it. Opening sizes the list from its row count and maximum length,
 * the pointer then picks the lit row, and a click takes that row as the caption, closes the list
 * and raises SelectionMade. Heights are in twips, 255 a row.
 */
#include "widgets/xp_list.h"

#include <gtest/gtest.h>

namespace tamsel {
namespace {

// A list reset and filled with "item 1" onwards behind its empty first row.
XPList Filled(int items, std::int16_t maxListLength = 10) {
  XPList list;
  list.SetMaxListLength(maxListLength);
  list.Reset();
  for (int n = 1; n <= items; ++n) list.Add("item " + std::to_string(n));
  return list;
}

TEST(XPList, HoldsNoItemsUntilReset) {
  XPList list;
  EXPECT_FALSE(list.ListCount().has_value());
  EXPECT_FALSE(list.Add("a"));
  EXPECT_FALSE(list.ExpandList());
  list.Reset();
  list.Add("a");
  list.Add("b");
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.Item(0), "");
  EXPECT_EQ(list.Item(2), "b");
}

struct Opening {
  // Height is rows x 255 + 385, with ten rows at most here: 3 x 255 + 385 = 1150. The scroll
  // maximum is the row count less the list length, so a short list gives 3 - 10 = -7, and the bar
  // already shows at exactly ten rows, where it is 0.
  int items;
  int height, rows, scrollMax;
  bool bar;
};

TEST(XPList, OpensOneRowPerItemUpToItsLengthWithABarForTheRest) {
  // Each list also holds the empty first row.
  for (const Opening& o : {Opening{2, 1150, 765, -7, false}, Opening{11, 2935, 2550, 2, true},
                           Opening{9, 2935, 2550, 0, true}, Opening{199, 2935, 2550, 190, true}}) {
    XPList list = Filled(o.items);
    ASSERT_TRUE(list.ExpandList());
    EXPECT_EQ(list.HeightTwips(), o.height) << o.items;
    EXPECT_EQ(list.RowsHeightTwips(), o.rows) << o.items;
    EXPECT_EQ(list.ScrollBarShown(), o.bar) << o.items;
    EXPECT_EQ(list.ScrollMax(), o.scrollMax) << o.items;
  }
}

TEST(XPList, ALongListOpensInFullWhenItsLengthAllowsIt) {
  XPList list = Filled(199, 300);
  ASSERT_TRUE(list.ExpandList());
  EXPECT_EQ(list.HeightTwips(), 200 * 255 + 385);
}

TEST(XPList, ANewlyPlacedListOpensWithoutRows) {
  XPList list;
  list.Reset();
  list.Add("a");
  list.ExpandList();
  // Neither SetMaxListLength nor ReadProperties has run, so the list length allows no rows and
  // only the 385 twips around them remain.
  EXPECT_EQ(list.HeightTwips(), 385);
}

TEST(XPList, ThePointerLightsTheRowItIsOn) {
  struct Hover {
    int y, scroll, row;
  };
  // The row is y / 255 cut to a whole number, plus the scroll value: 128 gives 0, though it is
  // past the middle of the row, and 300 scrolled by 2 gives 1 + 2 = 3. A y below the list is held
  // to the last row in sight.
  for (const Hover& h : {Hover{127, 0, 0}, Hover{128, 0, 0}, Hover{254, 0, 0}, Hover{255, 0, 1},
                         Hover{300, 2, 3}, Hover{9999, 0, 9}, Hover{9999, 2, 11}}) {
    XPList list = Filled(11);
    list.ExpandList();
    list.SetScrollValue(h.scroll);
    list.PointerOverRows(h.y);
    EXPECT_EQ(list.HoverIndex(), h.row) << h.y;
    EXPECT_EQ(list.HighlightTop(), (h.row - h.scroll) * 255 + 365) << h.y;
  }
}

TEST(XPList, BelowTheLastItemTheLastStaysLit) {
  XPList list = Filled(3);
  list.ExpandList();
  list.PointerOverRows(2000);
  EXPECT_EQ(list.HoverIndex(), 3);
}

TEST(XPList, ScrollingTheLitRowAwayHidesTheBand) {
  XPList list = Filled(11);
  list.ExpandList();
  list.PointerOverRows(10);
  list.SetScrollValue(2);
  EXPECT_EQ(list.HighlightTop(), XPList::kHighlightHidden);
}

TEST(XPList, AClickSetsTheCaptionClosesThenRaisesTheChoice) {
  XPList list = Filled(3);
  std::string seen;
  list.SelectionMade = [&](const std::string& item, std::int16_t index) {
    // The handler records the caption and the open state as it finds them, so the text shows that
    // both were settled before the event.
    seen = list.text() + (list.Expanded() ? " open " : " closed ") + item + " " +
           std::to_string(index);
  };
  list.ToggleList();
  list.PointerOverRows(2 * 255 + 10);
  list.ClickRows();
  EXPECT_EQ(seen, "item 2 closed item 2 2");
  EXPECT_EQ(list.HeightTwips(), XPList::kClosedTwips);
  EXPECT_EQ(list.Arrow(), ArrowLook::Hot);
}

TEST(XPList, TheFaceLightsOnlyWhileClosed) {
  XPList list = Filled(3);
  list.HighlightArrow();
  EXPECT_EQ(list.FaceBorder(), XPList::kHotBorder);
  list.ExpandList();
  list.UnHighlightList();
  EXPECT_EQ(list.Arrow(), ArrowLook::Pressed);
  list.RetractList();
  list.UnHighlightList();
  EXPECT_EQ(list.Arrow(), ArrowLook::Normal);
  EXPECT_EQ(list.FaceBorder(), XPList::kRestBorder);
}

TEST(XPList, ItemsChangeAndGoButTheLastStays) {
  XPList list = Filled(2);
  EXPECT_TRUE(list.ChangeItem(1, "x"));
  EXPECT_FALSE(list.ChangeItem(3, "y"));
  list.remove(0);
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.Item(0), "x");
  list.remove(0);
  // One row is left by now, and removing it does nothing.
  list.remove(0);
  EXPECT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.Item(0), "item 2");
  // The argument acts as the last index, so 2 makes three rows.
  list.ResizeList(2);
  EXPECT_EQ(list.ListCount(), 3);
}

TEST(XPList, KeepsOnlyChangedSettingsWithTheDesign) {
  XPList list;
  DesignSettings empty;
  list.ReadProperties(empty);
  EXPECT_EQ(list.text(), "");
  EXPECT_EQ(list.MaxListLength(), 10);
  list.SetText("Seeds");
  DesignSettings saved;
  list.WriteProperties(saved);
  ASSERT_EQ(saved.Entries().size(), 1u);
  EXPECT_EQ(saved.Read<std::string>("Text", ""), "Seeds");
}

}  // namespace
}  // namespace tamsel
