#pragma once
// The drawn combo box: a face with an editable text and an arrow button, and a
// list that drops below it. Items are numbered from 1; -1 stands for none. The
// list measures its height in twips, its rows and pointer in pixels. The UI only
// paints what this says and passes the player's input in.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "widgets/colour_maths.h"
#include "widgets/control_picture.h"
#include "widgets/design_settings.h"

namespace tamsel {

constexpr std::uint32_t kComboAccent = 0xC56A31;

struct ComboItem {
  std::uint32_t ColorTextItem = kComboAccent;
  bool EnabledItem = true;
  ControlPicture ImageItem;
  std::int32_t IndexItem = -1;
  ControlPicture MouseIcon;
  bool SeparatorLine = false;
  std::string ItemTag;
  std::string text;
  std::string ToolTipTextItem;
};

// The colours a combo box keeps, named as its properties.
enum class ComboColour {
  ArrowColor,
  Backcolor,
  DisabledColor,
  GradientColor1,
  GradientColor2,
  HighLightBorderColor,
  HighLightColorText,
  ListColor,
  NormalBorderColor,
  NormalColorText,
  SelectBorderColor,
  SelectListBorderColor,
  SelectListColor,
};
constexpr int kComboColourCount = 13;

// What the face looks like: normal, hot under the pointer, pressed while the list
// drops, or disabled.
enum class FaceState { Normal = 1, Hot = 2, Pressed = 3, Disabled = -1 };

class SComboBox {
 public:
  static constexpr int kRowPixels = 20;
  static constexpr int kRowTwips = 300;
  static constexpr int kEmptyListTwips = 240;
  static constexpr int kLeftButton = 1;
  // The smallest face, in twips; look 12's round button needs a little more height.
  static constexpr int kMinimumWidthTwips = 570;
  static int MinimumHeightTwips(std::int32_t look) { return look == 12 ? 310 : 300; }
  // The key codes the control acts on.
  static constexpr int kBackspace = 8, kEnter = 13, kPageUp = 33, kPageDown = 34, kEnd = 35,
                       kHome = 36, kUp = 38, kDown = 40, kF4 = 115;

  // A newly placed control; its text is the placing window's name for it.
  explicit SComboBox(std::string instanceName = "SComboBox1");

  // Raised only when the player chooses an enabled row of the open list.
  std::function<void(const std::string& SelectedItem, std::int32_t SelectedItemIndex)> ItemClick;
  // What the surfaces are told: paint the face again, paint the list again.
  std::function<void()> OnRedraw;
  std::function<void()> OnListRedraw;

  // Items. The optional fields of a new item are given in one record; its text
  // and number come from the call.
  void AddItem(const std::string& text, ComboItem fields = {});
  bool ChangeItem(std::int32_t index, const std::string& text, ComboItem fields = {});
  void RemoveItem(std::int32_t index);
  void Clear();
  std::int32_t ListCount() const { return itemCount() == 0 ? -1 : itemCount(); }
  std::int32_t NewIndex() const { return ListCount(); }
  std::int32_t FindItemText(const std::string& text, std::int32_t compare = 0) const;
  void OrderList(std::int16_t order = 1);
  void ItemEnabled(std::int32_t index, bool enabled);
  std::optional<std::string> List(std::int32_t index);
  std::string ItemTag() const;
  const ComboItem& Item(std::int32_t index) const { return items_.at(index); }
  std::string GetControlVersion() const;

  // The chosen item. Reading puts its text back into the face; writing 0 or
  // below changes nothing, and a number past the last item is refused.
  std::int32_t ListIndex() { return SelectIndex(-1); }
  bool SetListIndex(std::int32_t index);
  std::int32_t SelectedIndex() const { return selectedIndex_; }

  // The face's text. A write by code raises no ItemClick but chooses the item
  // that matches it exactly, or none.
  const std::string& text() const { return text_; }
  void SetText(const std::string& text);

