/*
 * Drives an image combo through typing, arrow keys, its pop-up list, pointer and focus events and
 * saved settings, and checks the face it shows. A typed key passes through TextKeyDown,
 * TextKeyPress and TextEdited in that order, and the combo answers in the text, caret and
 * selection of txtText(). Item positions count from 0, except that remove() counts from 1.
 * ComboBeingTyped plays the text box, and ComboOnScreen adds the screen position from which the
 * pop-up is placed.
 */
#include "widgets/is_combo.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "kernel/ascii_case.h"

namespace tamsel {
namespace {

// The item's name goes into the file name, so a test can tell whose picture the face shows.
ControlPicture PictureOf(const std::string& name) { return {name + ".bmp", 16, 16}; }

// An image combo with an empty text and these items, each with its own picture. Its
// text box is played here: a key goes down, its character is pressed, then the box
// makes its edit.
struct ComboBeingTyped {
  explicit ComboBeingTyped(std::initializer_list<std::string> items) {
    for (const std::string& item : items) combo.AddItem(item, PictureOf(item));
    // A new combo shows its own name as its caption, and typed letters would otherwise be mixed
    // into that.
    combo.SetCaption("");
    combo.ItemClick = [this](std::int16_t& item) { clicks.push_back(item); };
  }
  void Type(const std::string& keys) {
    for (const char key : keys) Key(key);
  }
  // The edit is worked out on a copy of the text: a selection goes first, then the character comes
  // in at the caret, or a backspace with nothing selected takes the letter before it. The box is
  // read only after both key events, so it shows what they did to it. Enter and Escape make no
  // edit, so their whole effect comes from the key events.
  void Key(char key) {
    combo.TextKeyDown(key == ISCombo::kBackspace ? key : AsciiUpper(key));
    std::int16_t ascii = key;
    combo.TextKeyPress(ascii);
    if (ascii == ISCombo::kEnter || ascii == ISCombo::kEscape) return;
    const ComboTextBox& box = combo.txtText();
    std::string text = box.text;
    std::size_t caret = box.selStart;
    if (box.selLength > 0) text.erase(box.selStart, box.selLength);
    if (ascii != ISCombo::kBackspace)
      text.insert(caret++, 1, static_cast<char>(ascii));
    else if (box.selLength == 0 && caret > 0)
      text.erase(--caret, 1);
    combo.TextEdited(text, caret);
  }
  std::string Selected() const {
    const ComboTextBox& box = combo.txtText();
    return box.text.substr(box.selStart, box.selLength);
  }

