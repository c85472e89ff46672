/*
 * Checks the drop-down list of the combo box: opening and closing, scrolling, highlighting,
 * choosing a row, and completion while typing. A press on the face or F4 opens the list, pointer
 * and keys then move a highlight, and only ListClick turns the highlight into the choice and
 * raises ItemClick. Highlight and choice count items from 1, while visible rows and the scroll
 * value count from 0. Typing sets the choice without an event.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "combo_fixture.h"

namespace tamsel {
namespace {

using testing::ComboOnWindow;

// The pointer's y over a visible row, 0-based, in the list's pixels.
int RowY(int row) { return row * SComboBox::kRowPixels + 5; }

struct Opening {
  int items;
  int heightTwips;
  bool scrollBar;
  std::int32_t scrollMax;
};

// Each row is 300 twips high and seven are shown at most. Twelve items give 7 * 300 = 2100 twips
// and a scroll maximum of 12 - 7 = 5; five items fit in 1500 twips and need no bar.
TEST(SComboBoxList, OpensAsManyRowsAsItShowsWithABarForTheRest) {
  for (const Opening& o :
       {Opening{12, 2100, true, 5}, Opening{5, 1500, false, 0}, Opening{1, 300, false, 0}}) {
    ComboOnWindow w;
    w.Fill(o.items);
    w.combo.FacePress(SComboBox::kLeftButton);
    EXPECT_TRUE(w.combo.ListOpen());
    EXPECT_EQ(w.combo.ListHeightTwips(), o.heightTwips) << o.items;
    EXPECT_EQ(w.combo.ScrollBarShown(), o.scrollBar) << o.items;
    EXPECT_EQ(w.combo.ScrollMax(), o.scrollMax) << o.items;
  }
}

TEST(SComboBoxList, AnEmptyListOpens240TwipsHighWithoutABar) {
  SComboBox combo;
  // Both lengths are stored as automatic, so the height has to come from the list itself, which
  // has no rows to count.
  DesignSettings automatic;
  automatic.Store("MaxListLength", std::int64_t{-1});
  automatic.Store("NumberItemsToShow", std::int64_t{-1});
  combo.ReadProperties(automatic);
  combo.FacePress(SComboBox::kLeftButton);
  EXPECT_EQ(combo.ListHeightTwips(), 240);
  EXPECT_FALSE(combo.ScrollBarShown());
}

// The second press closes the list and leaves the face Hot, not Normal, because the pointer is
// still over it.
TEST(SComboBoxList, AFacePressOrOtherButtonClosesTheOpenList) {
  ComboOnWindow w{"a", "b"};
  w.combo.FacePress(SComboBox::kLeftButton);
  EXPECT_EQ(w.combo.Face(), FaceState::Pressed);
  w.combo.FacePress(SComboBox::kLeftButton);
  EXPECT_FALSE(w.combo.ListOpen());
  EXPECT_EQ(w.combo.Face(), FaceState::Hot);
  w.combo.FacePress(2);  // the right button never opens it
  EXPECT_FALSE(w.combo.ListOpen());
}

// Scrolled to 5, the seven rows show items 6 to 12, so the chosen 11 is among them. The highlight
// starts on the chosen item.
TEST(SComboBoxList, TheChosenItemIsScrolledIntoViewOnOpening) {
  ComboOnWindow w;
  w.Fill(12);
  w.combo.SetListIndex(11);
  w.combo.FacePress(SComboBox::kLeftButton);
  EXPECT_EQ(w.combo.ScrollValue(), 5);
  EXPECT_EQ(w.combo.HighlightedItem(), 11);
}

TEST(SComboBoxList, ClickingARowChoosesItsItemAndRaisesItemClick) {
  ComboOnWindow w;
  w.Fill(12);
  w.combo.FacePress(SComboBox::kLeftButton);
  w.combo.SetScrollValue(2);
  // The third visible row with two items scrolled away is item 2 + 2 + 1 = 5. The scroll value
  // must be set before the pointer moves, since the highlight is worked out from both.
  w.combo.ListPointerMove(RowY(2));
  EXPECT_EQ(w.combo.HighlightedItem(), 5);
  w.combo.ListClick();
  EXPECT_EQ(w.combo.ListIndex(), 5);
  EXPECT_EQ(w.combo.text(), "item 5");
  EXPECT_EQ(w.clicks, std::vector<std::string>{"item 5 5"});
  EXPECT_FALSE(w.combo.ListOpen());
}

// The click is swallowed and the list stays open, so the user can still pick another row.
TEST(SComboBoxList, ADisabledRowCannotBeChosen) {
  ComboOnWindow w{"a"};
  w.combo.AddItem("off", testing::Disabled());
  w.combo.FacePress(SComboBox::kLeftButton);
  w.combo.ListPointerMove(RowY(1));
  w.combo.ListClick();
  EXPECT_TRUE(w.combo.ListOpen());
  EXPECT_EQ(w.combo.ListIndex(), -1);
  EXPECT_TRUE(w.clicks.empty());
}

// Down moves the highlight away from item 1, and Enter then drops it: the choice is still 1 and no
// event is raised. Escape, key 27, leaves the list open.
TEST(SComboBoxList, EnterClosesWithoutChoosingAndEscapeDoesNothing) {
  ComboOnWindow w{"a", "b", "c"};
  w.combo.SetListIndex(1);
  w.combo.FacePress(SComboBox::kLeftButton);
  w.combo.KeyDown(SComboBox::kDown);
  w.combo.KeyDown(27);
  EXPECT_TRUE(w.combo.ListOpen());
  w.combo.KeyDown(SComboBox::kEnter);
  EXPECT_FALSE(w.combo.ListOpen());
  EXPECT_EQ(w.combo.ListIndex(), 1);
  EXPECT_TRUE(w.clicks.empty());
}

TEST(SComboBoxList, F4TogglesTheList) {
  ComboOnWindow w{"a"};
  w.combo.KeyDown(SComboBox::kF4);
  EXPECT_TRUE(w.combo.ListOpen());
  w.combo.KeyDown(SComboBox::kF4);
  EXPECT_FALSE(w.combo.ListOpen());
}

struct Keys {
  std::vector<int> keys;
  std::int32_t highlighted;
};

// Starting with Home or End makes the result independent of where the highlight stands on opening.
// The ends hold: Up on 1 and Down on 12 do not wrap. Page Down goes from 1 to 7, the last visible
// row, and Page Up brings item 8, reached by seven Downs, back to 1.
TEST(SComboBoxList, NavigationKeysMoveTheHighlightNotTheChoice) {
  const std::int32_t up = SComboBox::kUp, down = SComboBox::kDown, home = SComboBox::kHome,
                     end = SComboBox::kEnd, pageUp = SComboBox::kPageUp,
                     pageDown = SComboBox::kPageDown;
  for (const Keys& k : {Keys{{home, down, down, down}, 4}, Keys{{home, up}, 1}, Keys{{end}, 12},
                        Keys{{end, down}, 12}, Keys{{home, pageDown}, 7},
                        Keys{{home, down, down, down, down, down, down, down, pageUp}, 1}}) {
    ComboOnWindow w;
    w.Fill(12);
    w.combo.FacePress(SComboBox::kLeftButton);
    for (int key : k.keys) w.combo.KeyDown(key);
    EXPECT_EQ(w.combo.HighlightedItem(), k.highlighted) << k.keys.size();
    EXPECT_EQ(w.combo.ListIndex(), -1);
  }
}

// The view has to follow the highlight. With twelve items and seven rows, End needs the full
// scroll of 5 to show item 12, and Home must undo it.
TEST(SComboBoxList, EndScrollsToTheBottomAndHomeBackToTheTop) {
  ComboOnWindow w;
  w.Fill(12);
  w.combo.FacePress(SComboBox::kLeftButton);
  w.combo.KeyDown(SComboBox::kEnd);
  EXPECT_EQ(w.combo.ScrollValue(), 5);
  w.combo.KeyDown(SComboBox::kHome);
  EXPECT_EQ(w.combo.ScrollValue(), 0);
}

// Unlike a closing press, a lost focus leaves the face Normal.
TEST(SComboBoxList, TheFocusLeavingClosesTheList) {
  ComboOnWindow w{"a"};
  w.combo.FacePress(SComboBox::kLeftButton);
  w.combo.LoseFocus();
  EXPECT_FALSE(w.combo.ListOpen());
  EXPECT_EQ(w.combo.Face(), FaceState::Normal);
}

// Mouse and keyboard are two separate ways to open the list, so both must check the enabled state.
TEST(SComboBoxList, ADisabledControlTakesNoInput) {
  ComboOnWindow w{"a"};
  w.combo.SetEnabled(false);
  EXPECT_EQ(w.combo.Face(), FaceState::Disabled);
  w.combo.FacePress(SComboBox::kLeftButton);
  w.combo.KeyDown(SComboBox::kF4);
  EXPECT_FALSE(w.combo.ListOpen());
}

TEST(SComboBoxList, TheFaceLooksHotOnlyWhileThePointerIsOverIt) {
  ComboOnWindow w{"a"};
  w.combo.PointerOverFace(true);
  EXPECT_EQ(w.combo.Face(), FaceState::Hot);
  w.combo.PointerOverFace(false);
  EXPECT_EQ(w.combo.Face(), FaceState::Normal);
}

// Typed letters keep their case and only the rest comes from the item, so "af" becomes "afghan".
// That does not equal "Afghan" exactly and chooses nothing, while "Af" gives the item's full text
// and chooses item 1.
TEST(SComboBoxTyping, AutoCompleteFillsTheRestAndChoosesOnlyAnExactMatch) {
  struct Case {
    const char* typed;
    const char* shown;
    std::int32_t chosen;
  };
  for (const Case& c : {Case{"af", "afghan", -1}, Case{"Af", "Afghan", 1}, Case{"x", "x", -1}}) {
    ComboOnWindow w{"Afghan", "Big Bud"};
    w.combo.SetAutoCompleteWord(true);
    // The second argument is the key just pressed, here the last letter of the typed text.
    w.combo.Type(c.typed, c.typed[std::strlen(c.typed) - 1]);
    EXPECT_EQ(w.combo.text(), c.shown) << c.typed;
    EXPECT_EQ(w.combo.SelectedIndex(), c.chosen) << c.typed;
  }
}

// Completion starts at offset 2, after the typed "Af", so the next key can replace the filled
// part. Backspace must not complete: "A" would turn into "Afghan" again and the text could never
// be shortened.
TEST(SComboBoxTyping, TheCompletedPartIsSelectedAndBackspaceCompletesNothing) {
  ComboOnWindow w{"Afghan"};
  w.combo.SetAutoCompleteWord(true);
  w.combo.Type("Af", 'f');
  EXPECT_EQ(w.combo.CompletionStart(), 2u);
  w.combo.Type("A", SComboBox::kBackspace);
  EXPECT_EQ(w.combo.text(), "A");
  EXPECT_EQ(w.combo.CompletionStart(), std::nullopt);
}

// Completion is off here, so the choice comes from the text alone.
TEST(SComboBoxTyping, TypingAnItemsFullTextChoosesItSilently) {
  ComboOnWindow w{"Afghan", "Big Bud"};
  w.combo.Type("Big Bud", 'd');
  EXPECT_EQ(w.combo.ListIndex(), 2);
  EXPECT_TRUE(w.clicks.empty());
}

// The flash gives way to Normal in looks 2 and 8, and in look 3 with scheme 1; look 3 with scheme
// 7 stays pressed, so the scheme matters as well as the look.
TEST(SComboBoxList, SomeLooksShowThePressOnlyAsAFlash) {
  struct Case {
    std::int32_t look, scheme;
    FaceState afterFlash;
  };
  const Case cases[] = {{2, 1, FaceState::Normal},  {8, 1, FaceState::Normal},
                        {3, 1, FaceState::Normal},  {3, 7, FaceState::Pressed},
                        {1, 1, FaceState::Pressed}, {12, 1, FaceState::Pressed}};
  for (const Case& c : cases) {
    ComboOnWindow w;
    w.Fill(3);
    w.combo.SetAppearanceCombo(c.look);
    w.combo.SetXpAppearance(c.scheme);
    w.combo.FacePress(SComboBox::kLeftButton);
    EXPECT_EQ(w.combo.Face(), FaceState::Pressed);
    // The end of the flash is called by hand, so no timer is needed. It may change the face but
    // must not close the list.
    w.combo.EndPressFlash();
    EXPECT_EQ(w.combo.Face(), c.afterFlash) << "look " << c.look << " scheme " << c.scheme;
    EXPECT_TRUE(w.combo.ListOpen());
  }
}

}  // namespace
}  // namespace tamsel