  // Properties.
  std::uint32_t Colour(ComboColour which) const;
  void SetColour(ComboColour which, std::uint32_t colour);
  std::uint32_t DisabledColor() const;
  std::int32_t Alignment() const { return alignment_; }
  void SetAlignment(std::int32_t alignment) { alignment_ = alignment; }
  std::int32_t AppearanceCombo() const { return appearance_; }
  void SetAppearanceCombo(std::int32_t look);
  bool AutoCompleteWord() const { return autoComplete_; }
  void SetAutoCompleteWord(bool complete) { autoComplete_ = complete; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  std::int32_t MaxListLength() const { return maxListLength_ < 0 ? ListCount() : maxListLength_; }
  void SetMaxListLength(std::int32_t length);
  // An automatic (-1) count is fixed by its first read.
  std::int32_t NumberItemsToShow();
  void SetNumberItemsToShow(std::int32_t count);
  std::int16_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(std::int16_t pointer) { mousePointer_ = pointer; }
  std::int32_t Style() const { return style_; }
  void SetStyle(std::int32_t style);
  std::int32_t XpAppearance() const { return xpAppearance_; }
  void SetXpAppearance(std::int32_t scheme);
  // Look 10's button: the player's own picture for each state of the face.
  const ControlPicture& PictureUser(FaceState state) const;
  void SetPictureUser(FaceState state, ControlPicture picture);

  // What the face painter leaves for the list: the colour the open list is
  // outlined in, chosen by the look last painted (black until a look sets it).
  std::uint32_t ListFrameColor() const { return listFrameColor_; }
  void SetListFrameColor(std::uint32_t colour) { listFrameColor_ = colour; }
  // Look 9 paints over the back colour for good, without a redraw.
  void KeepBackcolor(std::uint32_t colour) {
    colours_[static_cast<int>(ComboColour::Backcolor)] = colour;
  }
  // Some item was given a picture, so every row leaves room for one.
  bool HasImages() const { return hasImages_; }

  // The settings as the placing window keeps them with its design.
  void ReadProperties(const DesignSettings& design);
  void WriteProperties(DesignSettings& design) const;

  // The face under the player's hands.
  void FacePress(int button);
  void PointerOverFace(bool over);
  void KeyDown(int keyCode);
  // The player typed into the face: its new text and the last character's code.
  void Type(const std::string& text, int keyAscii);
  void LoseFocus() { Redraw(); }
  FaceState Face() const { return face_; }
  // Looks 2, 8 and 3 (but for its scheme 7) show a press only as a short flash
  // of this many milliseconds; the list stays open when the face turns normal again.
  static constexpr int kPressFlashMilliseconds = 90;
  bool PressFlashes() const;
  void EndPressFlash();
  // Where the completed part of the text starts; the rest of the text is selected.
  std::optional<std::size_t> CompletionStart() const { return completionStart_; }

  // The open list: its height, its scroll bar, the pointer over its rows.
  bool ListOpen() const { return listOpen_; }
  int ListHeightTwips();
  bool ScrollBarShown() const { return scrollBarShown_; }
  std::int32_t ScrollMax() const { return scrollMax_; }
  std::int32_t ScrollValue() const { return scrollValue_; }
  void SetScrollValue(std::int32_t value);
  void ListPointerMove(int y);
  void ListClick();
  // The item painted highlighted, 1-based, or none.
  std::optional<std::int32_t> HighlightedItem() const;
  std::int32_t NavRow() const { return navRow_; }

 private:
  std::int32_t itemCount() const { return static_cast<std::int32_t>(items_.size()) - 1; }
  bool Exists(std::int32_t index) const { return index >= 1 && index <= itemCount(); }
  bool EnabledAt(std::int32_t index) const { return Exists(index) && items_[index].EnabledItem; }
  bool IndexItemExists(std::int32_t number) const;
  std::int32_t SelectIndex(std::int32_t index);
  void RemoveSelectionOfRemoved();
  void ShowFaceText(const std::string& text);
  void TextChanged();
  void MatchExactly();
  void Complete();
  void OpenList();
  void CloseListHot();
  std::int32_t InitialScroll();
  void ScrollChanged();
  void MoveNav(int keyCode);
  void Paint(FaceState state);
  void Redraw();

  std::vector<ComboItem> items_{1};
  std::int32_t selectedIndex_ = -1;
  std::int32_t hotRow_ = -1;
  std::int32_t navRow_ = 0;
  bool overList_ = false;
  bool clickLatch_ = false;
  bool hoverDrawn_ = false;
  bool hasImages_ = false;
  int lastKeyAscii_ = 0;
  std::string longestItemText_;

  std::string instanceName_;
  std::string text_;
  std::optional<std::size_t> completionStart_;
  std::array<std::uint32_t, kComboColourCount> colours_;
  std::int32_t alignment_ = 0;
  std::int32_t appearance_ = 1;
  bool autoComplete_ = false;
  bool enabled_ = true;
  std::int32_t maxListLength_ = 10;
  std::int32_t numberItemsToShow_ = 7;
  std::int16_t mousePointer_ = 0;
  ControlPicture mouseIcon_;
  std::int32_t style_ = 0;
  std::int32_t xpAppearance_ = 1;
  std::array<ControlPicture, 4> picturesUser_;  // normal, hot, pressed, disabled

  FaceState face_ = FaceState::Normal;
  std::uint32_t listFrameColor_ = 0;
  bool listOpen_ = false;
  bool scrollBarShown_ = false;
  std::int32_t scrollMax_ = 0;
  std::int32_t scrollValue_ = 0;
};

}  // namespace tamsel
