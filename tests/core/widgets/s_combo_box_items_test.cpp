/*
 * Checks the item list of the combo box: adding, numbering, finding, sorting, removing and
 * choosing items, and keeping settings in a design. Items and choices count from 1, and -1 stands
 * for nothing chosen as well as for the count of an empty list. Choosing from code or by text
 * stays silent; the tests look at the logged clicks to prove it. Settings go out through
 * WriteProperties and come back through ReadProperties, with unchanged ones left out.
 */
#include <gtest/gtest.h>

#include "combo_fixture.h"

namespace tamsel {
namespace {

using testing::ComboOnWindow;

// The count of an empty list is -1, not 0, so a caller cannot use it directly as a number of rows.
// The text starts as the control's default name.
TEST(SComboBoxItems, AnEmptyControlHasNothingChosen) {
  SComboBox combo;
  EXPECT_EQ(combo.ListCount(), -1);
  EXPECT_EQ(combo.NewIndex(), -1);
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.text(), "SComboBox1");
}

// NewIndex is the number of the item added last, and MaxListLength grows along with the list.
// Adding leaves the choice and the text alone.
TEST(SComboBoxItems, AddingItemsNumbersThemWithoutChoosingOne) {
  ComboOnWindow w{"Afghan", "Big Bud", "Haze"};
  EXPECT_EQ(w.combo.ListCount(), 3);
  EXPECT_EQ(w.combo.NewIndex(), 3);
  EXPECT_EQ(w.combo.MaxListLength(), 3);
  EXPECT_EQ(w.combo.ListIndex(), -1);
  EXPECT_EQ(w.combo.text(), "SComboBox1");
  for (int index = 1; index <= 3; ++index) EXPECT_EQ(w.combo.Item(index).IndexItem, index);
}

// A refused number is replaced by the item's position: "c" asks for 1 and gets 3, and "d" asks for
// 9 and gets 4. Numbers therefore stay unique.
TEST(SComboBoxItems, AGivenNumberIsKeptOnlyWhenFreeAndBelowTheCount) {
  ComboOnWindow w{"a", "b"};
  w.combo.AddItem("c", testing::Numbered(1));  // taken by "a"
  w.combo.AddItem("d", testing::Numbered(9));  // beyond the list
  EXPECT_EQ(w.combo.Item(3).IndexItem, 3);
  EXPECT_EQ(w.combo.Item(4).IndexItem, 4);
}

// The colour read back is not the one set: DisabledColor() returns it lightened by 94. AddItem
// gives an item that colour, while ChangeItem lightens it once more by 176, so the same disabled
// item looks paler after a change.
TEST(SComboBoxItems, DisabledItemsTakeTheLightenedDisabledColour) {
  ComboOnWindow w;
  w.combo.SetColour(ComboColour::DisabledColor, 0x808080);
  EXPECT_EQ(w.combo.DisabledColor(), LightenColor(0x808080, 94));
  EXPECT_NE(w.combo.DisabledColor(), 0x808080u);
  w.combo.AddItem("off", testing::Disabled());
  EXPECT_EQ(w.combo.Item(1).ColorTextItem, w.combo.DisabledColor());
  w.combo.ChangeItem(1, "still off", testing::Disabled());
  EXPECT_EQ(w.combo.Item(1).ColorTextItem, LightenColor(w.combo.DisabledColor(), 176));
  DesignSettings design;
  w.combo.WriteProperties(design);
  EXPECT_EQ(design.Find("DisabledColor"), nullptr);  // the stored colour is the default
}

// Mode 0 finds the text anywhere in an item and ignores case, so "ghan" finds Afghan. Mode 1
// ignores case too, and mode 2 heeds it. An empty text or an unknown mode gives -1, although an
// empty text is contained in every string.
TEST(SComboBoxItems, FindItemTextComparesAsAsked) {
  ComboOnWindow w{"Big Bud", "Afghan"};
  struct Case {
    const char* text;
    std::int32_t compare;
    std::int32_t found;
  };
  for (const Case& c :
       {Case{"ghan", 0, 2}, Case{"afghan", 1, 2}, Case{"afghan", 2, -1}, Case{"Afghan", 2, 2},
        Case{"", 0, -1}, Case{"Big", 3, -1}, Case{"BUD", 0, 1}}) {
    EXPECT_EQ(w.combo.FindItemText(c.text, c.compare), c.found) << c.text << " " << c.compare;
  }
}

// By character code "B" is 66, "a" 97 and "b" 98, so capitals come before small letters. IndexItem
// is renumbered to the new position and does not travel with the item. Order 2 sorts downwards.
TEST(SComboBoxItems, OrderListSortsByCharacterCodeAndKeepsPositionNumbers) {
  ComboOnWindow w{"b", "B", "a"};
  w.combo.OrderList(1);
  EXPECT_EQ(w.combo.Item(1).text, "B");
  EXPECT_EQ(w.combo.Item(2).text, "a");
  EXPECT_EQ(w.combo.Item(3).text, "b");
  for (int index = 1; index <= 3; ++index) EXPECT_EQ(w.combo.Item(index).IndexItem, index);
  w.combo.OrderList(2);
  EXPECT_EQ(w.combo.Item(1).text, "b");
  w.combo.OrderList(3);  // neither order: nothing moves
  EXPECT_EQ(w.combo.Item(1).text, "b");
}

// The later items move up one place and take their new numbers, but keep their other fields: the
// separator of "e" goes with it from 5 to 4. MaxListLength shrinks too, unlike after Clear().
TEST(SComboBoxItems, RemoveItemPacksAndRenumbersTheRest) {
  ComboOnWindow w{"a", "b", "c", "d"};
  w.combo.AddItem("e", testing::WithSeparator());
  w.combo.RemoveItem(2);
  ASSERT_EQ(w.combo.ListCount(), 4);
  const char* left[] = {"a", "c", "d", "e"};
  for (int index = 1; index <= 4; ++index) {
    EXPECT_EQ(w.combo.Item(index).text, left[index - 1]);
    EXPECT_EQ(w.combo.Item(index).IndexItem, index);
  }
  EXPECT_TRUE(w.combo.Item(4).SeparatorLine);
  EXPECT_EQ(w.combo.MaxListLength(), 4);
}

// Outside the list nothing is removed, where the last item used to go.
TEST(SComboBoxItems, RemoveItemOutsideTheListRemovesNothing) {
  // The values lie on both sides of the valid 1 to 3, with 0 and 4 right at its edges. A fresh
  // list for each keeps one wrong removal from hiding another.
  for (std::int32_t index : {0, -1, 4, 99}) {
    ComboOnWindow w{"a", "b", "c"};
    w.combo.RemoveItem(index);
    EXPECT_EQ(w.combo.ListCount(), 3) << index;
    EXPECT_EQ(w.combo.Item(3).text, "c") << index;
  }
}

// After Clear() the count is -1 again, as in a control never filled. The text may then name an
// item that no longer exists.
TEST(SComboBoxItems, ClearKeepsTextAndListLength) {
  ComboOnWindow w{"a", "b", "c"};
  w.combo.SetListIndex(2);
  w.combo.Clear();
  EXPECT_EQ(w.combo.ListCount(), -1);
  EXPECT_EQ(w.combo.text(), "b");
  EXPECT_EQ(w.combo.MaxListLength(), 3);
}

// Typing can clear the choice, but SetListIndex cannot: -1 and 0 are ignored and 2 stays chosen. A
// number past the end is reported by false and changes nothing either.
TEST(SComboBoxItems, ListIndexCannotDeselectAndRefusesNumbersPastTheEnd) {
  ComboOnWindow w{"a", "b", "c"};
  ASSERT_TRUE(w.combo.SetListIndex(2));
  EXPECT_EQ(w.combo.text(), "b");
  w.combo.Type("abc", 'c');
  EXPECT_EQ(w.combo.ListIndex(), -1);  // typing chose no exact match
  w.combo.SetListIndex(2);
  w.combo.SetListIndex(-1);  // cannot deselect
  w.combo.SetListIndex(0);
  EXPECT_EQ(w.combo.ListIndex(), 2);
  EXPECT_FALSE(w.combo.SetListIndex(4));
  EXPECT_EQ(w.combo.ListIndex(), 2);
  EXPECT_TRUE(w.clicks.empty());
}

// The match heeds case, so "big bud" drops the choice made by "Big Bud" instead of keeping it.
TEST(SComboBoxItems, WritingTheTextChoosesTheMatchingItemOrNone) {
  ComboOnWindow w{"Afghan", "Big Bud"};
  w.combo.SetText("Big Bud");
  EXPECT_EQ(w.combo.ListIndex(), 2);
  w.combo.SetText("big bud");
  EXPECT_EQ(w.combo.ListIndex(), -1);
  EXPECT_TRUE(w.clicks.empty());
}

// Reading an item with List() also chooses it. The shown text stays "typed", so text and choice
// can differ afterwards. Past the end the result is empty.
TEST(SComboBoxItems, ListChoosesWithoutTouchingTheText) {
  ComboOnWindow w{"a", "b"};
  w.combo.SetText("typed");
  EXPECT_EQ(w.combo.List(2), "b");
  EXPECT_EQ(w.combo.SelectedIndex(), 2);
  EXPECT_EQ(w.combo.text(), "typed");
  EXPECT_EQ(w.combo.List(3), std::nullopt);
}

TEST(SComboBoxItems, NumberItemsToShowIsFixedByItsFirstAutomaticRead) {
  ComboOnWindow w;
  DesignSettings design;
  // A stored -1 makes both settings automatic. The number of rows to show is then worked out when
  // it is first read, which is why the lists are filled before the read: twelve rows give 7, and
  // five give 5.
  design.Store("MaxListLength", std::int64_t{-1});
  design.Store("NumberItemsToShow", std::int64_t{-1});
  w.combo.ReadProperties(design);
  EXPECT_EQ(w.combo.MaxListLength(), -1);
  w.Fill(12);
  EXPECT_EQ(w.combo.NumberItemsToShow(), 7);
  w.combo.Clear();
  w.Fill(20);
  EXPECT_EQ(w.combo.NumberItemsToShow(), 7);

  ComboOnWindow five;
  five.combo.ReadProperties(design);
  five.Fill(5);
  EXPECT_EQ(five.combo.NumberItemsToShow(), 5);
}

// A value of 1 is accepted by the call but not used: with twelve rows it reads back as 4. The 5
// lies in the range and is returned unchanged.
TEST(SComboBoxItems, NumberItemsToShowOutsideItsRangeFollowsTheListLength) {
  ComboOnWindow w;
  w.Fill(12);
  w.combo.SetNumberItemsToShow(1);
  EXPECT_EQ(w.combo.NumberItemsToShow(), 4);
  w.combo.SetNumberItemsToShow(5);
  EXPECT_EQ(w.combo.NumberItemsToShow(), 5);
}

// There is a lower limit only as far as these values go: 0 becomes 1, while 25 is kept.
TEST(SComboBoxItems, AppearanceBelowOneBecomesOne) {
  SComboBox combo;
  combo.SetAppearanceCombo(0);
  EXPECT_EQ(combo.AppearanceCombo(), 1);
  combo.SetAppearanceCombo(25);
  EXPECT_EQ(combo.AppearanceCombo(), 25);
}

// An empty text counts as a change, because the default is the control's name; if it were skipped,
// loading would bring the name back. The arrow colour was never set, so the loaded control must
// fall back to its default accent.
TEST(SComboBoxItems, TheDesignKeepsOnlyChangedSettingsAndReadsThemBack) {
  SComboBox combo("strainlist");
  DesignSettings design;
  combo.WriteProperties(design);
  EXPECT_TRUE(design.Entries().empty());

  combo.SetColour(ComboColour::NormalBorderColor, 0x21382B);
  combo.SetEnabled(false);
  combo.SetText("");
  combo.SetXpAppearance(2);
  combo.WriteProperties(design);
  SComboBox loaded("strainlist");
  loaded.ReadProperties(design);
  EXPECT_EQ(loaded.Colour(ComboColour::NormalBorderColor), 0x21382Bu);
  EXPECT_FALSE(loaded.Enabled());
  EXPECT_EQ(loaded.text(), "");
  EXPECT_EQ(loaded.XpAppearance(), 2);
  EXPECT_EQ(loaded.Colour(ComboColour::ArrowColor), kComboAccent);
}

// The names come out in alphabetical order, whatever the order of the calls. The two colours are
// set so that other settings fall between the pictures. Each state gets its own file name, so
// pictures swapped between states would show up after loading.
TEST(SComboBoxItems, TheButtonPicturesAreKeptInTheDesignOrder) {
  SComboBox combo;
  combo.SetColour(ComboColour::GradientColor1, 0x102030);
  combo.SetColour(ComboColour::ListColor, 0x203040);
  const FaceState states[] = {FaceState::Normal, FaceState::Hot, FaceState::Pressed,
                              FaceState::Disabled};
  for (const FaceState state : states)
    combo.SetPictureUser(state,
                         {"button" + std::to_string(static_cast<int>(state)) + ".bmp", 17, 18});
  DesignSettings design;
  combo.WriteProperties(design);
  std::vector<std::string> names;
  for (const auto& entry : design.Entries()) names.push_back(entry.first);
  EXPECT_EQ(names,
            (std::vector<std::string>{"DisabledPictureUser", "FocusPictureUser", "GradientColor1",
                                      "HighLightPictureUser", "ListColor", "NormalPictureUser"}));
  SComboBox loaded;
  loaded.ReadProperties(design);
  for (const FaceState state : states)
    EXPECT_EQ(loaded.PictureUser(state), combo.PictureUser(state));
}

}  // namespace
}  // namespace tamsel