  ISCombo combo{"ISCombo1"};
  std::vector<int> clicks;
};

// After "a" the box holds "Apple" with "pple" selected. The next key replaces that selection, so
// the text to complete is "Ap", not "Applep". An "r" after that no longer fits item 0, and the
// completion moves on to item 1.
TEST(ISCombo, TypingCompletesFromTheFirstItemThatStartsWithIt) {
  ComboBeingTyped s{"Apple", "Apricot"};
  s.Type("ap");
  EXPECT_EQ(s.combo.Caption(), "Apple");
  EXPECT_EQ(s.Selected(), "ple");
  EXPECT_EQ(s.combo.currentIndex(), 0);
  s.Type("r");
  EXPECT_EQ(s.combo.Caption(), "Apricot");
  EXPECT_EQ(s.Selected(), "icot");
  EXPECT_EQ(s.combo.currentIndex(), 1);
  // Each key reports the index as it stood before the key's own edit.
  EXPECT_EQ(s.clicks, (std::vector<int>{0, 0, 0}));
}

// Removing just the selected "ple" would leave "Ap", which completes to the same "Apple" again,
// and backspace would never get anywhere. The combo therefore has to give up the "p" as well, so
// that "A" is completed and the selection grows to "pple".
TEST(ISCombo, BackspaceTakesTheLastTypedLetterAndCompletesAgain) {
  ComboBeingTyped s{"Apple", "Apricot"};
  s.Type("ap\b");
  EXPECT_EQ(s.combo.Caption(), "Apple");
  EXPECT_EQ(s.Selected(), "pple");
}

// The result is "Ap", not the typed "ap", because the completion has already put the item's own
// spelling in place of the typed letter.
TEST(ISCombo, EscapeLeavesOnlyTheTypedPart) {
  ComboBeingTyped s{"Apple", "Apricot"};
  s.Type("ap\x1b");
  EXPECT_EQ(s.combo.Caption(), "Ap");
  EXPECT_EQ(s.Selected(), "");
}

TEST(ISCombo, DeleteLeavesOnlyTheTypedPart) {
  ComboBeingTyped s{"Apple", "Apricot"};
  s.Type("ap");
  // This call has to come before the edit: it tells the combo that a deletion follows. Without it
  // the remaining "Ap" would be completed to "Apple" at once, and the selection could not be
  // deleted.
  s.combo.TextKeyDown(ISCombo::kDelete);
  // The box then deletes the selection; that edit is not completed again.
  const ComboTextBox& box = s.combo.txtText();
  s.combo.TextEdited(box.text.substr(0, box.selStart), box.selStart);
  EXPECT_EQ(s.combo.Caption(), "Ap");
}

// Apple is item 1, yet the index stays at its starting 0. After a full text in another case,
// currentIndex() therefore does not name the matching item.
TEST(ISCombo, ATextEqualToAnItemIgnoringCaseKeepsItsCase) {
  ComboBeingTyped s{"Apricot", "Apple"};
  s.combo.TextEdited("ApplE", 5);
  EXPECT_EQ(s.combo.Caption(), "ApplE");
  EXPECT_EQ(s.combo.currentIndex(), 0);
}

TEST(ISCombo, EnterAddsATypedTextThatIsNoItemWithTheIcon) {
  ComboBeingTyped s{"Apple", "Apricot", "Banana"};
  s.combo.SetIcon(PictureOf("typed"));
  s.Type("zz");
  // The items stand at 0 to 2, so 3 is one past the end and marks a text that fits none of them.
  // The item added by Enter then lands on that same position.
  EXPECT_EQ(s.combo.currentIndex(), 3);
  s.Type("\r");
  ASSERT_EQ(s.combo.ItemCount(), 4);
  EXPECT_EQ(s.combo.ItemText(3), "zz");
  EXPECT_EQ(s.combo.ItemPicture(3), PictureOf("typed"));
  EXPECT_EQ(s.combo.ShownPicture(), PictureOf("typed"));
  EXPECT_EQ(s.Selected(), "zz");
}

// Items are unique without regard to case. Search, Enter and AddItem have to agree on this: Enter
// finds "apple" as item 0 and shows its picture, and AddItem refuses "APPLE" by returning false.
TEST(ISCombo, EnterAddsNothingForAnItemInAnotherCase) {
  ComboBeingTyped s{"Apple", "Apricot"};
  s.combo.TextEdited("apple", 5);  // pasted whole: no completion changes its case
  EXPECT_EQ(s.combo.Caption(), "apple");
  EXPECT_EQ(s.combo.Search("apple"), 0);
  s.Type("\r");
  EXPECT_EQ(s.combo.ItemCount(), 2);
  EXPECT_EQ(s.combo.ShownPicture(), PictureOf("Apple"));
  EXPECT_FALSE(s.combo.AddItem("APPLE"));
}

// Two backspaces empty the box again, and Enter must not add an empty item. The face still holds
// the icon given to new words, even though no item has it.
TEST(ISCombo, EnterOnAnEmptyTextAfterANewWordKeepsThePicture) {
  ComboBeingTyped s{"Apple"};
  s.combo.SetIcon(PictureOf("typed"));
  s.Type("zz\b\b\r");
  EXPECT_EQ(s.combo.ItemCount(), 1);
  EXPECT_EQ(s.combo.ShownPicture(), PictureOf("typed"));
}

// "Apple" is also the start of the earlier "Apple pie", so completing it would jump back to item
// 0. The index starts at 0, which is why the first Down reaches item 1 although nothing was chosen
// before.
TEST(ISCombo, UpAndDownStepThroughTheItemsWithinTheList) {
  ComboBeingTyped s{"Apple pie", "Apple"};
  s.combo.TextKeyUp(ISCombo::kDown, 0);
  // The item stepped to shows as it is, not completed to an earlier one.
  EXPECT_EQ(s.combo.Caption(), "Apple");
  EXPECT_EQ(s.combo.currentIndex(), 1);
  EXPECT_EQ(s.Selected(), "Apple");
  EXPECT_EQ(s.combo.ShownPicture(), PictureOf("Apple"));
  // Down on the last item and the second Up below on the first one leave the index where it is;
  // the steps do not wrap round.
  s.combo.TextKeyUp(ISCombo::kDown, 0);
  EXPECT_EQ(s.combo.currentIndex(), 1);
  s.combo.TextKeyUp(ISCombo::kUp, 0);
  s.combo.TextKeyUp(ISCombo::kUp, 0);
  EXPECT_EQ(s.combo.currentIndex(), 0);
  EXPECT_EQ(s.combo.Caption(), "Apple pie");

  // With no items there is nothing to step to, so the index must stay 0 and the text empty.
  ComboBeingTyped empty{};
  empty.combo.TextKeyUp(ISCombo::kDown, 0);
  EXPECT_EQ(empty.combo.Caption(), "");
  EXPECT_EQ(empty.combo.currentIndex(), 0);
}

// Positions given to remove() start at 1. Once "APRICOT" has gone, without regard to case, Apple
// and Banana are left, and remove(1) takes Apple, so Banana becomes item 0. Position 4 of three
// items and an unknown text both return false.
TEST(ISCombo, ItemsAreRemovedByPositionOrTextAndClearKeepsTheFace) {
  ComboBeingTyped s{"Apple", "Apricot", "Banana"};
  EXPECT_FALSE(s.combo.remove(4));
  EXPECT_FALSE(s.combo.remove("cherry"));
  EXPECT_TRUE(s.combo.remove("APRICOT"));
  EXPECT_TRUE(s.combo.remove(1));
  ASSERT_EQ(s.combo.ItemCount(), 1);
  EXPECT_EQ(s.combo.ItemPicture(0), PictureOf("Banana"));
  // Down cannot go past the only item, but it still brings Banana into the face, which gives
  // Clear() something to keep.
  s.combo.TextKeyUp(ISCombo::kDown, 0);
  s.combo.Clear();
  EXPECT_EQ(s.combo.ItemCount(), 0);
  EXPECT_EQ(s.combo.currentIndex(), 0);
  EXPECT_EQ(s.combo.Caption(), "Banana");
  EXPECT_EQ(s.combo.ShownPicture(), PictureOf("Banana"));
}

// The text starts at 23 and ends one pixel before the button, which takes the last 18 pixels. At
// the least size of 56 by 21 the text is 14 wide, and both picture and text sit at y 2, since 5 /
// 2 and 4 / 2 both give 2.
TEST(ISCombo, LaysItsPartsOutAtLeast56By21) {
  struct Size {
    int width, height, keptWidth, keptHeight;
  };
  for (const Size& size : {Size{40, 10, 56, 21}, Size{120, 24, 120, 24}}) {
    ISCombo combo("ISCombo1");
    combo.Resize(size.width, size.height);
    EXPECT_EQ(combo.Width(), size.keptWidth);
    EXPECT_EQ(combo.Height(), size.keptHeight);
    const int h = size.keptHeight;
    EXPECT_EQ(combo.ImgItem(), (PixelBox{4, (h - 16) / 2, 16, 16}));
    EXPECT_EQ(combo.TextRect(), (PixelBox{23, (h - 17) / 2, size.keptWidth - 42, 17}));
    EXPECT_EQ(combo.ButtonRect(), (PixelBox{size.keptWidth - 18, 2, 16, h - 4}));
  }
}

TEST(ISCombo, TextAlignLeftRightOrCentreAndOtherValuesKeepIt) {
  ISCombo combo("ISCombo1");
  combo.SetTextAlign(2);
  EXPECT_EQ(combo.txtText().alignment, TextAlignment::Centre);
  // A value that names no alignment must leave the centring set before, not fall back to a
  // default.
  combo.SetTextAlign(4);
  EXPECT_EQ(combo.txtText().alignment, TextAlignment::Centre);
  combo.SetTextAlign(1);
  EXPECT_EQ(combo.txtText().alignment, TextAlignment::Right);
}

// A combo on a screen 768 pixels high, at (100, top), 120 x 21.
struct ComboOnScreen : ComboBeingTyped {
  explicit ComboOnScreen(int top = 200) : ComboBeingTyped{"Apple", "Apricot", "Banana"} {
    combo.Resize(120, 21);
    // The lambda copies top because the combo calls it later, when the constructor's parameter no
    // longer exists.
    combo.PlaceOnScreen = [top] { return PixelBox{100, top, 120, 21}; };
    combo.ButtonClick = [this] { events.push_back("button"); };
  }
  std::vector<std::string> events;
};

// The pop-up is placed in twips, 15 to the pixel. The control's top at 200 plus its height of 21
// puts the list at 221, as wide as the control and 53 pixels high for three rows.
TEST(ISCombo, TheDropButtonOpensThePopUpOfTheItemsBelowTheControl) {
  ComboOnScreen s;
  s.combo.SetColour(IsComboColour::DropDownListHoverColor, 0x123456);
  s.combo.OpenList();
  const wndDown* popup = s.combo.cDown();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(s.events, std::vector<std::string>{"button"});
  EXPECT_EQ(popup->m_Items, (std::vector<std::string>{"Apple", "Apricot", "Banana"}));
  EXPECT_EQ(popup->m_Images[2], PictureOf("Banana"));
  EXPECT_EQ(popup->m_HoverColor, 0x123456u);
  EXPECT_EQ(popup->Place(), (TwipsRect{100 * 15, 221 * 15, 120 * 15, 53 * 15}));
  EXPECT_TRUE(s.combo.listShowing());

  // Here the control ends at 728 + 21 = 749, and 53 more pixels would pass the screen's 768. The
  // list goes above the control instead, with its top at 728 - 53 = 675.
  ComboOnScreen low(768 - 40);
  low.combo.OpenList();
  EXPECT_EQ(low.combo.cDown()->Place().y, (768 - 40 - 53) * 15);
}

TEST(ISCombo, AChosenRowComesIntoTheFaceAndThePopUpGoes) {
  ComboOnScreen s;
  s.combo.OpenList();
  // Rows count from 0, so row 2 is Banana. The combo gives up its pop-up during this call, so
  // cDown() is asked again afterwards and no earlier pointer is used.
  s.combo.cDown()->ClickRow(2);
  EXPECT_EQ(s.combo.cDown(), nullptr);
  EXPECT_FALSE(s.combo.listShowing());
  EXPECT_EQ(s.combo.Caption(), "Banana");
  EXPECT_EQ(s.Selected(), "Banana");
  EXPECT_EQ(s.combo.currentIndex(), 2);
  EXPECT_EQ(s.combo.ShownPicture(), PictureOf("Banana"));
  EXPECT_EQ(s.combo.lookState(), ISCombo::Hot);
  EXPECT_EQ(s.clicks, std::vector<int>{2});
}

// The ways of closing leave different states behind. Escape in the pop-up itself makes cDown()
// null; Enter or Escape in the text box and a lost focus keep the object. Code that asks whether
// the list is open should use listShowing(), not test cDown() for null.
TEST(ISCombo, ThePopUpClosesOnItsOwnHideOnEnterOrEscapeAndOnALostFocus) {
  ComboOnScreen hidden;
  hidden.combo.OpenList();
  hidden.combo.cDown()->KeyUp(wndDown::kEscape);
  EXPECT_EQ(hidden.combo.cDown(), nullptr);
  EXPECT_FALSE(hidden.combo.listShowing());

  for (const char key : {'\r', '\x1b'}) {
    ComboOnScreen s;
    s.combo.OpenList();
    s.Key(key);
    // Only hidden: the pop-up still counts itself as showing.
    EXPECT_FALSE(s.combo.cDown()->Visible());
    EXPECT_TRUE(s.combo.cDown()->m_ShowingList);
    EXPECT_FALSE(s.combo.listShowing());
  }

  ComboOnScreen s;
  s.combo.TextKeyUp(ISCombo::kDown, 4);
  ASSERT_NE(s.combo.cDown(), nullptr);
  s.combo.LostFocus();
  EXPECT_FALSE(s.combo.cDown()->m_ShowingList);
  EXPECT_EQ(s.combo.lookState(), ISCombo::Normal);
}

// The shift value must equal 4, not merely contain it: 5 includes the Alt bit along with another
// key and opens nothing. With 0 the arrow is a plain step through the items.
TEST(ISCombo, AltAloneWithUpOrDownOpensTheList) {
  for (const int shift : {4, 5, 0}) {
    ComboOnScreen s;
    s.combo.TextKeyUp(ISCombo::kUp, shift);
    EXPECT_EQ(s.combo.cDown() != nullptr, shift == 4) << shift;
  }
}

// PointerMove starts the tracking, and the ticks then report whether the pointer is still inside.
// Two ticks inside raise a single hover event. The tick outside raises the leaving event and ends
// the tracking; as the control has the focus by then, the face returns to Hot, not Normal.
TEST(ISCombo, TheHoverTickLightsTheFaceOnEntryAndPutsItBackOnLeaving) {
  ISCombo combo("ISCombo1");
  std::vector<std::string> events;
  combo.MouseHover = [&] { events.push_back("hover"); };
  combo.MouseOut = [&] { events.push_back("out"); };
  combo.PointerMove(0, 0, 5, 5);
  EXPECT_TRUE(combo.Tracking());
  combo.HoverTick(true);
  EXPECT_EQ(combo.lookState(), ISCombo::Hot);
  combo.HoverTick(true);
  EXPECT_EQ(combo.lookState(), ISCombo::Normal);
  combo.GotFocus();
  combo.HoverTick(false);
  EXPECT_EQ(combo.lookState(), ISCombo::Hot);
  EXPECT_FALSE(combo.Tracking());
  EXPECT_EQ(events, (std::vector<std::string>{"hover", "out"}));
}

// The last argument of SurfaceRelease says whether the pointer is still over the control. A
// release outside lets go of the pressed look without a click, so two releases count one click.
// Once disabled, neither a release nor OpenList has an effect.
TEST(ISCombo, TheSurfacePressesReleasesAndClicksOnlyWhileEnabled) {
  ISCombo combo("ISCombo1");
  int clicks = 0;
  combo.Click = [&] { ++clicks; };
  combo.SurfacePress(1, 0, 3, 3);
  EXPECT_EQ(combo.lookState(), ISCombo::Pressed);
  combo.SurfaceRelease(1, 0, 3, 3, true);
  combo.SurfaceRelease(1, 0, 300, 3, false);
  EXPECT_EQ(combo.lookState(), ISCombo::Hot);
  EXPECT_EQ(clicks, 1);
  combo.SetEnabled(false);
  EXPECT_EQ(combo.lookState(), ISCombo::Disabled);
  EXPECT_TRUE(combo.txtText().locked);
  combo.SurfaceRelease(1, 0, 3, 3, true);
  combo.OpenList();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(combo.cDown(), nullptr);
}

// The restore covers the control's own colours: the back colour returns to white, while the
// pop-up's border keeps its 0x20. The caption is not touched either.
TEST(ISCombo, RestoringTheColoursLeavesThePopUpColours) {
  ISCombo combo("ISCombo1");
  combo.SetColour(IsComboColour::Backcolor, 0x10);
  combo.SetColour(IsComboColour::DropDownListBorderColor, 0x20);
  combo.RestoreOriginalColors();
  EXPECT_EQ(combo.Colour(IsComboColour::Backcolor), 0xFFFFFFu);
  EXPECT_EQ(combo.Colour(IsComboColour::DropDownListBorderColor), 0x20u);
  EXPECT_EQ(combo.Caption(), "ISCombo1");
}

TEST(ISCombo, KeepsOnlyChangedSettingsWithTheDesignInItsOwnOrder) {
  ISCombo restored("ISCombo1");
  // Empty settings load the defaults, so the caption becomes "Caption" and the control's name is
  // lost from the face.
  restored.ReadProperties(DesignSettings{});
  EXPECT_EQ(restored.Caption(), "Caption");
  EXPECT_EQ(restored.Style(), 1);
  EXPECT_TRUE(restored.Autocomplete());

  ISCombo combo("ISCombo1");
  // This is the default that ReadProperties assumes, so the caption counts as unchanged and stays
  // out of the saved names.
  combo.SetCaption("Caption");
  combo.SetColour(IsComboColour::Backcolor, 0x10);
  combo.SetColour(IsComboColour::HoverColor, 0x20);
  combo.SetIcon(PictureOf("seed"));
  combo.SetStyle(3);
  DesignSettings saved;
  combo.WriteProperties(saved);
  std::vector<std::string> names;
  for (const DesignSettings::Entry& entry : saved.Entries()) names.push_back(entry.first);
  // The order is fixed by the writer and not by the calls above: BackColor was set first but comes
  // after HoverColor. It is not alphabetical.
  EXPECT_EQ(names, (std::vector<std::string>{"HoverColor", "BackColor", "Icon", "Style"}));
  restored.ReadProperties(saved);
  EXPECT_EQ(restored.Colour(IsComboColour::HoverColor), 0x20u);
  EXPECT_EQ(restored.ShownPicture(), PictureOf("seed"));
  EXPECT_EQ(restored.Style(), 3);
}

// Back colour and ink follow different rules, so each row checks both. HoverColor is set but
// expected in no row, since no row leaves the pointer's hot look on. The disabled values have the
// high bit set, the form in which system colours are numbered.
TEST(ISCombo, ARepaintColoursTheTextBoxByTheLookItPaints) {
  struct Case {
    std::int32_t style;
    bool focused, disabled;
    std::uint32_t back, ink;
  };
  const Case cases[] = {
      {1, false, false, 0xFFFFF0, 0x000001},
      // The focus paints the hot look; the back colour still follows the pointer.
      {1, true, false, 0xFFFFF0, 0x080000},
      // The Windows XP look inks by the pointer alone.
      {3, true, false, 0xFFFFF0, 0x000001},
      // Disabled, the look leaves the greyed text alone.
      {2, false, true, 0x8000000F, 0x80000011},
      {3, false, true, 0x8000000F, 0x80000011},
  };
  for (const Case& c : cases) {
    ISCombo combo("ISCombo1");
    combo.SetStyle(c.style);
    combo.SetColour(IsComboColour::Backcolor, 0xFFFFF0);
    combo.SetColour(IsComboColour::HoverColor, 0xF0FFFF);
    combo.SetColour(IsComboColour::FontColor, 0x000001);
    // Focus without the pointer's look takes both steps: GotFocus alone would leave the pointer
    // state untested, and one tick alone would leave it hot.
    if (c.focused) {
      combo.GotFocus();
      combo.HoverTick(true);
      combo.HoverTick(true);  // the second tick drops the pointer's hot look
    }
    combo.SetEnabled(!c.disabled);
    combo.Repaint();
    EXPECT_EQ(combo.txtText().backColour, c.back) << "style " << c.style;
    EXPECT_EQ(combo.txtText().foreColour, c.ink) << "style " << c.style;
  }
}

}  // namespace
}  // namespace tamsel
